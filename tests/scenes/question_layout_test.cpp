// What a child must count stays in sight: once the answer buttons show, no part
// of the screen's UI lies over any perch of either question scene; and no plate
// stands empty.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

void walkLive(Engine& engine, const std::function<void(Object&)>& fn) {
    for (Object* root : engine.liveRoots()) test::forEachObject(*root, fn);
}

TEST(BirdsQuestionLayout, NoPerchIsCoveredOnceTheButtonsShow) {
    const char* bands[] = {"one_10OnTree", "eleven_20OnTree", "twentyone_30OnTree", "thirtyone_40OnTree",
                           "fortyone_50OnTree"};
    for (const char* scene : {"Addition", "Subtraction"}) {
        SCOPED_TRACE(scene);
        test::App app;
        std::string lines = std::string("rand 20 20 1 2 1\nload ") + scene + "\nrun 7\nexpect active choice1butt == true\n";
        for (const char* band : bands)
            for (int i = 0; i < 10; ++i) lines += std::string("expect covered ") + band + std::to_string(i) + " == 0\n";
        app.script(lines);
    }
}

// A plate is only ever seen with its words on it: from the first frame, while
// the birds fly in, and once the question is asked.
TEST(BirdsQuestionLayout, NoPlateShowsWithoutItsWords) {
    for (const char* scene : {"Addition", "Subtraction"}) {
        test::App app;
        app.script(std::string("rand 20 20 1 2 1\nload ") + scene);
        for (double seconds : {0.0, 1.0, 4.0, 7.0}) {
            SCOPED_TRACE(std::string(scene) + " at " + std::to_string(seconds) + " s");
            app.script("run " + std::to_string(seconds));
            walkLive(app.engine(), [](Object& o) {
                auto* img = o.get<Image>();
                if (!img || img->sprite != "plate" || !o.activeInHierarchy()) return;
                auto* words = o.getInChildren<Text>();
                EXPECT_TRUE(words && !words->text.empty()) << o.path();
            });
        }
    }
}


Object* shown(Engine& engine, const std::string& path) {
    Object* found = nullptr;
    walkLive(engine, [&](Object& o) {
        if (!found && o.activeInHierarchy() && o.path().ends_with(path)) found = &o;
    });
    return found;
}

// The answer buttons keep 48 px clear of the screen's edge, and a result panel's
// two shown buttons stand side by side in its middle: Home with Next, with Try
// again, and at game over with Restart.
TEST(BirdsQuestionLayout, AnswerButtonsKeepOffTheEdgeAndPanelButtonsStandTogether) {
    struct Case {
        const char* steps;
        const char* panel;
        const char* other;  // the button beside Home
    };
    const Case cases[] = {{"tap choice1butt", "correctScreen", "Next"},
                          {"tap choice2butt", "incorrectScreen", "again"},
                          {"tap choice2butt\ntap again\ntap choice2butt\ntap again\ntap choice2butt", "incorrectScreen",
                           "restart"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        test::App app;
        app.script(std::string("rand 3 4 10 20 1\nload Addition\nrun 7\n"));
        Object* left = shown(app.engine(), "choice1butt");
        ASSERT_NE(left, nullptr);
        Rect r = ui::screenRect(*left);
        EXPECT_GE(r.center.x - r.size.x / 2, 48);
        app.script(c.steps);
        Object* home = shown(app.engine(), std::string(c.panel) + "/MainMenu");
        Object* other = shown(app.engine(), std::string(c.panel) + "/" + c.other);
        Object* panel = shown(app.engine(), c.panel);
        ASSERT_TRUE(home && other && panel);
        float middle = ui::screenRect(*panel).center.x;
        EXPECT_FLOAT_EQ(ui::screenRect(*home).center.x - middle, middle - ui::screenRect(*other).center.x);
        EXPECT_LT(ui::screenRect(*home).center.x, ui::screenRect(*other).center.x);
    }
}

}  // namespace
}  // namespace mm
