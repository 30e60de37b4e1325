/*
 * Keeps level two's points and life, and passes what follows from them to the level's controller,
 * its comet template and its ship.
 */
#include "games/number_kit/level2_score.h"

#include "games/number_kit/comet.h"
#include "games/number_kit/level2_controller.h"
#include "games/number_kit/ship.h"
#include "platform/os.h"

namespace mm {

void ScoreManagerLvl3::UpdateScore() {
    addPoints(1);
    // Among positive scores only 5, 10, 15 and 20 get past this line.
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
    // The callback looks the controller up when it runs, so one that is gone by then is skipped.
    loseLife(0.1f, [] {
        if (auto* controller = ControllerScriptLvl3::cs.get()) controller->GameOver();
    });
}

}  // namespace mm
