// A panel that grows in: each time its object is shown it starts from scale 0,
// so the tween that shows it grows it from nothing. Hidden, it keeps its full size.
#pragma once

#include "platform/object.h"

namespace mm {

class GrowIn : public Component {
public:
    MM_COMPONENT(GrowIn)
    void onEnable() override { object().localScale = {0, 0}; }
};

}  // namespace mm
