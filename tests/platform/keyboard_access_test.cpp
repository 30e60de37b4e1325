// Keyboard and switch access through the real screens: the ring's order (the
// topmost panel's buttons first, each layer in reading order), the keys that press
// it, Space and the arrows left to the games that use them, the ring itself, and
// nothing at all while the setting is off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/ui.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

const char* kOn = "set Corner_KeyboardAccess 1\n";

std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

std::string focus(test::App& app) { return trimmed(app.script("focus")); }

// The focus after each Tab from no focus up to the step that clears it again.
std::vector<std::string> tabCycle(test::App& app) {
    std::vector<std::string> cycle;
    for (int i = 0; i < 40; ++i) {
        std::string now = trimmed(app.script("key tab\nfocus"));
        if (now == "none") return cycle;
        cycle.push_back(now);
    }
    ADD_FAILURE() << "Tab never came back to no focus";
    return cycle;
}

std::size_t indexOf(const std::vector<std::string>& cycle, const std::string& path) {
    return static_cast<std::size_t>(std::find(cycle.begin(), cycle.end(), path) - cycle.begin());
}

TEST(KeyboardAccess, TabWalksTheTitleScreensButtonsInReadingOrderAndUpWalksBack) {
    test::App app;
    app.script(std::string(kOn) + "load Launcher");
    auto cycle = tabCycle(app);
    std::vector<std::string> shown;
    for (Object* root : app.engine().liveRoots())
        test::forEachActiveObject(*root, [&](Object& o) {
            if (o.get<Button>()) shown.push_back(o.path());
        });
    auto once = cycle;
    std::sort(once.begin(), once.end());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(once, shown) << "every shown button, once each";
    // The close button at the top, then Play, then the globe at the bottom.
    EXPECT_LT(indexOf(cycle, "Canvas/Close"), indexOf(cycle, "Canvas/Play"));
    EXPECT_LT(indexOf(cycle, "Canvas/Play"), indexOf(cycle, "Canvas/quorelSite"));
    ASSERT_LT(indexOf(cycle, "Canvas/quorelSite"), cycle.size());
    EXPECT_EQ(trimmed(app.script("key up\nfocus")), cycle.back());
    EXPECT_EQ(trimmed(app.script("key up\nfocus")), cycle[cycle.size() - 2]);
    EXPECT_EQ(trimmed(app.script("key down\nfocus")), cycle.back());
}

TEST(KeyboardAccess, EnterOrSpaceOnPlayOpensTheTopicsScreen) {
    for (const char* press : {"enter", "space"}) {
        SCOPED_TRACE(press);
        test::App app;
        app.script(std::string(kOn) + "load Launcher");
        auto cycle = tabCycle(app);
        for (std::size_t i = 0; i <= indexOf(cycle, "Canvas/Play"); ++i) app.script("key tab");
        ASSERT_EQ(focus(app), "Canvas/Play");
        app.script(std::string("key ") + press + "\nexpect scene == TopicsScreen\nexpect focus == none");
    }
}

// Over an open panel its buttons take the focus before any other; under a veil, no other takes it.
struct PanelCase {
    const char* steps;
    const char* panel;  // path of the open panel
    const char* below;  // a button outside it still in reach, or "" when the veil hides them all
};

const PanelCase kPanels[] = {
    {"load Launcher\ntap Close", "Canvas/closePanel", ""},
    {"rand 20 30 7 8 1\nload Addition\nrun 7\ntap Pause", "Canvas/pauseScreen", ""},
    {"rand 20 30 7 8 1\nload Addition\nrun 7\ntap choice2butt", "Canvas/incorrectScreen", ""},
    {"load NumberKit_Level1\nrun 1", "Canvas/StartPanel", "Canvas/PauseButton"},
};

class KeyboardPanels : public ::testing::TestWithParam<PanelCase> {};

TEST_P(KeyboardPanels, ThePanelsButtonsComeFirst) {
    const PanelCase& c = GetParam();
    SCOPED_TRACE(c.steps);
    test::App app;
    app.script(std::string(kOn) + c.steps);
    auto cycle = tabCycle(app);
    const std::string prefix = std::string(c.panel) + "/";
    auto inside = [&](const std::string& path) { return path.rfind(prefix, 0) == 0; };
    ASSERT_FALSE(cycle.empty());
    auto firstOutside = std::find_if_not(cycle.begin(), cycle.end(), inside);
    EXPECT_NE(firstOutside, cycle.begin()) << "the panel's buttons first";
    EXPECT_TRUE(std::all_of(firstOutside, cycle.end(), [&](const std::string& p) { return !inside(p); }));
    if (*c.below)
        EXPECT_NE(std::find(firstOutside, cycle.end(), c.below), cycle.end()) << c.below << " still takes it, after";
    else
        EXPECT_EQ(firstOutside, cycle.end()) << *firstOutside << " is under the veil";
}

