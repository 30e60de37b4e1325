/*
 * Keeps level one's score, quickens the aim swing as points come in, and has the controller end
 * the game when the lives run out.
 */
#include "games/number_kit/level1_score.h"

#include "games/number_kit/level1_controller.h"

namespace mm {

void ScoreManagerLvl2::start() {
    sm = this;
    if (ShooterAnim) ShooterAnim->frameRate = 20;
}

void ScoreManagerLvl2::UpdateScore() {
    addPoints(1);
    // Points 3, 6 and 9 give rates 22, 24 and 26; the last rise is from 48 to 50.
    if (score % 3 == 0 && ShooterAnim && ShooterAnim->frameRate <= 48) ShooterAnim->frameRate += 2;
}

void ScoreManagerLvl2::ReduceLife() {
    loseLife(0.1f, [] {
        if (auto* cs = ControllerScriptLvl2::cs2.get()) cs->GameOver();
    });
}

void ScoreManagerLvl2::fields(FieldVisitor& f) {
    LifeBarScore::fields(f);
    if (ShooterAnim) f("ShooterAnim.frameRate", ShooterAnim->frameRate);
}

}  // namespace mm
