/*
 * Routes a home screen's buttons and back key to the shared panel and sound helpers; quitting
 * itself is not done here, only asked about.
 */
#include "games/common/home_menu.h"

#include "games/common/panels.h"
#include "games/common/sound_switch.h"
#include "platform/input.h"
#include "platform/time.h"

namespace mm {

void HomeMenu::start() {
    time::setScale(1);
    common::showSoundSwitch(volOn, volOff);
    common::show(sureScreen, false);
}

void HomeMenu::update() {
    if (howToPlay && common::shown(howToPlay->HTPScreen)) {
        if (input::keyDown(Key::Escape)) howToPlay->close();
        // Returns even when no key went down, so one Escape cannot both close the panel and raise
        // the quit question.
        return;
    }
    common::backKeyToggles(sureScreen);
}

void HomeMenu::VolumeOn() { common::switchSound(true, volOn, volOff, vid); }
void HomeMenu::VolumeOff() { common::switchSound(false, volOn, volOff, vid); }
void HomeMenu::Exit() { common::show(sureScreen, true); }
void HomeMenu::No() { common::show(sureScreen, false); }

}  // namespace mm
