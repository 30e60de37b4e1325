// Pausing either level: the pause button or the back key opens the pause panel
// and stops time, also over the Play panel, so the way home is always there; Resume closes it. In level one the shot stays locked while
// paused (a tap on Resume must not launch), and afterwards it is as it was; in
// level two the slow-motion clock rests while paused, or it would undo the pause.
#pragma once

#include "platform/object.h"

namespace mm {

class NumberKitPause : public Component {
public:
    MM_COMPONENT(NumberKitPause)
    Ref<Object> pauseScreen;
    Ref<Object> gameoverPanel;  // the back key does nothing over it
    bool wasLocked = false;     // level one's shot lock before the pause

    void update() override;
    void Pause();
    void Resume();
    void fields(FieldVisitor& f) override {
        f("pauseScreen", pauseScreen);
        f("gameoverPanel", gameoverPanel);
        f("wasLocked", wasLocked);
    }
};

}  // namespace mm
