// The birds menus ("Menu_Add", "Menu_Minus", "Menu_AddMinus"): start a mode,
// show the three high scores, switch the sound, open the website, ask before
// quitting. The sound switch and the quit question are HomeMenu's: volOn, volOff,
// sureScreen and vid, VolumeOn, VolumeOff, Exit and No, and the back key that
// toggles sureScreen.
#pragma once

#include "games/common/home_menu.h"
#include "platform/ui.h"

namespace mm {

class MainMenu : public HomeMenu {
public:
    MM_COMPONENT(MainMenu)
    Ref<Text> AddHS, SubHS, BothHS;

    void start() override;

    void PlayAddition();
    void PlaySubtraction();
    void PlayBoth();  // mixed mode: the first question kind is drawn at random
    void QuorelSite();
    void Yes();

    void fields(FieldVisitor& f) override {
        f("volOn", volOn);
        f("volOff", volOff);
        f("sureScreen", sureScreen);
        f("randLevel", randLevel);
        f("AddHS", AddHS);
        f("SubHS", SubHS);
        f("BothHS", BothHS);
        f("vid", vid);
    }

private:
    int randLevel = 0;  // written to "randLevel": 0 on every visit, 1 or 2 once mixed play starts
};

}  // namespace mm
