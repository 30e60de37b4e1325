/*
 * Reads the stored flag once when the screen starts, so Play can choose between the tutorial and
 * the question without going back to the store.
 */
#include "games/place_value/home.h"

#include "games/common/first_play.h"
#include "games/place_value/scene_names.h"
#include "games/place_value/store_keys.h"
#include "platform/os.h"
#include "platform/scene.h"
#include "platform/store.h"

namespace mm {

// A key not yet written reads as 0, which PlayBut takes as a first visit.
void HoneController::start() { PlayedBefore = store::get(place_value::keys::PlayedBefore, 0); }

void HoneController::PlayBut() {
    common::playOrTutorial(PlayedBefore != 0, place_value::keys::PlayedBefore, place_value::scenes::Game,
                           place_value::scenes::HowToPlay);
}

void HoneController::HowToPlayBut() { scene::load(place_value::scenes::HowToPlay); }

void HoneController::ExitBut() { os::quit(); }

}  // namespace mm
