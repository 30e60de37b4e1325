// A leaf of the hundred board. Its object name is its number. A touch makes the
// frog jump onto it and is judged: the next number of the count (a step), the
// target, or a miss, which sends the snake to eat the frog.
#pragma once

#include "platform/object.h"

namespace mm {

class TouchScript : public Component {
public:
    MM_COMPONENT(TouchScript)
    static inline int i = 0;      // touches since the scene started or the last target
    static inline int value = 0;  // the number the frog reached last; the next correct leaf is value + j

    Vec2 dir{0, 1};  // the direction of this leaf's last turn, for the frog or the snake

    void start() override;
    bool handles(Pointer p) const override { return p == Pointer::Down; }
    void onPointer(Pointer p, const PointerData&) override;

    void Splash();
    void SpawnParticle();
    Sequence MoveSnaketoPosition();
    void resetpos();
    void backtostart();

    void fields(FieldVisitor& f) override { f("dir", dir); }

private:
    void touched();
    // Points the object's up axis at a world point.
    void turnToward(Object& o, Vec2 point);
    // The frog turns to the leaf and hops onto it, playing its clip.
    void jumpFrog(Object& frog, Object& leaf);
};

}  // namespace mm
