// The length question ("Length2_Game"): one object to measure in hand spans
// or in fingers, three answer buttons with a number and the unit. A right
// answer scores and brings the next object by reloading the scene; a wrong one
// costs one of three lives and puts the object back. Score and lives live in
// the store between the loads.
#pragma once

#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

class Length2_GameController : public Component {
public:
    MM_COMPONENT(Length2_GameController)
    Ref<Object> PausePanel;
    Ref<Object> OptionPanel;  // the three answer buttons
    Ref<Object> GameOverPanel;
    Ref<Object> Hands;    // the strip of hand spans
    Ref<Object> Fingers;  // the strip of fingers
    // The measured objects: 0 to 11 in hand spans, 12 to 17 in fingers; later entries are never chosen.
    std::vector<Ref<Object>> obj;
    int randomVal = 0;   // this question's object
    int buttonRand = 0;  // the button (1 to 3) with the right answer
    int c = 0;           // the right answer
    int d = 0, e = 0;    // the wrong options
    int score = 0;
    int lives = 0;
    int hscore = 0;
    bool hand = true;  // this question counts hand spans
    std::string type;  // the options' unit: " Handspan" or " Fingers"
    Ref<Text> button1text, button2text, button3text;
    Ref<Text> Result;  // "Correct", "Try Again" or empty
    Ref<Text> Score;
    Ref<Text> GO_Score, GO_Highscore;
    std::vector<Ref<Object>> life;  // the life icons
    // The numbers on the hand spans and on the fingers, from the strips' left end:
    // after a wrong answer those under the object show its right count.
    std::vector<Ref<Object>> handCount, fingerCount;

    static constexpr int kHandObjects = 12;
    static constexpr int kObjects = 18;
    static constexpr Vec2 kSpawnPoint{-3.3f, 0};
    static constexpr double kAnswerShown = 1.5;  // seconds before the next question, try or game over

    void start() override;
    void update() override;  // the back key pauses and goes on

    // Bound to buttons.
    void checkButton(int x);
    void RestartLevel();
    void HowToPlay();
    void Home();
    void PauseGame();
    void Resume();

    void Correct();
    void Incorrect();
    void TryAgain();  // delayed call
    void GameOver();  // delayed call after the last wrong answer
    void Reload();    // delayed call

    // A random integer in [i, j) other than k.
    static int RREx(int i, int j, int k);

    void fields(FieldVisitor& f) override;

private:
    void spawnObject() const;
    void showLives() const;
    void showAnswer(bool on) const;
    void leaveTo(const char* sceneName) const;
};

}  // namespace mm
