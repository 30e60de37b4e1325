// The skip-counting game scene opened for a test, with the next question's jump
// chosen and Play pressed on a chosen target.
#pragma once

#include <string>

#include "games/skip_counting/controller.h"
#include "games/skip_counting/score.h"
#include "tests/support/harness.h"

namespace mm::test {

inline const std::string kFrog = "\"frogTemplate (copy)\"";

struct SkipGame {
    App app;
    ControllerScript1* cs = nullptr;

    explicit SkipGame(int jump = 2) {
        app.script("load Game_SkipCounting\n");
        cs = ControllerScript1::cs.get();
        cs->jumpvalue = jump - 1;
    }
    // Presses Play with the target drawn as `target`.
    void play(int target) { app.script("rand " + std::to_string(target) + "\ntap OnClickplay\n"); }
    std::string run(const std::string& lines) { return app.script(lines); }
    int score() const { return ScoreManagerfrogGame::sm->score; }
    int lost() const { return ScoreManagerfrogGame::sm->wrongCount; }
};

}  // namespace mm::test
