#include "games/common/lives.h"
#include "games/number_kit/level1_score.h"

#include <string>

#include "games/number_kit/level1_controller.h"

namespace mm {

void ScoreManagerLvl2::start() {
    sm = this;
    if (ShooterAnim) ShooterAnim->frameRate = 20;
}

void ScoreManagerLvl2::UpdateScore() {
    ++score;
    if (score % 3 == 0 && ShooterAnim && ShooterAnim->frameRate <= 48) ShooterAnim->frameRate += 2;
    if (Scoretext) Scoretext->text = std::to_string(score);
}

void ScoreManagerLvl2::ReduceLife() {
    ++wrongCount;
    if (wrongCount > 3) return;
    if (lifeBarImage) common::loseLifeOnBar(*lifeBarImage, noofLives, 0.1f);
    if (wrongCount == 3)
        if (auto* cs = ControllerScriptLvl2::cs2.get()) cs->GameOver();
}

void ScoreManagerLvl2::fields(FieldVisitor& f) {
    f("wrongCount", wrongCount);
    f("score", score);
    f("noofLives", noofLives);
    f("lifeBarImage", lifeBarImage);
    f("Scoretext", Scoretext);
    if (ShooterAnim) f("ShooterAnim.frameRate", ShooterAnim->frameRate);
}

}  // namespace mm
