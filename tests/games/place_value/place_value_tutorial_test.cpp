// The place value home screen and the tutorial that plays itself, through their real scenes.
#include <gtest/gtest.h>

#include <string>

#include "games/common/pointing_hand.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

// The first app comes in from the topics screen. Play writes PlaceValue_PlayedBefore as 1 and
// opens the tutorial, so the second Play in the same app leads to the game. Music is counted at
// both ends because a scene change must not add a second music object.
TEST(PlaceValueHome, TheFirstPlayEverGoesThroughTheTutorialAndLaterOnesStraightToTheGame) {
    test::App app;
    app.script("load TopicsScreen\ntap PlaceValue_Home\nrun 0.1\nexpect scene == PlaceValue_Home\nexpect count Music == 1\n"
               "tap PlayBut\nexpect scene == PlaceValue_HowToPlay\nexpect store PlaceValue_PlayedBefore == 1\n"
               "load PlaceValue_Home\ntap PlayBut\nexpect scene == PlaceValue_Game\nexpect count Music == 1\n");
    // A new app with the flag set by hand shows that the stored value alone chooses the scene.
    test::App later;
    later.script("set PlaceValue_PlayedBefore 1\nload PlaceValue_Home\ntap PlayBut\nexpect scene == PlaceValue_Game\n");
}

TEST(PlaceValueHome, HowToPlayAlwaysOpensTheTutorialAndLeavesTheFlag) {
    for (const char* flag : {"", "set PlaceValue_PlayedBefore 1\n"}) {
        SCOPED_TRACE(flag);
        test::App app;
        // Opening the tutorial with this button does not count as a first play: the key stays 1
        // where it was set and absent where it was not.
        app.script(std::string(flag) + "load PlaceValue_Home\ntap HowToPlayBut\nexpect scene == PlaceValue_HowToPlay\n" +
                   "expect store PlaceValue_PlayedBefore == " + (*flag ? "1" : "none") + "\n");
    }
}

TEST(PlaceValueHome, ExitAsksFirst) {
    test::App app;
    app.script("load PlaceValue_Home\ntap Exit\nexpect active sureScreen == true\nexpect quit == false\n"
               "tap sureScreen/Yes\nexpect quit == true\n");
}

// At 20 frames a second: the script's steps come 1 s apart from 0.2 s, with one more at 2 s.
TEST(PlaceValueTutorial, PlaysItsScriptAndOpensTheQuestionOnItsOwn) {
    struct Step {
        double at;  // seconds after the tutorial starts
        const char* query;
        const char* value;
    };
    // Rows must stand in time order. Many come in pairs around a step: Panel1 is still hidden at
    // 5.1 and shown at 5.25, one 0.05 s frame after the step due at 5.2.
    const Step steps[] = {
        {1.9, "text txt", "\"\""},
        {1.9, "field animator1 Animator.bearmove", "true"},
        {2.05, "text txt", "\"Hello!\""},
        {2.05, "field animator1 Animator.bearmove", "false"},
        {5.1, "active Panel1", "false"},
        {5.25, "active Panel1", "true"},
        {5.25, "text txt", "\"Once\""},
        {8.25, "active Panel1", "false"},
        {8.25, "active Panel2", "true"},
        {8.25, "text txt", "\"Tens\""},
        {11.25, "active Panel3", "true"},
        {11.25, "text txt", "\"Hundreds\""},
        {14.25, "active Panel3", "false"},
        {14.25, "text txt", "\"\""},
        {18.25, "text txt", "\"111\""},
        {24.1, "text Total", "\"\""},
        {24.25, "text Total", "\"1\""},
        {24.25, "text Scoretxt1", "\"1\""},
        {24.25, "exists \"Honey (copy)\"", "true"},
        {25.4, "exists \"Honey (copy)\"", "false"},
        {26.25, "text Total", "\"11\""},
        {26.25, "text Scoretxt2", "\"10\""},
        {26.25, "exists \"Honey1 (copy)\"", "true"},
        {29.25, "text Total", "\"111\""},
        {29.25, "text Scoretxt3", "\"100\""},
        {29.25, "exists \"Honey2 (copy)\"", "true"},
        {30.4, "exists \"Honey2 (copy)\"", "false"},
        {33.1, "active PotFull", "false"},
        {33.25, "active PotFull", "true"},
        {33.25, "active PotEmpty", "false"},
        {33.25, "text txt", "\"Correct\""},
        {38.1, "scene", "PlaceValue_HowToPlay"},
        {38.3, "scene", "PlaceValue_Game"},
    };
    std::string s = "fps 20\nload PlaceValue_HowToPlay\n";
    double now = 0;
    for (const Step& step : steps) {
        // Turns absolute times into waits: 1.9 gives a run of 1.9 s, the next row at 1.9 adds
        // none, and 2.05 adds 0.15 s, or three frames. A row out of order would be checked too
        // late and set now back, making the next wait too long.
        if (step.at > now) s += "run " + std::to_string(step.at - now) + "\n";
        now = step.at;
        s += std::string("expect ") + step.query + " == " + step.value + "\n";
    }
    test::App app;
    app.script(s);
}

