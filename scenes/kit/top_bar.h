// The top bar of a question screen: the pause button top-left and beside it the
// speaker that says the prompt again, the timer bar
// along the top, the time points, the hearts top-right (and a score beside them).
// Every part is named by the game (an empty name leaves that part out), so the
// objects carry the names of the fields they are wired into.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace mm::kit {

struct TopBarDef {
    std::string pause = "Pause";                        // the pause button
    std::string timer = "TimerBar";                     // the timer's fill bar (its back is "TimerBack")
    std::string points = "timePointText";               // the time points text
    std::string pointsText = "+ 3";                     // what it shows before the timer starts
    std::vector<std::string> hearts{"H1", "H2", "H3"};  // heart images, drawn left to right
    bool heartsPulse = true;                            // each heart carries a pulsing animator
    std::string score{};                                // a score text at the top-right, or none
    std::string scoreText = "0";
    std::string sayAgain = "SayAgain";  // the speaker that says the prompt again
};

struct TopBar {
    Button* pause = nullptr;
    Image* timer = nullptr;
    Text* points = nullptr;
    std::vector<Ref<Object>> hearts{};
    Text* score = nullptr;
    Button* sayAgain = nullptr;
};

TopBar topBar(Object& ui, const TopBarDef& def, std::function<void()> onPause);

}  // namespace mm::kit
