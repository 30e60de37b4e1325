// The subtraction bird: it reserves an outside perch of its colour as soon as it
// is active, and leaves for it when the controller asks (test = 1), vanishing there.
#pragma once

#include "games/birds/bird_flight.h"

namespace mm {

class FlyToPosSub : public BirdFlight {
public:
    MM_COMPONENT(FlyToPosSub)
    int test = 0;  // 1: leave now; back to 0 once the departure has started

    void start() override;
    void update() override;
    // Waits a moment, then flies to posToMove.
    Sequence fly();
    void fields(FieldVisitor& f) override {
        f("LevelMan", LevelMan);
        f("posToMove", posToMove);
        f("myAnim", myAnim);
        f("test", test);
        f("speed", speed);
    }

protected:
    void arrived() override { destroy(object()); }
};

}  // namespace mm
