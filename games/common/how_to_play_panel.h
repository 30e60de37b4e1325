// A menu's how-to-play panel, opened and closed by buttons; the background music
// is silent while it is open. The birds and shape game menus name their own
// classes after it; the kit's homes use it as it is.
#pragma once

#include "platform/audio.h"
#include "platform/object.h"

namespace mm {

class HowToPlayPanel : public Component {
public:
    MM_COMPONENT(HowToPlayPanel)
    Ref<Object> HTPScreen;
    Ref<AudioSource> audObj;  // the music, found by its tag when first active

    void start() override;
    void update() override;
    void HowTP();
    void close();
    void fields(FieldVisitor& f) override {
        f("HTPScreen", HTPScreen);
        f("audObj", audObj);
    }
};

}  // namespace mm
