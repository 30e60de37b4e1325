/*
 * Runs the home screen: the buttons only show or hide panels, while update checks the back key and
 * matches the music to the video panel every frame, so no button has to handle the music itself.
 */
#include "games/number_kit/kit_home.h"

#include "games/common/music.h"
#include "games/common/panels.h"
#include "games/common/sound_switch.h"
#include "platform/time.h"

namespace mm {

void NumberKitHome::start() {
    // The time scale is global, and a level may have left it at another value.
    time::setScale(1);
    common::showSoundSwitch(volOn, volOff);
    common::show(sureScreen, false);
    common::show(HTPScreen, false);
    music = common::findMusic();
}

void NumberKitHome::update() {
    common::backKeyToggles(sureScreen);
    common::musicFollowsPanel(music, HTPScreen);
}

void NumberKitHome::VolumeOn() { common::switchSound(true, volOn, volOff); }
void NumberKitHome::VolumeOff() { common::switchSound(false, volOn, volOff); }
void NumberKitHome::HowTP() { common::show(HTPScreen, true); }
void NumberKitHome::CloseHowTP() { common::show(HTPScreen, false); }
void NumberKitHome::Exit() { common::show(sureScreen, true); }
void NumberKitHome::No() { common::show(sureScreen, false); }

}  // namespace mm