// The hand shows how to answer: it comes in a second before each drop, presses
// that place's button as the drop shows, and presses Submit as the pot fills.
// The buttons it presses take no touch of their own.
TEST(PlaceValueTutorial, AHandPressesTheButtonOfEachDropAndThenSubmit) {
    struct Press {
        double at;  // seconds after the tutorial starts, just after the step
        const char* button;
    };
    const Press presses[] = {{24.25, "once"}, {26.25, "tens"}, {29.25, "hundreds"}, {33.25, "Submit"}};
    test::App app;
    // The hand is still hidden at 23.1 s, and the taps on once and Submit must leave Total empty,
    // since the buttons answer to the script here and not to touch.
    app.script("fps 20\nload PlaceValue_HowToPlay\nrun 23.1\nexpect active hand == false\n"
               "tap once\ntap Submit\nexpect text Total == \"\"\n");
    Object* hand = find("hand");
    ASSERT_NE(hand, nullptr);
    const Vec2 tip = hand->get<PointingHand>()->tip;
    // The two taps above take a frame each, 2 x 0.05 s, so 23.1 s has become 23.2 s.
    double now = 23.2;
    for (const Press& p : presses) {
        SCOPED_TRACE(p.button);
        app.script("run " + std::to_string(p.at - now) + "\nexpect active hand == true\n");
        now = p.at;
        // The hand's position plus the offset in tip gives the point that has to meet the button's
        // centre, within 1 unit on each axis.
        Vec2 pointsAt = hand->position() + tip, centre = find(p.button)->position();
        EXPECT_NEAR(pointsAt.x, centre.x, 1);
        EXPECT_NEAR(pointsAt.y, centre.y, 1);
        EXPECT_LT(hand->localScale.x, 1.0f);  // pressing
        EXPECT_LT(find(p.button)->localScale.x, 1.0f);
    }
}

// The buttons the hand presses later stand under the three panels, never over them.
TEST(PlaceValueTutorial, NothingCoversAPanelWhileItShows) {
    test::App app;
    std::string s = "load PlaceValue_HowToPlay\n";
    double now = 0;
    // Each time falls 0.8 s after its panel opened (at 5.2, 8.2 and 11.2 s), well inside the 3 s
    // it stays up.
    for (const auto& [at, panel] : {std::pair{6.0, "Panel1"}, std::pair{9.0, "Panel2"}, std::pair{12.0, "Panel3"}}) {
        s += "run " + std::to_string(at - now) + "\nexpect active " + panel + " == true\n";
        for (const char* part : {"Picture", "Value", "Words"})
            s += std::string("expect covered ") + panel + "/" + part + " == 0\n";
        now = at;
    }
    app.script(s);
}

TEST(PlaceValueTutorial, SkipOpensTheQuestionAtAnyMoment) {
    // The waits catch the tutorial at its start, while Panel2 is up, and as the pot fills.
    for (const char* wait : {"0", "10", "33.2"}) {
        SCOPED_TRACE(wait);
        test::App app;
        app.script(std::string("load PlaceValue_HowToPlay\nrun ") + wait + "\ntap SkipBut\nexpect scene == PlaceValue_Game\n");
    }
}

TEST(PlaceValueTutorial, RunsAtNormalSpeedWhenEnteredFromTheEndedGame) {
    test::App app;
    // Three Submits without an answer end the game and leave the timescale at 0. It must be 1
    // again in the tutorial, or the script would not reach its Hello! at 2 s.
    app.script("load PlaceValue_Game\nrun 2.1\ntap Submit\nrun 2\ntap Submit\nrun 2\ntap Submit\nrun 2.1\n"
               "expect timescale == 0\ntap gameoverscreen/HowToPlayBut\nexpect scene == PlaceValue_HowToPlay\n"
               "expect timescale == 1\nrun 2.2\nexpect text txt == \"Hello!\"\n");
}

}  // namespace
}  // namespace mm
