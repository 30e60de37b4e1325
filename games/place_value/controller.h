// The place value question ("PlaceValue_Game"): a number from 100 to 998 is
// built from hundreds, tens and ones against a 35-second timer; a right answer
// scores 3, 2 or 1 time points, a wrong one or a time-out costs one of three lives.
#pragma once

#include <array>

#include "games/common/countdown.h"
#include "games/common/voice.h"
#include "platform/animation.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

class GameController : public Component {
public:
    MM_COMPONENT(GameController)
    Ref<Animator> animator;                     // the bear: "bearmove" is true while it walks in
    Ref<Object> NumText;                        // caption shown only while a question is open
    Ref<Text> Number;                           // the number to build, then the feedback word
    Ref<Text> Scoretxt1, Scoretxt2, Scoretxt3;  // built in the ones, tens and hundreds place
    Ref<Text> Total;
    Ref<Text> MainScore;
    Ref<Text> GameOverScore, HighScore;
    Ref<Text> timepoint;  // what a right answer would earn now
    Ref<Object> PotEmpty, PotFull;
    Ref<Object> ButtonCanvas;  // the three place buttons and Submit
    Ref<Object> life1, life2, life3;
    Ref<Object> gameoverscreen;
    Ref<Object> PauseScreen;
    Ref<Object> ui;  // the in-game display
    int lives = 3;
    int Score = 0;                      // the running total of the question
    int num = 0;                        // the number to build
    Ref<Object> Honey, Honey1, Honey2;  // drop templates: ones, tens, hundreds
    bool GameStarted = false;           // a question is open and its timer runs
    bool onetime = false;               // this question's time-out has been handled
    int count_o = 0, count_t = 0, count_h = 0;
    int mainscore = 0;
    int Highsc = 0;
    Ref<Image> TimerBar;
    float MaxTime = 35;
    float TimeLeft = 0;
    // The stocks, nine pictures each: Ohoney1 to Ohoney9, Thoney1 to Thoney9, Hhoney1 to Hhoney9.
    std::array<Ref<Object>, 9> Ohoney, Thoney, Hhoney;

    void start() override;
    void update() override;

    // Bound to buttons.
    void once();
    void tens();
    void hundreds();
    // The minus beside each place button: one piece of that place back out of the pot.
    void onceBack();
    void tensBack();
    void hundredsBack();
    void Submit();
    void PauseGame();
    void Resume();
    void RestartLevel();
    void HomeButton();
    void HowToPlayBut();

    // Run by the controller itself.
    void Play();
    void stopanim();
    void StartGame();
    void Restart();
    void GameOver();

    void fields(FieldVisitor& f) override;

private:
    // One place button: its step and limit, count, text, drop and stock.
    struct Place {
        int step;
        int& count;
        Ref<Text>& text;
        Ref<Object>& drop;
        Vec2 spot;
        std::array<Ref<Object>, 9>& stock;
    };
    Place placeOf(int step);  // 1, 10 or 100
    void press(const Place& place);
    void takeBack(const Place& place);
    void answered(const char* word, const char* clip);
    void missed(const char* word, const common::Line& line);
    void showAnswer();
    // The question's timer over TimeLeft, set up when the scene starts: a right
    // answer earns 3 points above 25 s left, 2 above 15 s, then 1.
    common::Countdown timer_;
};

}  // namespace mm
