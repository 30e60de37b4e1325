#include "games/place_value/home.h"

#include "games/place_value/scene_names.h"
#include "games/place_value/store_keys.h"
#include "platform/os.h"
#include "platform/scene.h"
#include "platform/store.h"

namespace mm {

void HoneController::start() { PlayedBefore = store::get(place_value::keys::PlayedBefore, 0); }

void HoneController::PlayBut() {
    if (PlayedBefore != 0) {
        scene::load(place_value::scenes::Game);
        return;
    }
    store::set(place_value::keys::PlayedBefore, 1);
    scene::load(place_value::scenes::HowToPlay);
}

void HoneController::HowToPlayBut() { scene::load(place_value::scenes::HowToPlay); }

void HoneController::ExitBut() { os::quit(); }

}  // namespace mm
