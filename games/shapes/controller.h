// The shape game's level manager ("Tess1GameScene"): picks and spawns a level
// other than the last one, runs the 90-second clock and its time points, shows
// the hearts, judges Submit by the pieces in place, and drives the result,
// pause and navigation screens. Score, lives and the last level live in the
// store, because every new level reloads the scene.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

class Tess1LevelManager : public Component {
public:
    MM_COMPONENT(Tess1LevelManager)
    static constexpr float kClock = 90;  // seconds of each period of the clock

    std::vector<Ref<Object>> atPlaceGO;  // the pieces found in place at the last Submit
    int numberOfPlaces = 0;              // shadows in the spawned level
    int temp = 0;                        // index in Levels of the spawned level
    Ref<Object> H1, H2, H3;              // the hearts; H1 dims first
    Ref<Text> timePointText;
    int timePoint = 3;  // what winning now would earn
    Ref<Image> TimerBar;
    float TimeLeft = kClock;
    Ref<Object> pauseScreen;
    Ref<Object> again;    // try again, while lives are left
    Ref<Object> restart;  // when none is left
    Ref<Object> correctScreen;
    Ref<Object> incorrectScreen;
    Ref<Text> incorrectTitle;  // "Not yet!" while lives are left, "Game over" when none is
    Ref<Text> correctHS, correctS;
    Ref<Text> incorrectHS, incorrectS;
    Ref<AudioSource> IncoAudio;       // sounds when the clock runs out
    Ref<AudioSource> audObj;          // the music, found by its tag
    std::vector<Ref<Object>> Levels;  // the level templates

    void start() override;
    void update() override;

    void submit();
    void correct();
    void incorrect();
    // The game is lost: the incorrect screen says so, and no further life goes.
    void gameOver();
    void Pause();
    void Resume();
    void Next();
    void TryAgain();
    void MainMenu();
    void Restart();
    void spawnLevel();
    void lifeHandler();
    void lifeMin();
    // A random integer in [i, j) other than k (i itself when nothing else is there).
    std::int32_t RREx(std::int32_t i, std::int32_t j, std::int32_t k);

    void fields(FieldVisitor& f) override {
        f("atPlaceGO", atPlaceGO);
        f("numberOfPlaces", numberOfPlaces);
        f("temp", temp);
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
        f("Levels", Levels);
    }

private:
    bool panelUp() const;
    void showIncorrect();
};

}  // namespace mm
