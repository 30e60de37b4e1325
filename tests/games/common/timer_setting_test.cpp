// The grown-ups' timer setting over every game's clocks and the speeds that act
// as clocks: Slower halves them, Much slower takes a tenth, Off stops the
// clocks (their bars hidden, the quickest points kept) and moves at a tenth.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "games/birds/controller.h"
#include "games/common/settings.h"
#include "games/number_kit/level2_controller.h"
#include "games/place_value/controller.h"
#include "games/shapes/controller.h"
#include "games/skip_counting/controller.h"
#include "games/skip_counting/score.h"
#include "platform/store.h"
#include "platform/ui.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

// One choice of the timer setting and the pace expected from it. Clock and speed are separate
// because Off stops the countdowns but still lets things move at a tenth.
struct Setting {
    int stored;
    float clock;  // countdown seconds a real second
    float speed;  // of a speed's usual value
};
// The usual pace must stay first: the speed test measures it there and divides the later settings
// by it.
const Setting kSettings[] = {{0, 1, 1}, {1, 0.5f, 0.5f}, {2, 0.1f, 0.1f}, {3, 0, 0.1f}};

// How to start one game's clock and read it. The readers are functions that look the objects up at
// each call, because every setting runs in a new App and a stored pointer would not outlive it.
struct Clock {
    const char* game;
    std::string start;                // driver lines that start the clock
    std::function<float()> timeLeft;  // the game's own seconds left
    std::function<float()> points;    // what a right answer earns now
    std::function<Image*()> bar;      // the clock's bar
};

// Fetches a component by its object's name. Both must exist in the loaded scene, so call it after
// the start lines have run.
template <class C>
C& the(const char* object) {
    return *find(object)->get<C>();
}

// The start lines go on until the clock is running, which for birds takes seven seconds and for
// shapes one frame. Place value's points are read from its label, with the leading character
// dropped before the number is parsed.
const Clock kClocks[] = {
    {"birds", "rand 4 6 1 2 1\nload Addition\nrun 7\n",
     [] { return findWithTag("LevelManager")->get<BirdsController>()->TimeLeft; },
     [] { return float(findWithTag("LevelManager")->get<BirdsController>()->timePoint); },
     [] { return findWithTag("LevelManager")->get<BirdsController>()->TimerBar.get(); }},
    {"place value", "rand 345\nload PlaceValue_Game\nrun 2.5\n", [] { return the<GameController>("GameController").TimeLeft; },
     [] { return std::stof(the<Text>("timepoint").text.substr(1)); },
     [] { return the<GameController>("GameController").TimerBar.get(); }},
    {"shapes", "set Tess1Life 3\nset Tess1LevelExclusion -1\nrand 5\nload Tess1GameScene\nframes 1\n",
     [] { return the<Tess1LevelManager>("Tess1LevelManager").TimeLeft; },
     [] { return float(the<Tess1LevelManager>("Tess1LevelManager").timePoint); },
     [] { return the<Tess1LevelManager>("Tess1LevelManager").TimerBar.get(); }},
    {"skip counting", "load Game_SkipCounting\nrand 20\ntap OnClickplay\nframes 1\n",
     [] { return the<ControllerScript1>("ControllerScript1").TimeLeft; },
     [] { return float(the<ScoreManagerfrogGame>("ScoreManagerfrogGame").addScore); },
     [] { return the<ControllerScript1>("ControllerScript1").fillImage.get(); }},
};

TEST(TimerSetting, EveryGamesClockRunsAtTheSettingsPaceAndOffKeepsTheQuickestPoints) {
    for (const Clock& c : kClocks)
        for (const Setting& s : kSettings) {
            SCOPED_TRACE(std::string(c.game) + ", setting " + std::to_string(s.stored));
            test::App app;
            // The setting is stored before the start lines load the scene, so it applies from the
            // clock's first frame.
            store::set(common::settings::kTimers, s.stored);
            app.script(c.start);
            // Read as soon as the clock runs, while a right answer still earns the most; this is
            // the value that Off has to keep.
            float before = c.timeLeft(), quickest = c.points();
            app.script("run 4\n");
            // Four real seconds should take 4, 2, 0.4 or 0 seconds off the clock, depending on the
            // setting.
            EXPECT_NEAR(before - c.timeLeft(), 4 * s.clock, 0.05f);
            ASSERT_TRUE(c.bar());
            // The bar shows exactly when the clock runs. Checking the hierarchy means that hiding
            // a parent of the bar counts as well.
            EXPECT_EQ(c.bar()->object().activeInHierarchy(), s.clock > 0);
            // Another 200 seconds must change neither time nor points. The comparison is exact,
            // since a stopped clock has no rounding to allow for.
            if (s.clock == 0) {
                app.script("run 200\n");
                EXPECT_EQ(c.timeLeft(), before);
                EXPECT_EQ(c.points(), quickest);
            }
        }
}

struct Speed {
    const char* game;
    std::string start;
    // The direction doesn't matter, since two movements are divided: the comets' distance shrinks,
    // but it does so at every setting, and the ratio stays positive.
    std::function<float()> travelled;  // how far the moving thing has come
};

const Speed kSpeeds[] = {
    {"tortoise crawl", "load Tortoise_Game\nrand 4 0 0 0 0 0\ntap Play\nrun 1\n",
     [] { return find("5 (copy)")->position().x; }},
    {"comets' approach", "load NumberKit_Level2\nrand 3 4 1 1 9 9 2 5 7 3 1 9 6 6 4 8\ntap Play\nrun 1\n",
     [] {
         // Measures from the first comet, the child of the first spawn position, to the ship, so
         // an approach shows as a falling value.
         auto& cs = *ControllerScriptLvl3::cs;
         return (cs.spawnPositionsList[0]->children()[0]->position() - cs.Spaceshooter->position()).length();
     }},
    {"shapes tray drift", "set Tess1Life 3\nset Tess1LevelExclusion -1\nrand 5\nload Tess1GameScene\nframes 1\n",
     [] { return the<ScrollRect>("Tray").horizontalNormalizedPosition(); }},
};

TEST(TimerSetting, EverySpeedThatActsAsAClockSlowsWithTheSetting) {
    for (const Speed& m : kSpeeds) {
        // Kept outside the inner loop so that the movement at the usual setting is still there for
        // the slower ones.
        float usual = 0;
        for (const Setting& s : kSettings) {
            SCOPED_TRACE(std::string(m.game) + ", setting " + std::to_string(s.stored));
            test::App app;
            store::set(common::settings::kTimers, s.stored);
            app.script(m.start);
            float from = m.travelled();
            // Every setting gets the same 30 frames after the same draws, so the movements differ
            // by the speed alone.
            app.script("frames 30\n");
            float moved = m.travelled() - from;
            if (s.stored == 0) usual = moved;
            // Guards the division below, and fails if the thing did not move at all at the usual
            // setting.
            ASSERT_NE(usual, 0);
            EXPECT_NEAR(moved / usual, s.speed, 0.01f);
        }
    }
}

}  // namespace
}  // namespace mm
