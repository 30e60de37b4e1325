// The length home screen and the self-running instructions, through their real scenes.
#include <gtest/gtest.h>

#include <string>

#include "games/common/pointing_hand.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

// The stored 7 points and single life must be overwritten by loading the home screen alone, before
// Play is tapped. The flag is set to 1 so that Play leads straight to the question, where the
// score text and life2 show that the game starts from the reset values.
TEST(LengthHome, OpeningItStartsAFreshGame) {
    test::App app;
    app.script("set Length2_score 7\nset Length2_lives 1\nload Length2_Home\nexpect store Length2_score == 0\n"
               "expect store Length2_lives == 3\nexpect timescale == 1\n"
               "set Length2_PlayedBefore 1\ntap Play\nrun 0.1\nexpect scene == Length2_Game\n"
               "expect text Score == \"0\"\nexpect active life2 == true\n");
}

TEST(LengthHome, OnlyAStoredOneSkipsTheInstructionsAndPlayStoresIt) {
    struct Case {
        const char* flag;  // what is stored before, or empty for a fresh install
        const char* scene;
    };
    // The "2" row shows that the flag is compared with 1 and not just tested for being set or
    // non-zero. After Play the store must hold 1 in each row, so "0" and "2" are overwritten.
    const Case cases[] = {{"", "Length2_HowToPlay"}, {"0", "Length2_HowToPlay"}, {"2", "Length2_HowToPlay"}, {"1", "Length2_Game"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        test::App app;
        // An empty flag adds no set line at all, which leaves the key absent rather than stored
        // with some value.
        std::string set = *c.flag ? std::string("set Length2_PlayedBefore ") + c.flag + "\n" : "";
        app.script(set + "load Length2_Home\ntap Play\nrun 0.1\nexpect scene == " + c.scene +
                   "\nexpect store Length2_PlayedBefore == 1\n");
    }
}

// The second Play succeeds because the first one stored the flag; nothing in the script sets it.
// Music is counted after each change of scene, since a scene that brought its own copy would raise
// the count to 2.
TEST(LengthHome, TheFirstPlayGoesThroughTheInstructionsAndLaterOnesStraightToTheQuestion) {
    test::App app;
    app.script("load TopicsScreen\ntap Length2_Home\nrun 0.1\nexpect scene == Length2_Home\nexpect count Music == 1\n"
               "tap Play\nrun 0.1\nexpect scene == Length2_HowToPlay\nexpect count Music == 1\n"
               "load Length2_Home\ntap Play\nrun 0.1\nexpect scene == Length2_Game\nexpect count Music == 1\n");
}

// Unlike Play, this button must not write the flag: an absent key still reads as none afterwards,
// and a stored 1 stays 1.
TEST(LengthHome, HowToPlayAlwaysOpensTheInstructionsAndLeavesTheFlag) {
    for (const char* flag : {"", "set Length2_PlayedBefore 1\n"}) {
        SCOPED_TRACE(flag);
        test::App app;
        app.script(std::string(flag) + "load Length2_Home\ntap HowToPlay\nrun 0.1\nexpect scene == Length2_HowToPlay\n" +
                   "expect store Length2_PlayedBefore == " + (*flag ? "1" : "none") + "\n");
    }
}

// The two queued draws, 4 and 7, are the digits that must be typed before the website opens, so
// the url stays none until Enter. Exit likewise only shows sureScreen, and quit turns true at its
// Yes.
TEST(LengthHome, ExitAsksFirstAndTheGlobeOpensTheWebsite) {
    test::App app;
    app.script("load Length2_Home\nrand 4 7\ntap OpenWeb\nexpect url == none\ntap Digit4\ntap Digit7\ntap Enter\n"
               "expect url != none\nframes 1\nexpect scene == Length2_Home\n"
               "tap Exit\nexpect active sureScreen == true\nexpect quit == false\n"
               "tap sureScreen/Yes\nexpect quit == true\n");
}

// At 20 frames a second the steps fall on frames.
TEST(LengthHowToPlay, TheObjectWaitsASecondGlidesAtSevenUnitsASecondAndTheQuestionOpensAtFive) {
    test::App app;
    // The runs add up to 0.9, 1.1 and 1.2 s, so the start at 1 s is bracketed and the object is
    // already gliding when its position is first read.
    app.script("fps 20\nload Length2_HowToPlay\nexpect pos obj == \"-3.3 0\"\nrun 0.9\n"
               "expect pos obj == \"-3.3 0\"\nexpect field Length2_PlayController Length2_PlayController.objMove == false\n"
               "run 0.2\nexpect field Length2_PlayController Length2_PlayController.objMove == true\nrun 0.1\n");
    Object* obj = find("obj");
    Vec2 before = obj->position();
    app.script("run 0.1\n");
    Vec2 after = obj->position();
    // A tenth of a second at 7 units a second is 0.7 units.
    EXPECT_NEAR((after - before).length(), 0.7f, 1e-4f);
    Vec2 toEnd = Vec2{-6.34f, -2.57f} - before;
    // The cross product of the step and the way to the end point is zero when both lie on one
    // line.
    EXPECT_NEAR((after - before).x * toEnd.y - (after - before).y * toEnd.x, 0, 1e-4f);  // straight at the end point
    // The whole way is about 3.98 units, or 0.57 s, so the object has arrived by 2.3 s. The last
    // two runs reach 4.8 and 5.1 s, on either side of the change of scene at 5 s.
    app.script("run 1\nexpect pos obj == \"-6.34 -2.57\"\nrun 2.5\nexpect scene == Length2_HowToPlay\n"
               "run 0.3\nexpect scene == Length2_Game\n");
}

// Once the object lies on the strip a hand presses the right answer, 2 hand
// spans, at 3 s; at 4 s "Correct" shows in place of the answers. The answers
// take no touch of their own.
TEST(LengthHowToPlay, AHandPressesTheRightAnswerAndCorrectShows) {
    test::App app;
    app.script("fps 20\nload Length2_HowToPlay\nexpect text button2text == \"2 Handspan\"\n"
               "run 1.95\nexpect active hand == false\ntap Button1\nexpect text Result == \"\"\nrun 1.05\n"
               "expect active hand == true\n");
    Object* hand = find("hand");
    // The tip is an offset from the hand's own position, so the sum is the point the finger
    // touches. That point, not the middle of the hand, has to lie on the button.
    Vec2 pointsAt = hand->position() + hand->get<PointingHand>()->tip, centre = find("Button2")->position();
    EXPECT_NEAR(pointsAt.x, centre.x, 1);
    EXPECT_NEAR(pointsAt.y, centre.y, 1);
    EXPECT_LT(hand->localScale.x, 1.0f);  // pressing
    app.script("expect active OptionPanel == true\nrun 1\nexpect active OptionPanel == false\n"
               "expect text Result == \"Correct\"\nexpect active hand == false\nexpect scene == Length2_HowToPlay\n");
}

TEST(LengthHowToPlay, SkipOpensTheQuestionAtOnceAndItRunsEvenWhenEnteredPaused) {
    test::App app;
    // The paused game leaves timescale at 0, and the instructions must set it back to 1
    // themselves, as their steps are timed.
    app.script("rand 0 4 6 1\nload Length2_Game\ntap PauseGame\nexpect timescale == 0\nload Length2_HowToPlay\n"
               "expect timescale == 1\ntap SkipButton\nrun 0.1\nexpect scene == Length2_Game\n");
}

}  // namespace
}  // namespace mm
