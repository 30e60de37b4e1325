// The birds menus ("Menu_Add", "Menu_Minus", "Menu_AddMinus"): start a mode,
// show the three high scores, switch the sound, open the website, ask before quitting.
#pragma once

#include "platform/object.h"
#include "platform/ui.h"
#include "platform/video.h"

namespace mm {

class MainMenu : public Component {
public:
    MM_COMPONENT(MainMenu)
    Ref<Object> volOn;       // shown while the sound is off
    Ref<Object> volOff;      // shown while the sound is on
    Ref<Object> sureScreen;  // the quit confirmation, with Yes and No
    Ref<Text> AddHS, SubHS, BothHS;
    Ref<VideoPlayer> vid;  // its sound track follows the sound switch

    void start() override;
    void update() override;  // the back key toggles sureScreen

    void PlayAddition();
    void PlaySubtraction();
    void PlayBoth();  // mixed mode: the first question kind is drawn at random
    void QuorelSite();
    void VolumeOn();
    void VolumeOff();
    void Exit();
    void Yes();
    void No();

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
