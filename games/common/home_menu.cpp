#include "games/common/home_menu.h"

#include "games/common/music.h"
#include "games/common/panels.h"
#include "games/common/sound_switch.h"

namespace mm {

void HomeMenu::start() {
    common::show(sureScreen, false);
    common::show(HTPScreen, false);
    common::showSoundSwitch(volOn, volOff);
    audObj = common::findMusic();
}

void HomeMenu::update() {
    common::backKeyToggles(sureScreen);
    if (HTPScreen) common::musicFollowsPanel(audObj, HTPScreen);
}

void HomeMenu::VolumeOn() { common::switchSound(true, volOn, volOff); }
void HomeMenu::VolumeOff() { common::switchSound(false, volOn, volOff); }
void HomeMenu::HowTP() { common::show(HTPScreen, true); }
void HomeMenu::close() { common::show(HTPScreen, false); }
void HomeMenu::Exit() { common::show(sureScreen, true); }
void HomeMenu::No() { common::show(sureScreen, false); }

}  // namespace mm
