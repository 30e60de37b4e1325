// The bear's walk: while its animator flag "bearmove" is true, the bear moves
// along at a steady pace (frame time, so a pause stops it mid-step).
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
