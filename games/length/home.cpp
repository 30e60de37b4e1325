/*
 * Clears the last game's score and lives on arrival, then sends the child to the question, the
 * instructions or out of the program.
 */
#include "games/length/home.h"

#include "games/common/first_play.h"
#include "games/length/scene_names.h"
#include "games/length/store_keys.h"
#include "platform/os.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "platform/time.h"

namespace mm {

namespace k = length::keys;

void Length2_HomeController::start() {
    time::setScale(1);
    store::set(k::score, 0);
    store::set(k::lives, k::kNewLives);
}

void Length2_HomeController::Play() {
    // A missing key reads as 0, so a first Play counts as not played before.
    common::playOrTutorial(store::get(k::playedBefore, 0) == 1, k::playedBefore, length::scenes::Game,
                           length::scenes::HowToPlay);
}

void Length2_HomeController::HowToPlay() { scene::load(length::scenes::HowToPlay); }

void Length2_HomeController::Exit() { os::quit(); }

}  // namespace mm
