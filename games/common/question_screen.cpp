/*
 * Runs the panels, hearts and score texts of a question screen. A game asks behindPanel each frame
 * whether to stand still, and reports its judged answers through openRight or openWrong, which
 * fill in the scores, speak a line and stop time by opening a panel. Closing that panel starts
 * time again.
 */
#include "games/common/question_screen.h"

#include <string>

#include "games/common/lives.h"
#include "games/common/panels.h"
#include "games/common/record.h"
#include "games/common/voice.h"

namespace mm::common {

namespace {
void showScores(const Ref<Text>& best, const Ref<Text>& score, const ScoreBook& book) {
    if (best) best->text = "Highscore: " + std::to_string(book.best());
    if (score) score->text = "Your Score: " + std::to_string(book.score());
}
}  // namespace

void QuestionScreen::Pause() {
    openPanel(pauseScreen);
    if (audObj) audObj->pause();
}

void QuestionScreen::Resume() {
    closePanel(pauseScreen);
    if (audObj) audObj->play();
}

void QuestionScreen::TryAgain() { closePanel(incorrectScreen); }

bool QuestionScreen::behindPanel() {
    backKey(
        pauseScreen, {correctScreen, incorrectScreen}, [this] { Pause(); }, [this] { Resume(); });
    // Read after the back key is handled, so a pause opened this frame already counts as a panel,
    // and one just resumed no longer does.
    return shown(pauseScreen) || shown(correctScreen) || shown(incorrectScreen);
}

void QuestionScreen::showHearts(int lives) {
    dimHearts({H1, H2, H3}, lives);
    show(again, lives > 0);
    show(restart, lives <= 0);
}

void QuestionScreen::openRight(const ScoreBook& book) {
    openPanel(correctScreen);
    // Added before the scores are shown, so both texts include these points. Nothing here guards
    // against a repeat: each call adds timePoint again.
    book.add(timePoint);
    showScores(correctHS, correctS, book);
    say(kWellDone);
}

void QuestionScreen::openWrong(const ScoreBook& book, int lives, const char* notYet) {
    if (incorrectTitle) incorrectTitle->text = lives > 0 ? notYet : "Game over";
    showScores(incorrectHS, incorrectS, book);
    // Must be tested before openPanel shows the panel. Repeated calls while it is up then neither
    // speak again nor record the same game over twice.
    if (!shown(incorrectScreen)) {
        say(lives > 0 ? kTryAgain : gameOver(book.score()));
        if (lives <= 0) ended(book.score());
    }
    openPanel(incorrectScreen);
}

void QuestionScreen::listQuestionFields(FieldVisitor& f) {
    f("H1", H1);
    f("H2", H2);
    f("H3", H3);
    f("timePointText", timePointText);
    f("timePoint", timePoint);
    f("TimerBar", TimerBar);
    f("TimeLeft", TimeLeft);
    f("pauseScreen", pauseScreen);
    f("again", again);
    f("restart", restart);
    f("correctScreen", correctScreen);
    f("incorrectScreen", incorrectScreen);
    f("incorrectTitle", incorrectTitle);
    f("correctHS", correctHS);
    f("correctS", correctS);
    f("incorrectHS", incorrectHS);
    f("incorrectS", incorrectS);
    f("IncoAudio", IncoAudio);
    f("audObj", audObj);
}

}  // namespace mm::common
