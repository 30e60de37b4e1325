// The back key on the skip-counting board does what the pause button and the
// pause panel's Resume do: pause with no panel up, go on over the pause panel,
// and nothing over the play or game-over panel.
#pragma once

#include "games/common/panels.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

class PauseKey : public Component {
public:
    MM_COMPONENT(PauseKey)
    Ref<Object> pauseScreen;
    Ref<Object> playPanel;
    Ref<Object> GameOverPanel;
    Ref<Button> pause;  // the buttons whose bindings the key runs
    Ref<Button> resume;

    void update() override {
        auto press = [](const Ref<Button>& b) {
            if (!b) return;
            auto bindings = b->onClick;  // a binding may load a scene
            for (auto& fn : bindings) fn();
        };
        common::backKey(
            pauseScreen, {playPanel, GameOverPanel}, [&] { press(pause); }, [&] { press(resume); });
    }
    void fields(FieldVisitor& f) override {
        f("pauseScreen", pauseScreen);
        f("playPanel", playPanel);
        f("GameOverPanel", GameOverPanel);
        f("pause", pause);
        f("resume", resume);
    }
};

}  // namespace mm
