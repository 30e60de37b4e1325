// The number kit keeps what a child follows in sight: the friend's hop into its
// box stays inside the screen, and the answer copies gather where no plate hides them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "games/number_kit/controller_lvl2.h"
#include "games/number_kit/shooter.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

constexpr float kMargin = 48;  // reference pixels clear of every edge

// Level one with the friend "5" and the answer N in the first box; the friend
// falls straight onto the first box (no throw) and lands.
Object& landInFirstBox(test::App& app, int n) {
    app.script("load NumberKit_Level1\nrand 3 " + std::to_string(n) + " 0 0 0 0 0\ntap Play\n");
    Object& c = *ControllerScriptLvl2::cs2->currChar;
    c.get<ShooterScript>()->Forcevalue = 0;
    c.get<ShooterScript>()->TorqueValue = 0;
    c.setPosition({-0.7f, 0});
    app.script("key space\n");
    for (int frame = 0; frame < 180 && c.get<Collider2D>()->enabled; ++frame) app.engine().frame(false);
    EXPECT_FALSE(c.get<Collider2D>()->enabled) << "no landing";
    return c;
}

bool overlap(const Rect& a, const Rect& b) {
    return std::fabs(a.center.x - b.center.x) < (std::fabs(a.size.x) + std::fabs(b.size.x)) / 2 &&
           std::fabs(a.center.y - b.center.y) < (std::fabs(a.size.y) + std::fabs(b.size.y)) / 2;
}

TEST(NumberKitLayout, TheFriendsHopIntoItsBoxStaysInsideTheScreen) {
    test::App app;
    Object& c = landInFirstBox(app, 2);
    for (int frame = 0; frame < 30; ++frame) {  // the hop takes 0.4 s
        SCOPED_TRACE(frame);
        Rect r = app.engine().frameRect(c);
        EXPECT_GE(r.center.y - std::fabs(r.size.y) / 2, kMargin);
        app.engine().frame(false);
    }
}

TEST(NumberKitLayout, TheAnswerCopiesNeverPassBehindTheQuestionPlate) {
    test::App app;
    landInFirstBox(app, 7);
    auto& cs = *ControllerScriptLvl2::cs2;
    ASSERT_EQ(cs.spawnedCopies.size(), 7u);
    Rect plate = app.engine().frameRect(*find("QuestionPlate"));
    for (int frame = 0; frame < 3.8 * 60; ++frame) {  // out of the box, into the slots, and gathered
        for (const auto& copy : cs.spawnedCopies) {
            if (!copy) continue;
            EXPECT_FALSE(overlap(app.engine().frameRect(*copy), plate)) << "frame " << frame;
        }
        app.engine().frame(false);
    }
}

}  // namespace
}  // namespace mm
