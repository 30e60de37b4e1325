// The length game's website button: opens the maker's website behind the
// grown-ups' gate (games/common/gate.h); nothing else changes.
#pragma once

#include "games/common/gate.h"
#include "platform/object.h"

namespace mm {

class Length2_Web : public Component {
public:
    MM_COMPONENT(Length2_Web)
    void OpenWeb() { common::gate::toWebsite(); }
};

}  // namespace mm