INSTANTIATE_TEST_SUITE_P(Panels, KeyboardPanels, ::testing::ValuesIn(kPanels));

TEST(KeyboardAccess, SpaceStaysTheGamesUntilAButtonIsFocused) {
    test::App app;
    app.script(std::string(kOn) +
               "load NumberKit_Level1\nrand 1 3 5 3 0 0 0\nkey tab\nexpect focus == Canvas/StartPanel/Play\nkey enter\n"
               "expect active StartPanel == false\n"
               // The ring went with the panel: Space throws the friend, as it does with the setting off.
               "expect focus == none\nrun 1.95\nkey space\n"
               "expect field ControllerScriptLvl2 ControllerScriptLvl2.isForceApplied == true");
    test::App paused;
    paused.script(std::string(kOn) +
                  "load NumberKit_Level1\nrand 1 3 5 3 0 0 0\ntap Play\nrun 1\nkey tab\n"
                  "expect focus == Canvas/PauseButton\nkey space\nexpect active pauseScreen == true\ntap Resume\n"
                  "expect field ControllerScriptLvl2 ControllerScriptLvl2.isForceApplied == false");
}

TEST(KeyboardAccess, LeftAndRightStayWithAScreenThatSteersWithThem) {
    test::App app;
    app.script(std::string(kOn) + "load Launcher\nkey right\nexpect focus != none");
    std::string before = trimmed(app.script("load NumberKit_Level2\ntap Play\nrun 0.5\nrot BattleShip"));
    app.script("hold left\nrun 0.5\nrelease left\nkey right\nexpect focus == none");
    EXPECT_NE(trimmed(app.script("rot BattleShip")), before) << "the rocket turned";
}

TEST(KeyboardAccess, TheRingIsDrawnLastThickWhiteOnADarkEdgeAndATouchTakesItAway) {
    test::App app;
    app.script(std::string(kOn) + "load Launcher\nkey tab");
    Object* focused = input::focused();
    ASSERT_NE(focused, nullptr);
    DrawList list = app.engine().drawList();
    ASSERT_GE(list.items.size(), 8u);
    Rect button = app.engine().frameRect(*focused);
    std::vector<DrawItem> ring(list.items.end() - 8, list.items.end());
    const Color white = rgb(0xFFFFFF);
    int whiteBars = 0;
    for (const DrawItem& bar : ring) {
        EXPECT_EQ(bar.kind, DrawItem::Kind::Sprite);
        EXPECT_TRUE(bar.sprite.sprite.empty());
        EXPECT_EQ(bar.sprite.color.a, 1);
        if (bar.sprite.color == white) {
            ++whiteBars;
            EXPECT_GE(std::min(bar.sprite.rect.size.x, bar.sprite.rect.size.y), 6) << "at least 6 px thick";
        } else {
            EXPECT_LT(bar.sprite.color.r + bar.sprite.color.g + bar.sprite.color.b, 0.5f) << "a dark edge";
        }
        // Round the button, never over it.
        Rect over = ui::intersect(bar.sprite.rect, button);
        EXPECT_EQ(over.size.x * over.size.y, 0);
    }
    EXPECT_EQ(whiteBars, 4);
    app.script("tap Heading\nexpect focus == none");
    EXPECT_EQ(app.engine().drawList().items.size(), list.items.size() - 8);
}

TEST(KeyboardAccess, WithTheSettingOffTheKeysChangeNothing) {
    test::App app;
    app.script("load Launcher\nrun 1");
    DrawList before = app.engine().drawList();
    for (const char* key : {"tab", "down", "up", "right", "enter", "space"}) {
        SCOPED_TRACE(key);
        app.script(std::string("key ") + key + "\nexpect scene == Launcher\nexpect focus == none");
        EXPECT_EQ(app.engine().drawList(), before);
    }
    // Turned off on a later screen, the ring goes with it.
    app.script(std::string(kOn) + "load Launcher\nkey tab\nexpect focus != none\nset Corner_KeyboardAccess 0\n"
                                  "load TopicsScreen\nkey tab\nexpect focus == none");
}

}  // namespace
}  // namespace mm
