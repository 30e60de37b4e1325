// The shape game's level manager ("Tess1GameScene"): picks and spawns a level
// other than the last one, runs the 90-second clock and its time points, shows
// the hearts, judges Submit by the pieces in place, and drives the result,
// pause and navigation screens. Score, lives and the last level live in the
// store, because every new level reloads the scene.
#pragma once

#include <cstdint>
#include <vector>

#include "games/common/question_screen.h"
#include "platform/object.h"

namespace mm {

class Tess1LevelManager : public common::QuestionScreen {
public:
    MM_COMPONENT(Tess1LevelManager)
    static constexpr float kClock = 90;  // seconds of each period of the clock
    Tess1LevelManager() : QuestionScreen(kClock) {}

    std::vector<Ref<Object>> atPlaceGO;  // the pieces found in place at the last Submit
    int numberOfPlaces = 0;              // shadows in the spawned level
    int temp = 0;                        // index in Levels of the spawned level
    std::vector<Ref<Object>> Levels;     // the level templates

    void start() override;
    void update() override;

    void submit();
    void correct();
    void incorrect();
    // The game is lost: the incorrect screen says so, and no further life goes.
    void gameOver();
    void Pause() override;  // a paused game is quiet too
    void Next();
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
        listQuestionFields(f);
        f("Levels", Levels);
    }

private:
    void showIncorrect();
};

}  // namespace mm
