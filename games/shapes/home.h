// The shape game's menu ("Tess1Menu"): starts a new game, shows the high
// score, switches the sound (the menu video's sound with it), opens the
// maker's website and quits.
#pragma once

#include "platform/object.h"
#include "platform/ui.h"
#include "platform/video.h"

namespace mm {

class Tess1MainMenu : public Component {
public:
    MM_COMPONENT(Tess1MainMenu)
    Ref<Object> volOn;   // shown while the sound is off
    Ref<Object> volOff;  // shown while the sound is on
    Ref<Text> Tess1HS;
    Ref<VideoPlayer> vid;  // its sound track follows the sound switch

    void start() override;
    void Tess1Play();
    void QuorelSite();
    void VolumeOn();
    void VolumeOff();
    void Exit();

    void fields(FieldVisitor& f) override {
        f("volOn", volOn);
        f("volOff", volOff);
        f("Tess1HS", Tess1HS);
        f("vid", vid);
    }
};

}  // namespace mm
