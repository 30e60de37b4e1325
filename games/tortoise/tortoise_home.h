// The tortoise game's home screen "Tortoise_Home": the sound switch and the
// quit question. Play, the website and quitting itself are the navigation
// components' buttons.
#pragma once

#include "platform/object.h"

namespace mm {

class TortoiseHome : public Component {
public:
    MM_COMPONENT(TortoiseHome)
    Ref<Object> volOn;       // shown while the sound is off
    Ref<Object> volOff;      // shown while the sound is on
    Ref<Object> sureScreen;  // the quit question

    void start() override;
    void update() override;  // the back key asks the quit question, or takes it away
    void VolumeOn();
    void VolumeOff();
    void Exit();  // asks before quitting
    void No();

    void fields(FieldVisitor& f) override {
        f("volOn", volOn);
        f("volOff", volOff);
        f("sureScreen", sureScreen);
    }
};

}  // namespace mm
