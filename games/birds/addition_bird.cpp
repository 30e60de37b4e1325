/*
 * Tells arriving birds from seated ones by height at the start: above 4.55 a bird takes the tree
 * perch for its tag and flies there.
 */
#include "games/birds/addition_bird.h"

namespace mm {

void FlyToPos::start() {
    myAnim = object().get<Animator>();
    LevelMan = findWithTag("LevelManager");
    if (object().position().y > kTreeLine) {
        posToMove = perchByTag({{"Blue", &BirdsController::one_10TreePos},
                                {"Brown", &BirdsController::eleven_20TreePos},
                                {"Green", &BirdsController::twentyone_30TreePos}});
        startSequence(flyToPos());
        setFlying(true);
    } else {
        setFlying(false);
    }
}

}  // namespace mm
