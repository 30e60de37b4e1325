// The bear's walk: while its animator flag "bearmove" is true, the bear steps
// (its walk animation plays) and moves along at a steady pace; when the flag
// goes false it stops and stands. Frame time, so a pause holds it mid-step.
#pragma once

#include "platform/geometry.h"
#include "platform/object.h"

namespace mm {

class BearWalk : public Component {
public:
    MM_COMPONENT(BearWalk)
    Vec2 velocity{2.2f, 0};  // world units a second

    void update() override;
    void fields(FieldVisitor& f) override { f("velocity", velocity); }
};

}  // namespace mm
