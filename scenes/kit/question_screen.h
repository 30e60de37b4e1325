// The top bar and the panels of a question screen whose controller is a
// common::QuestionScreen (birds, shape puzzles), built and wired into its
// fields: the bar's timer, points and hearts; the pause panel; the right
// panel with home and Next; the wrong panel with home and, in one place, Try
// again while lives are left or Restart at game over.
#pragma once

#include <functional>
#include <string>

#include "games/common/question_screen.h"
#include "scenes/kit/panels.h"
#include "scenes/kit/top_bar.h"

namespace mm::kit {

struct QuestionPanelsDef {
    std::string rightClip{}, wrongClip{};  // played as each result panel shows, or none
    std::string notYet{};                  // the wrong panel's title while lives are left
    std::string note{};                    // a line under the wrong panel's score, built hidden, or none
    std::function<void()> home{}, next{}, restart{};
};

// The default top bar, its pause button bound to the controller's Pause.
TopBar questionBar(Object& ui, common::QuestionScreen& screen);
// The three panels, built hidden; returns the wrong panel (its note, for the game).
ResultPanel questionPanels(Object& ui, common::QuestionScreen& screen, const QuestionPanelsDef& def);

}  // namespace mm::kit
