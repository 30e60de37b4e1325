// What the controllers of the question screens that judge one answer at a time
// against a clock share (birds, shape puzzles): the top bar's hearts, timer and
// time points, the pause, right and wrong panels, the time-up sound and the
// music. The fields keep the names the games' design gives them; a game lists
// them among its own with listQuestionFields, and scenes/kit/question_screen.h
// builds and wires them.
#pragma once

#include "games/common/score_book.h"
#include "platform/audio.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace mm::common {

class QuestionScreen : public Component {
public:
    explicit QuestionScreen(float clock) : TimeLeft(clock) {}

    Ref<Object> H1, H2, H3;  // the hearts; H1 dims first
    Ref<Text> timePointText;
    int timePoint = 3;  // what a right answer earns now
    Ref<Image> TimerBar;
    float TimeLeft;
    Ref<Object> pauseScreen;
    Ref<Object> again;    // try again, while lives are left
    Ref<Object> restart;  // when none is left
    Ref<Object> correctScreen, incorrectScreen;
    Ref<Text> incorrectTitle;  // the game's words while lives are left, "Game over" when none is
    Ref<Text> correctHS, correctS, incorrectHS, incorrectS;
    Ref<AudioSource> IncoAudio;  // sounds when the clock runs out
    Ref<AudioSource> audObj;     // the music, found by its tag

    // The pause panel over a standing game, the music paused.
    virtual void Pause();
    void Resume();
    void TryAgain();  // closes the wrong-answer panel

protected:
    // Takes this frame's back key (pause, resume, nothing over a result) and
    // says whether a panel is up: the question then stands still this frame.
    bool behindPanel();
    // Dims the hearts of the lives lost; again while lives are left, else restart.
    void showHearts(int lives);
    // The right-answer panel: the time points added to the book, its scores shown, well done said.
    void openRight(const ScoreBook& book);
    // The wrong-answer panel titled `notYet`, or the game over once no life is
    // left; its line is said (and a game over recorded) as it opens.
    void openWrong(const ScoreBook& book, int lives, const char* notYet);
    void listQuestionFields(FieldVisitor& f);
};

}  // namespace mm::common
