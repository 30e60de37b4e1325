/*
 * Opens and closes the panel and sets the music from the panel's state every frame, so neither
 * button has to touch the sound.
 */
#include "games/common/how_to_play_panel.h"

#include "games/common/music.h"
#include "games/common/panels.h"

namespace mm {

void HowToPlayPanel::start() {
    close();
    audObj = common::findMusic();
}

void HowToPlayPanel::update() { common::musicFollowsPanel(audObj, HTPScreen); }

void HowToPlayPanel::HowTP() { common::show(HTPScreen, true); }

void HowToPlayPanel::close() { common::show(HTPScreen, false); }

}  // namespace mm
