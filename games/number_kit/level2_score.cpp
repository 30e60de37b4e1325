#include "games/number_kit/level2_score.h"

#include <string>

#include "games/common/lives.h"
#include "games/number_kit/comet.h"
#include "games/number_kit/level2_controller.h"
#include "games/number_kit/ship.h"
#include "platform/os.h"

namespace mm {

void ScoreManagerLvl3::UpdateScore() {
    ++score;
    if (Scoretext) Scoretext->text = std::to_string(score);
    if (score > 20 || score % 5 != 0) return;
    os::log("Speed change called");
    ControllerScriptLvl3* controller = ControllerScriptLvl3::cs.get();
    if (!controller) return;
    if (Object* comet = controller->EnemyCometTemplate.get(); comet && !comet->children().empty())
        if (auto* body = comet->children()[0]->get<EnemyCometScript>()) body->speed += 0.05f;
    if (controller->Spaceshooter)
        if (auto* ship = controller->Spaceshooter->get<Bulletshooter>()) ship->speed += 10;
}

void ScoreManagerLvl3::ReduceLife() {
    ++wrongCount;
    if (wrongCount > 3) return;
    if (lifeBarImage) common::loseLifeOnBar(*lifeBarImage, noofLives, 0.1f);
    if (wrongCount == 3)
        if (auto* controller = ControllerScriptLvl3::cs.get()) controller->GameOver();
}

}  // namespace mm
