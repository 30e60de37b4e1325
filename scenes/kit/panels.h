// The panels every game shows over its screen, centred over a dark veil and
// built hidden: pause, right and wrong answers (and game over), and the one
// confirmation question. The game's controller opens and closes them (see
// games/common/panels.h); here they are only laid out and bound.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui.h"
#include "scenes/ui_kit.h"

namespace mm::kit {

// A big button on a panel, named after the operation it is bound to.
struct PanelButton {
    std::string name{};
    std::string icon{};  // an icon_ picture, or empty
    std::function<void()> onClick{};
    Style style = Style::Primary;
    std::string label{};  // words instead of (or beside) the icon
    int slot = -1;        // buttons given the same slot take turns in one place; -1 is a place of its own
};

// "Paused", with Resume (play) and a way home.
Object& pausePanel(Object& ui, std::function<void()> onResume, std::function<void()> onHome,
                   const std::string& name = "pauseScreen");

struct ResultDef {
    std::string name{};   // "correctScreen"
    std::string title{};  // "Well done!"
    std::string clip{};   // played each time the panel is shown, or none
    std::string best{};   // names of the high-score and score texts, or empty
    std::string score{};
    std::string note{};    // a line under the score, built hidden, or empty
    std::string reason{};  // a game over's line of why it ended, a picture before it, in the note's place; or empty
};
struct ResultPanel {
    Object* panel = nullptr;
    Text* title = nullptr;
    Text* best = nullptr;
    Text* score = nullptr;
    Text* note = nullptr;
    Text* reason = nullptr;
    Image* reasonPicture = nullptr;  // named after the reason line with "Picture"; the game gives it its sprite
    std::vector<Button*> buttons{};  // in the order given
};
// A result panel with up to three places for buttons, centred in a row along its bottom.
ResultPanel resultPanel(Object& ui, const ResultDef& def, const std::vector<PanelButton>& buttons);

// A yes-or-no question such as "Stop playing?"; `yes` and `no` carry their names.
Object& confirmPanel(Object& ui, const std::string& name, const std::string& question, PanelButton yes,
                     PanelButton no);

// A menu's quit question, "Stop playing?": drawn over the whole screen and hit
// first (a CanvasGroup on top), whatever the screen builds after it.
Object& quitQuestion(Object& ui, const std::string& name, PanelButton yes, PanelButton no);

}  // namespace mm::kit
