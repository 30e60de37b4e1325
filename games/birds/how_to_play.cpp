#include "games/birds/how_to_play.h"

namespace mm {

namespace {
constexpr float kMusicNormal = 0.7f;
}

void HowToPlay::start() {
    close();
    Object* music = findWithTag("Music");
    audObj = music ? music->get<AudioSource>() : nullptr;
}

void HowToPlay::update() {
    if (audObj) audObj->volume = HTPScreen && HTPScreen->activeSelf() ? 0 : kMusicNormal;
}

void HowToPlay::HowTP() {
    if (HTPScreen) HTPScreen->setActive(true);
}

void HowToPlay::close() {
    if (HTPScreen) HTPScreen->setActive(false);
}

}  // namespace mm
