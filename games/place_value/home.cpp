#include "games/place_value/home.h"

#include "platform/os.h"
#include "platform/scene.h"
#include "platform/store.h"

namespace mm {

namespace {
constexpr const char* kPlayedBeforeKey = "PlaceValue_PlayedBefore";
}

void HoneController::start() { PlayedBefore = store::get(kPlayedBeforeKey, 0); }

void HoneController::PlayBut() {
    if (PlayedBefore != 0) {
        scene::load("PlaceValue_Game");
        return;
    }
    store::set(kPlayedBeforeKey, 1);
    scene::load("PlaceValue_HowToPlay");
}

void HoneController::HowToPlayBut() { scene::load("PlaceValue_HowToPlay"); }

void HoneController::ExitBut() { os::quit(); }

}  // namespace mm
