/*
 * Runs the home screen by handing the sound switch and the quit question to the shared panel
 * helpers.
 */
#include "games/tortoise/tortoise_home.h"

#include "games/common/panels.h"
#include "games/common/sound_switch.h"
#include "platform/time.h"

namespace mm {

void TortoiseHome::start() {
    // The game's pause stops time, and a scale of 0 would hold whatever runs on scaled time here.
    time::setScale(1);
    common::showSoundSwitch(volOn, volOff);
    common::show(sureScreen, false);
}

void TortoiseHome::update() { common::backKeyToggles(sureScreen); }
void TortoiseHome::VolumeOn() { common::switchSound(true, volOn, volOff); }
void TortoiseHome::VolumeOff() { common::switchSound(false, volOn, volOff); }
void TortoiseHome::Exit() { common::show(sureScreen, true); }
void TortoiseHome::No() { common::show(sureScreen, false); }

}  // namespace mm
