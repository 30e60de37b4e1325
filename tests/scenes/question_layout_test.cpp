// What a child must count stays in sight: once the answer buttons show, no part
// of the screen's UI lies over any perch of either question scene; and no plate
// stands empty.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

void walk(Object& o, const std::function<void(Object&)>& fn) {
    fn(o);
    for (auto& child : o.children()) walk(*child, fn);
}

void walkLive(Engine& engine, const std::function<void(Object&)>& fn) {
    for (Object* root : engine.liveRoots()) walk(*root, fn);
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

}  // namespace
}  // namespace mm
