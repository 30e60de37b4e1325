/*
 * Starts with the how-to-play panel closed, opens and closes it on request, and lets the music
 * follow its state.
 */
#include "games/birds/how_to_play.h"

#include "games/common/music.h"
#include "games/common/panels.h"

namespace mm {

void HowToPlay::start() {
    close();
    audObj = common::findMusic();
}

void HowToPlay::update() { common::musicFollowsPanel(audObj, HTPScreen); }

void HowToPlay::HowTP() { common::show(HTPScreen, true); }

void HowToPlay::close() { common::show(HTPScreen, false); }

}  // namespace mm
