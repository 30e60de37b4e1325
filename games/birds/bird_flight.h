// What the addition and subtraction birds share: the controller they belong to,
// the perch they fly to, and the flight at an uneven pace.
#pragma once

#include <vector>

#include "games/birds/controller.h"
#include "platform/animation.h"
#include "platform/object.h"

namespace mm {

class BirdFlight : public Component {
public:
    Ref<Object> LevelMan;
    Ref<Object> posToMove;
    Ref<Animator> myAnim;
    std::vector<float> speed{3, 1.9f, 2.5f, 2.2f};  // world units per second; one is drawn every step

    // Flies to posToMove, at most speed x frame time a step, then arrives().
    Sequence flyToPos();

protected:
    virtual void arrived() = 0;
    void setFlying(bool flying);
    // Turns the picture to look along a horizontal movement (right when dx > 0).
    void face(float dx);
    // The controller on LevelMan.
    BirdsController* controller() const;
    // The perch band operation for this bird's colour tag, from a table by tag.
    using PerchOp = Object* (BirdsController::*)();
    Object* perchByTag(const std::vector<std::pair<const char*, PerchOp>>& byTag) const;
};

}  // namespace mm
