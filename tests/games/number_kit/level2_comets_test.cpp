// Level two before any hit: the markers on their circle, the first wave's facts,
// the ship's target and the comets closing in.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "games/number_kit/comet.h"
#include "games/number_kit/level2_controller.h"
#include "games/number_kit/ship.h"
#include "platform/object.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

// Plays level two with the given facts for its eight comets ("a b" each).
std::string playWith(const std::string& facts) { return "load NumberKit_Level2\nrand " + facts + "\ntap Play\n"; }
const std::string kFacts = "3 4 1 1 9 9 2 5 7 3 1 9 6 6 4 8";

TEST(NumberKitLevel2, PutsEightMarkersOnTheCircleFromStraightAboveTheShipClockwise) {
    test::App app;
    app.script(playWith(kFacts));
    auto& cs = *ControllerScriptLvl3::cs;
    ASSERT_EQ(cs.spawnPositionsList.size(), 8u);
    Vec2 ship = cs.Spaceshooter->position();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        float a = toRadians(static_cast<float>(i * 45));
        Vec2 at = cs.spawnPositionsList[i]->position();
        EXPECT_NEAR(at.x, ship.x + cs.radius * std::sin(a), 1e-4);
        EXPECT_NEAR(at.y, ship.y + cs.radius * std::cos(a), 1e-4);
    }
    EXPECT_EQ(ControllerScriptLvl3::RandomCircle({0, 0}, 1, 90).x, 1);
}

TEST(NumberKitLevel2, GivesEachCometItsFactAndTheShipTargetsOneOfTheTwoOldestFromThePressOfPlay) {
    for (int k : {0, 1}) {
        SCOPED_TRACE(k);
        test::App app;
        app.script(playWith(kFacts + " " + std::to_string(k)));
        auto& cs = *ControllerScriptLvl3::cs;
        const char* facts[] = {"3X4", "1X1", "9X9", "2X5", "7X3", "1X9", "6X6", "4X8"};
        const int products[] = {12, 1, 81, 10, 21, 9, 36, 32};
        ASSERT_EQ(cs.allTexts.size(), 8u);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(cs.allTexts[i]->text, facts[i]);
            EXPECT_EQ(ControllerScriptLvl3::cometOf(*cs.allTexts[i])->currentValue, products[i]);
        }
        EXPECT_EQ(app.script("text textonShip\n"), "\"" + std::to_string(products[k]) + "\"\n");
        EXPECT_EQ(cs.Spaceshooter->get<Bulletshooter>()->notoHit, products[k]);
    }
}

TEST(NumberKitLevel2, CometsCloseInOnTheShipAtHalfTheirSpeedAWorldUnitASecond) {
    test::App app;
    app.script(playWith(kFacts) + "run 1\n");
    auto& cs = *ControllerScriptLvl3::cs;
    Object& top = *cs.spawnPositionsList[0]->children()[0];
    float before = (top.position() - cs.Spaceshooter->position()).length();
    app.script("run 10\n");
    float after = (top.position() - cs.Spaceshooter->position()).length();
    EXPECT_NEAR(before - after, 0.1f * 0.5f * 10, 0.01f);  // speed 0.1 at the start
    // Every body turns its nose to the point (0, 1): the top one, above it, points down.
    EXPECT_NEAR(top.children()[0]->rotation(), -180, 0.5f);
}

}  // namespace
}  // namespace mm
