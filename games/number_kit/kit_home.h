// The number kit's home screen "NumberKit_Home": the two levels are opened by
// LoadSceneScript2 buttons; this holds the rest: the sound switch, the
// how-to-play video panel (the music rests while it is open) and the quit question.
#pragma once

#include "platform/audio.h"
#include "platform/object.h"
#include "platform/video.h"

namespace mm {

class NumberKitHome : public Component {
public:
    MM_COMPONENT(NumberKitHome)
    Ref<Object> volOn;       // shown while the sound is off
    Ref<Object> volOff;      // shown while the sound is on
    Ref<Object> sureScreen;  // "Stop playing?"
    Ref<Object> HTPScreen;   // the how-to-play video panel
    Ref<AudioSource> music;  // found by its tag when first active

    void start() override;
    void update() override;  // the back key toggles sureScreen; the music follows the video panel
    void VolumeOn();
    void VolumeOff();
    void HowTP();
    void CloseHowTP();
    void Exit();
    void No();
    void fields(FieldVisitor& f) override {
        f("volOn", volOn);
        f("volOff", volOff);
        f("sureScreen", sureScreen);
        f("HTPScreen", HTPScreen);
        f("music", music);
    }
};

}  // namespace mm
