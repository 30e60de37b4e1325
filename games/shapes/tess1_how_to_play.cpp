/*
 * HowTP and close only switch the panel; update matches the music to the panel each frame, so
 * neither has to touch the sound.
 */
#include "games/shapes/tess1_how_to_play.h"

#include "games/common/music.h"
#include "games/common/panels.h"

namespace mm {

void Tess1HowToPlay::start() {
    close();
    audObj = common::findMusic();
}

void Tess1HowToPlay::update() { common::musicFollowsPanel(audObj, HTPScreen); }

void Tess1HowToPlay::HowTP() { common::show(HTPScreen, true); }

void Tess1HowToPlay::close() { common::show(HTPScreen, false); }

}  // namespace mm
