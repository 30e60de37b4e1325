/*
 * Gives a bird its outside perch at the start, then holds it still until test becomes 1, when fly
 * waits 0.2 s and sets it moving.
 */
#include "games/birds/subtraction_bird.h"

namespace mm {

void FlyToPosSub::start() {
    myAnim = object().get<Animator>();
    LevelMan = findWithTag("LevelManaSub");
    posToMove = perchByTag({{"Blue", &BirdsController::one_10OutPos},
                            {"Brown", &BirdsController::eleven_20OutPos},
                            {"Green", &BirdsController::twentyone_30OutPos},
                            {"Yellow", &BirdsController::thirtyone_40OutPos},
                            {"Violet", &BirdsController::fortyone_50OutPos}});
    setFlying(false);
}

void FlyToPosSub::update() {
    if (test != 1) return;
    startSequence(fly());
    // Cleared at once, so that the next update does not start a second flight.
    test = 0;
}

Sequence FlyToPosSub::fly() {
    co_await wait(0.2);
    startSequence(flyToPos());
    setFlying(true);
}

}  // namespace mm
