// The shape game's music keeper: the kit's DoNotDestroy under the name the shape
// game gives it, so its menu's music lives through the level and back.
#pragma once

#include "games/common/do_not_destroy.h"

namespace mm {

class Tess1DoNotDestroy : public DoNotDestroy {
public:
    MM_COMPONENT(Tess1DoNotDestroy)
};

}  // namespace mm
