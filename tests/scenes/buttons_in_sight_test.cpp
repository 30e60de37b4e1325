// Every button a child can see is whole: nothing drawn over it hides any part
// of it, on the launcher's screens, the birds' menus and questions, the place
// value screens, every game's home screen, skip counting's quit question and the
// grown-ups' gate and corner, at the moments a child (or grown-up) meets them.
// Over an open panel only the panel's own buttons are asked about (the veil
// hides the rest).
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

Object* findShown(Engine& engine, const std::string& name) {
    Object* found = nullptr;
    for (Object* root : engine.liveRoots())
        test::forEachActiveObject(*root, [&](Object& o) {
            if (!found && o.name == name) found = &o;
        });
    return found;
}

struct Moment {
    const char* steps;   // driver lines that bring the screen to the moment
    const char* within;  // the open panel whose buttons are asked about, or "" for the whole screen
};

// Names each case by its steps (and open panel) in test listings, not by the bytes of two pointers.
void PrintTo(const Moment& m, std::ostream* out) {
    *out << ::testing::PrintToString(std::string(m.steps));
    if (*m.within) *out << " within " << m.within;
}

const Moment kMoments[] = {
    {"load Launcher", ""},
    {"load Launcher\ntap Close", "closePanel"},
    {"load TopicsScreen", ""},
    {"load Menu_Add", ""},
    {"load Menu_Minus", ""},
    {"load Menu_AddMinus", ""},
    {"load Menu_Add\ntap Exit", "sureScreen"},
    {"load Menu_Add\ntap HowTP\nrun 0.5", "HTPScreen"},
    {"rand 20 30 7 8 1\nload Addition\nrun 1", ""},
    {"rand 20 30 7 8 1\nload Addition\nrun 7", ""},
    {"rand 20 30 7 8 1\nload Addition\nrun 7\ntap Pause", "pauseScreen"},
    {"rand 20 30 7 8 1\nload Addition\nrun 7\ntap choice1butt", "correctScreen"},
    {"rand 20 30 7 8 1\nload Addition\nrun 7\ntap choice2butt", "incorrectScreen"},
    {"rand 50 50 7 8 1\nload Subtraction\nrun 7", ""},
    {"load PlaceValue_Home\nrun 0.5", ""},
    {"rand 345\nload PlaceValue_Game\nrun 0.5", ""},
    {"rand 345\nload PlaceValue_Game\nrun 2.2", ""},
    {"rand 345\nload PlaceValue_Game\nrun 2.2\ntap PauseGame", "PauseScreen"},
    {"load PlaceValue_HowToPlay\nrun 1", ""},
    {"load PlaceValue_HowToPlay\nrun 15", ""},
    {"load Length2_Home\nrun 0.5", ""},
    {"load HomeScreen\nrun 0.5", ""},
    {"load Tortoise_Home\nrun 0.5", ""},
    {"load NumberKit_Home\nrun 0.5", ""},
    {"load Tess1Menu\nrun 0.5", ""},
    // The quit question lies over every home's own pictures, and over a how-to-play video.
    {"load Tess1Menu\ntap Exit", "sureScreen"},
    {"load HomeScreen\ntap Exit", "sureScreen"},
    {"load NumberKit_Home\ntap Exit", "sureScreen"},
    {"load Tortoise_Home\ntap Exit", "sureScreen"},
    {"load Menu_Add\ntap HowTP\nrun 0.5\nkey escape", "sureScreen"},
    // And over skip counting's board and game over.
    {"rand 20\nload Game_SkipCounting\ntap OnClickplay\nrun 9.2\ntap 50\nrun 5.6\ntap 60\nrun 1\ntap GameOverPanel/Quit",
     "QuitPanel"},
    {"load GrownUpGate", ""},
    {"load GrownUps", ""},
    {"load GrownUps\ntap TabSound", ""},
    {"load GrownUps\ntap TabGames", ""},
    {"load GrownUps\ntap TabKeyboard", ""},
    {"load GrownUps\ntap TabScores", ""},
    {"load GrownUps\ntap TabScores\ntap ClearAll", "confirmPanel"},
};

class ButtonsInSight : public ::testing::TestWithParam<Moment> {};

TEST_P(ButtonsInSight, NoShownButtonIsCovered) {
    const Moment& m = GetParam();
    SCOPED_TRACE(m.steps);
    test::App app;
    app.script(m.steps);
    Object* within = nullptr;
    if (*m.within) {
        within = findShown(app.engine(), m.within);
        ASSERT_NE(within, nullptr) << m.within << " is not open";
    }
    std::vector<Object*> buttons;
    auto collect = [&](Object& o) {
        if (o.get<Button>()) buttons.push_back(&o);
    };
    if (within) test::forEachActiveObject(*within, collect);
    else
        for (Object* root : app.engine().liveRoots()) test::forEachActiveObject(*root, collect);
    ASSERT_FALSE(buttons.empty());
    for (Object* b : buttons) {
        std::string hidden = app.script("covered \"" + b->path() + "\"");
        EXPECT_EQ(hidden, "0\n") << b->path();
    }
}

INSTANTIATE_TEST_SUITE_P(FinishedScreens, ButtonsInSight, ::testing::ValuesIn(kMoments));

}  // namespace
}  // namespace mm
