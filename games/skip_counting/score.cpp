/*
 * Hands points and lost lives to the shared life bar, whose callback looks up the controller when
 * it runs.
 */
#include "games/skip_counting/score.h"

#include "games/skip_counting/controller.h"

namespace mm {

void ScoreManagerfrogGame::UpdateScore() { addPoints(addScore); }

void ScoreManagerfrogGame::ReduceLife() {
    loseLife(0.5f, [] {
        if (ControllerScript1* cs = ControllerScript1::cs.get()) cs->GameOver();
    });
}

}  // namespace mm
