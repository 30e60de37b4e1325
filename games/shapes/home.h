// The shape game's menu ("Tess1Menu"): starts a new game, shows the high
// score, switches the sound (the menu video's sound with it), opens the
// maker's website and quits. The sound switch is HomeMenu's (volOn, volOff and
// vid, VolumeOn and VolumeOff), and so is the question asked before quitting,
// with the back key that closes the how-to-play video first.
#pragma once

#include "games/common/home_menu.h"
#include "platform/ui.h"

namespace mm {

class Tess1MainMenu : public HomeMenu {
public:
    MM_COMPONENT(Tess1MainMenu)
    Ref<Text> Tess1HS;

    void start() override;
    void Tess1Play();
    void QuorelSite();
    // Quits at once: the quit question's Yes. The menu's close button asks
    // first, through HomeMenu::Exit.
    void Exit();

    void fields(FieldVisitor& f) override {
        f("volOn", volOn);
        f("volOff", volOff);
        f("Tess1HS", Tess1HS);
        f("vid", vid);
    }
};

}  // namespace mm
