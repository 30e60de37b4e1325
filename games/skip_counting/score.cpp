#include "games/skip_counting/score.h"

#include <string>

#include "games/common/lives.h"
#include "games/skip_counting/controller.h"

namespace mm {

void ScoreManagerfrogGame::UpdateScore() {
    score += addScore;
    if (Scoretext) Scoretext->text = std::to_string(score);
}

void ScoreManagerfrogGame::ReduceLife() {
    wrongCount += 1;
    if (wrongCount > 3) return;
    if (lifeBarImage) common::loseLifeOnBar(*lifeBarImage, noofLives, 0.5f);
    // The third loss ends the game, whatever the bar's number of parts.
    if (wrongCount == 3)
        if (ControllerScript1* cs = ControllerScript1::cs.get()) cs->GameOver();
}

}  // namespace mm
