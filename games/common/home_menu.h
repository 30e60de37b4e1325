// A game kit's home screen (skip counting's "HomeScreen", "Tortoise_Home"; on the
// honey numbers and "How long?" homes only its quit question): the
// sound switch, the how-to-play video panel if it has one (the music is silent
// while it is open) and the quit question, which the back key also opens and
// closes. Play, the website and quitting itself are the navigation components'.
#pragma once

#include "platform/audio.h"
#include "platform/object.h"

namespace mm {

class HomeMenu : public Component {
public:
    MM_COMPONENT(HomeMenu)
    Ref<Object> volOn;        // shown while the sound is off
    Ref<Object> volOff;       // shown while the sound is on
    Ref<Object> sureScreen;   // the quit question
    Ref<Object> HTPScreen;    // the how-to-play video panel
    Ref<AudioSource> audObj;  // the music, found by its tag when first active

    void start() override;
    void update() override;
    void VolumeOn();
    void VolumeOff();
    void HowTP();
    void close();
    void Exit();
    void No();

    void fields(FieldVisitor& f) override {
        f("volOn", volOn);
        f("volOff", volOff);
        f("sureScreen", sureScreen);
        f("HTPScreen", HTPScreen);
        f("audObj", audObj);
    }
};

}  // namespace mm
