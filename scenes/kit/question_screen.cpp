/*
 * Builds a question's bar and panels and stores their parts in the controller's fields. Presses go
 * the other way: Pause, Resume and TryAgain are bound to the controller, while home, next and
 * restart are callbacks from the caller.
 */
#include "scenes/kit/question_screen.h"

namespace mm::kit {

namespace {
using common::QuestionScreen;
}

TopBar questionBar(Object& ui, QuestionScreen& screen) {
    // The empty braces keep the default names; a blank timer or points name would leave a null
    // pointer to dereference below.
    TopBar bar = topBar(ui, {}, bind<QuestionScreen>(screen, &QuestionScreen::Pause));
    screen.TimerBar = *bar.timer;
    screen.timePointText = *bar.points;
    screen.H1 = bar.hearts[0];
    screen.H2 = bar.hearts[1];
    screen.H3 = bar.hearts[2];
    return bar;
}

ResultPanel questionPanels(Object& ui, QuestionScreen& screen, const QuestionPanelsDef& def) {
    screen.pauseScreen = pausePanel(ui, bind<QuestionScreen>(screen, &QuestionScreen::Resume), def.home);
    PanelButton home{"MainMenu", "icon_home", def.home, Style::Secondary};

    // No Restart beside Next: a slip of the finger must not wipe a run's score.
    ResultPanel right = resultPanel(ui, {"correctScreen", "Well done!", def.rightClip, "correctHS", "correctS"},
                                    {home, {"Next", "icon_next", def.next}});
    screen.correctScreen = *right.panel;
    screen.correctHS = *right.best;
    screen.correctS = *right.score;

    PanelButton again{"again", "icon_retry", bind<QuestionScreen>(screen, &QuestionScreen::TryAgain)};
    PanelButton restart{"restart", "icon_restart", def.restart};
    again.slot = restart.slot = 0;  // one place: Try again while lives are left, Restart at game over
    ResultPanel wrong = resultPanel(
        ui, {"incorrectScreen", def.notYet, def.wrongClip, "incorrectHS", "incorrectS", def.note}, {home, again, restart});
    screen.incorrectScreen = *wrong.panel;
    screen.incorrectTitle = *wrong.title;
    screen.incorrectHS = *wrong.best;
    screen.incorrectS = *wrong.score;
    // Indexes follow the list passed above, not the places on the panel.
    screen.again = wrong.buttons[1]->object();
    screen.restart = wrong.buttons[2]->object();
    // Two places stand at x -165 and 165; again and restart share the right one, so only one may
    // be active.
    screen.restart->setActive(false);
    return wrong;
}

}  // namespace mm::kit
