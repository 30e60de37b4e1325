// A home screen's sound switch and quit question (kit::homeScreen builds both and
// wires them in). The birds' `MainMenu` and the shape game's `Tess1MainMenu` are
// homes of this kind with fields of their own; the number kit, skip counting,
// tortoise, honey numbers and "How long?" homes use it as it is. Play, the
// website and quitting itself are the navigation components'.
#pragma once

#include "games/common/how_to_play_panel.h"
#include "platform/object.h"
#include "platform/video.h"

namespace mm {

class HomeMenu : public Component {
public:
    MM_COMPONENT(HomeMenu)
    Ref<Object> volOn;              // shown while the sound is off
    Ref<Object> volOff;             // shown while the sound is on
    Ref<Object> sureScreen;         // the quit question
    Ref<VideoPlayer> vid;           // a video on the menu whose sound track follows the switch, or none
    Ref<HowToPlayPanel> howToPlay;  // closed by the back key before it asks, or none

    // The time scale at 1 (a result panel's home button arrives with it at 0), the
    // quit question hidden, the sound switch showing the sound as it is.
    void start() override;
    // The back key closes the how-to-play panel while it is open, else shows or
    // hides the quit question.
    void update() override;
    void VolumeOn();
    void VolumeOff();
    void Exit();  // asks
    void No();

    void fields(FieldVisitor& f) override {
        f("volOn", volOn);
        f("volOff", volOff);
        f("sureScreen", sureScreen);
        f("vid", vid);
        f("howToPlay", howToPlay);
    }
};

}  // namespace mm
