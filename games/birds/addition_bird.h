// The addition bird: an arriving bird (spawned above the tree line) flies to
// the next tree perch of its colour; a starting bird stays put.
#pragma once

#include "games/birds/bird_flight.h"

namespace mm {

class FlyToPos : public BirdFlight {
public:
    MM_COMPONENT(FlyToPos)
    static constexpr float kTreeLine = 4.55f;  // outside perches lie above it

    void start() override;
    void fields(FieldVisitor& f) override {
        f("LevelMan", LevelMan);
        f("posToMove", posToMove);
        f("myAnim", myAnim);
        f("speed", speed);
    }

protected:
    void arrived() override {
        setFlying(false);
        face(1);  // perched birds all look the same way
    }
};

}  // namespace mm
