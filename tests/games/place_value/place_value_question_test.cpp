// The place value question through its real scene, at 4 frames a second so the
// timer runs in exact quarter seconds: a question opens 2 s (8 frames) after
// the scene starts, and a tap takes two frames, its press landing in the second.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/harness.h"

namespace mm {
namespace {

// Loads the question with `num` drawn and runs until its question is open (35 s left).
std::string open(int num) { return "fps 4\nrand " + std::to_string(num) + "\nload PlaceValue_Game\nframes 8\n"; }

// Returns n tap lines for one button. With n = 0 the result is empty, so build(307) presses no
// tens button. A tap is two frames, half a second at 4 frames a second, so n presses also use up n
// / 2 seconds of the question's time.
std::string taps(const std::string& button, int n) {
    std::string lines;
    for (int i = 0; i < n; ++i) lines += "tap " + button + "\n";
    return lines;
}

// The presses that build `num` from its digits.
std::string build(int num) { return taps("hundreds", num / 100) + taps("tens", num / 10 % 10) + taps("once", num % 10); }

// Both ends of the range are fed in as the draw. 100 and 998 must be accepted and shown, and 999
// must be refused.
TEST(PlaceValueQuestion, DrawsItsNumberFrom100To998) {
    for (int num : {100, 998}) {
        test::App app;
        app.script(open(num) + "expect text Number == \"" + std::to_string(num) + "\"\nexpect active NumText == true\n");
    }
    test::App app;
    // 999 is the first value outside the half-open range, so the script has to fail with a message
    // that names the bounds. Running 2.1 s goes just past the opening at 2 s, by which time the
    // number has been drawn.
    EXPECT_NE(app.failingScript("rand 999\nload PlaceValue_Game\nrun 2.1\n").find("[100, 999)"), std::string::npos);
}

TEST(PlaceValueQuestion, TheBearWalksInForTwoSecondsAndThenStandsAsTheQuestionOpens) {
    test::App app;
    // Runs the lines, then reads the first number that `pos` prints, the x. The lines passed in
    // must print nothing themselves, or their output would be parsed in place of the position.
    auto x = [&](const std::string& lines) {
        std::istringstream at(app.script(lines + "pos animator\n"));
        float value = 0;
        at >> value;
        return value;
    };
    float first = x("fps 4\nload PlaceValue_Game\n");
    app.script("expect field animator Animation.playing == true\nexpect field animator Animator.bearmove == true\n");
    // Seven of the eight frames before the opening: 7 * 0.25 s at 2.2 units a second is 3.85 units
    // of walking.
    float walking = x("frames 7\n");
    EXPECT_NEAR(walking - first, 7 * 0.25f * 2.2f, 1e-4);
    // The eighth frame clears bearmove and shows the buttons together. The animation needs one
    // frame more to stop and leave the standing picture, hence the separate step before those two
    // checks.
    app.script("expect active ButtonCanvas == false\nframes 1\nexpect field animator Animator.bearmove == false\n"
               "expect active ButtonCanvas == true\nframes 1\nexpect field animator Animation.playing == false\n"
               "expect field animator SpriteRenderer.sprite == \"bear\"\n");
    // An empty script runs no frame, so this reads the spot where the bear stopped; two seconds
    // later it must be unchanged.
    float stood = x("");
    EXPECT_FLOAT_EQ(x("frames 8\n"), stood);
    EXPECT_GT(stood, -7.0f);  // well on screen
}

// The asked number, 500, puts no limit on the presses: nine hundreds make 900 and are still
// accepted. The limit is nine pieces a place, whatever the question.
TEST(PlaceValueQuestion, NinePressesOfAPlaceShowAndTheTenthChangesNothing) {
    struct Case {
        const char* button;
        const char* count;
        const char* stock;
        const char* nine;
    };
    for (Case c : {Case{"once", "Scoretxt1", "Ohoney", "9"}, Case{"tens", "Scoretxt2", "Thoney", "90"},
                   Case{"hundreds", "Scoretxt3", "Hhoney", "900"}}) {
        SCOPED_TRACE(c.button);
        const std::string stock = c.stock, count = c.count, nine = c.nine;
        // `plays` reports the sounds since the last look and empties the list, so the next check
        // sees just the press that follows. The first press takes stock picture 1 away and leaves
        // picture 2. The count text holds the place's worth, not its pieces: nine tens read "90".
        std::string s = open(500) + "expect text " + count + " == \"0\"\nplays\n" + taps(c.button, 1) +
                        "expect plays SoundManager == \"SoundManager drop\"\nexpect active " + stock + "1 == false\nexpect active " +
                        stock + "2 == true\n" + taps(c.button, 8) + "plays\n";
        // After nine presses the nine stock pictures are gone, so a tenth press has no piece left
        // to take. It must make no sound and leave both the count and the total alone.
        for (int k = 1; k <= 9; ++k) s += "expect active " + stock + std::to_string(k) + " == false\n";
        s += "expect text Total == \"" + nine + "\"\nexpect text " + count + " == \"" + nine + "\"\n" +
             taps(c.button, 1) + "expect plays SoundManager == \"\"\nexpect text Total == \"" + nine + "\"\nexpect text " + count +
             " == \"" + nine + "\"\n";
        test::App app;
        app.script(s);
    }
}

// A minus takes the place's last piece back out: its count, the total and its
// stock picture come back, down to nothing; presses refused above nine are forgotten.
TEST(PlaceValueQuestion, AMinusTakesThePlacesLastPieceBackOut) {
    // `step` is the worth of one piece, so the expected texts can be worked out for any place: two
    // tens left read 2 * 10 = "20".
    struct Case {
        const char* button;
        const char* back;
        const char* count;
        const char* stock;
        int step;
    };
    for (Case c : {Case{"once", "onceBack", "Scoretxt1", "Ohoney", 1}, Case{"tens", "tensBack", "Scoretxt2", "Thoney", 10},
                   Case{"hundreds", "hundredsBack", "Scoretxt3", "Hhoney", 100}}) {
        SCOPED_TRACE(c.button);
        const std::string count = c.count, stock = c.stock, two = std::to_string(2 * c.step);
        test::App app;
        // Three presses and one minus leave two pieces: picture 3 is back and picture 2 still
        // gone. Two more minuses reach zero, and a further one is silent and does not go below it.
        // Then eleven presses stop at nine, so one minus gives eight, "80" for tens, and one press
        // gives nine again. If the two refused presses had been counted, that minus would not have
        // come down to eight.
        app.script(open(500) + taps(c.button, 3) + "plays\ntap " + c.back + "\nexpect plays == \"SoundManager drop\"\n" +
                   "expect text " + count + " == \"" + two + "\"\nexpect text Total == \"" + two + "\"\n" +
                   "expect active " + stock + "3 == true\nexpect active " + stock + "2 == false\n" + taps(c.back, 2) +
                   "expect text " + count + " == \"0\"\nexpect text Total == \"0\"\nexpect active " + stock +
                   "1 == true\nplays\n" + taps(c.back, 1) + "expect plays == \"\"\nexpect text " + count +
                   " == \"0\"\nexpect text Total == \"0\"\n" + taps(c.button, 11) + taps(c.back, 1) + "expect text " +
                   count + " == \"" + std::to_string(8 * c.step) + "\"\nexpect active " + stock +
                   "9 == true\nexpect active " + stock + "8 == false\n" + taps(c.button, 1) + "expect text " + count +
                   " == \"" + std::to_string(9 * c.step) + "\"\n");
    }
}

// Six hundreds make 600, the minus brings back 500, and build(59) adds five tens and nine ones:
// 559. An overshoot that has been taken back must cost no life.
TEST(PlaceValueQuestion, OneTooManyTakenBackStillEndsInARightAnswer) {
    test::App app;
    app.script(open(559) + taps("hundreds", 6) + "expect text Total == \"600\"\ntap hundredsBack\n" + build(59) +
               "expect text Total == \"559\"\ntap Submit\nexpect text Number == \"Correct\"\n"
               "expect field GameController GameController.lives == 3\n");
}

// After a wrong answer or a time-out the pot shows the asked number built until the next question.
TEST(PlaceValueQuestion, AMissShowsTheAskedNumberBuiltUntilTheNextQuestion) {
    // Two ways to miss 307: submitting 101, or letting 140 frames of 0.25 s use up the 35 s. Both
    // must show the same built number and differ just in the word.
    struct Case {
        const char* miss;
        const char* word;
    };
    for (Case c : {Case{"tap hundreds\ntap once\ntap Submit\n", "Wrong"}, Case{"frames 140\n", "Time's Up"}}) {
        SCOPED_TRACE(c.word);
        test::App app;
        // Built as 307, the hundreds have used pictures 1 to 3, the tens none and the ones 1 to 7,
        // so the first picture left is 4, 1 and 8. The two minus taps take four of the eight
        // frames before the next question, and frames 3 and 1 take the rest. The new draw, 222,
        // has to be queued before that last frame.
        app.script(open(307) + c.miss + "expect text Number == \"" + c.word + "\"\n"
                                                                              "expect text Scoretxt3 == \"300\"\nexpect text Scoretxt2 == \"0\"\nexpect text Scoretxt1 == \"7\"\n"
                                                                              "expect text Total == \"307\"\nexpect active Hhoney3 == false\nexpect active Hhoney4 == true\n"
                                                                              "expect active Thoney1 == true\nexpect active Ohoney7 == false\nexpect active Ohoney8 == true\n"
                                                                              "plays\ntap onceBack\ntap hundredsBack\nexpect plays == \"\"\nexpect text Total == \"307\"\n"
                                                                              "rand 222\nframes 3\nexpect text Total == \"307\"\nframes 1\nexpect text Number == \"222\"\n"
                                                                              "expect text Total == \"\"\nexpect text Scoretxt3 == \"0\"\nexpect active Hhoney1 == true\n"
                                                                              "expect active Ohoney1 == true\n");
    }
}

// A drop shows at its place's spot and falls from there into the pot.
TEST(PlaceValueQuestion, APressShowsItsDropAtItsSpotForOneSecond) {
    // x and y are the spot where the drop starts. It falls straight down, so x must match exactly
    // while y may already be a little lower.
    struct Case {
        const char* button;
        const char* drop;
        float x, y;
    };
    for (Case c : {Case{"once", "Honey (copy)", 2.9f, -1}, Case{"tens", "Honey1 (copy)", 0.9f, 1.5f},
                   Case{"hundreds", "Honey2 (copy)", -1.1f, -1.3f}}) {
        SCOPED_TRACE(c.button);
        test::App app;
        std::istringstream at(app.script(open(500) + "tap " + c.button + "\npos \"" + c.drop + "\"\n"));
        float x = 0, y = 0;
        at >> x >> y;
        EXPECT_FLOAT_EQ(x, c.x);
        EXPECT_LE(y, c.y);
        EXPECT_GT(y, c.y - 0.5f);  // a quarter second of falling at most
        // Three frames after the press the drop is 0.75 s old and still there; after five it is
        // 1.25 s old and gone. The frame at exactly one second is not checked.
        app.script("frames 3\nexpect exists \"" + std::string(c.drop) + "\" == true\nframes 2\nexpect exists \"" +
                   c.drop + "\" == false\n");
    }
}

TEST(PlaceValueQuestion, ARightAnswerEarnsTheTimePointsOfTheMomentItIsGiven) {
    struct Case {
        int framesBeforeSubmit;  // after the one press that builds 100
        const char* left;        // seconds left when Submit lands
        int points;
    };
    // The press frame itself is not yet taken off the clock, so the time left is 35 -
    // (framesBeforeSubmit + 3) / 4: two frames for the hundreds tap and one for the first half of
    // the Submit tap. 17 gives 35 - 20 / 4 = 30. The pairs 36, 37 and 76, 77 stand one frame apart
    // around the limits: more than 25 s earns 3, more than 15 s earns 2, the rest 1.
    const Case cases[] = {{17, "30", 3}, {36, "25.25", 3}, {37, "25", 2}, {76, "15.25", 2}, {77, "15", 1}, {133, "1", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        // A new app for each case, because the high score only rises: a 3 kept from an earlier
        // case would hide the 2 or 1 expected in the store.
        test::App app;
        // `plays` drops the sound of the hundreds press before Submit. The doubled backslash keeps
        // the two expected sounds on one script line.
        app.script(open(100) + "tap hundreds\nframes " + std::to_string(c.framesBeforeSubmit) +
                   "\nplays\ntap Submit\nexpect field GameController GameController.TimeLeft == " + c.left +
                   "\nexpect text MainScore == \"" + std::to_string(c.points) +
                   "\"\nexpect text Number == \"Correct\"\nexpect active NumText == false\n"
                   "expect active PotFull == true\nexpect active PotEmpty == false\nexpect plays == \"SoundManager applause\\nVoice well_done\"\n"
                   "expect store PlaceValue_HighScore == " +
                   std::to_string(c.points) + "\n");
    }
}

TEST(PlaceValueQuestion, AWrongAnswerCostsALifeAndTheNextQuestionOpensTwoSecondsLater) {
    test::App app;
    // 344 is one short of 345, yet Total reads 345 afterwards, because the pot then shows the
    // answer. The two ignored taps take four frames, and frames 3 and 1 complete the two seconds.
    // Building 222 and submitting leaves 31.75 s, so the second question earns 3.
    app.script(open(345) + build(344) + "plays\ntap Submit\n"
                                        "expect text Number == \"Wrong\"\nexpect active NumText == false\n"
                                        "expect plays == \"SoundManager wrong\\nVoice say_try_again\"\n"
                                        "expect field GameController GameController.lives == 2\nexpect active life3 == false\n"
                                        "expect active life2 == true\nexpect text MainScore == \"0\"\n"
                                        // Presses and Submit between questions change nothing.
                                        "tap once\ntap Submit\nexpect plays == \"\"\nexpect text Total == \"345\"\n"
                                        "expect field GameController GameController.lives == 2\n"
                                        "rand 222\nframes 3\nexpect text Number == \"Wrong\"\nframes 1\nexpect text Number == \"222\"\n"
                                        "expect text Total == \"\"\nexpect text Scoretxt3 == \"0\"\nexpect active Hhoney1 == true\n"
                                        "expect field GameController GameController.TimeLeft == 35\n" +
               build(222) + "tap Submit\nexpect text MainScore == \"3\"\n");
}

TEST(PlaceValueQuestion, TheBarAndThePointsStayFrozenUntilTheNextQuestion) {
    test::App app;
    // 49 frames are counted before the Submit press: 35 - 12.25 = 22.75 s left, and 22.75 / 35 =
    // 0.65. The eighth frame opens the next question but still shows the old bar and points. They
    // change with the first frame counted down, at 34.75 / 35, about 0.993.
    app.script(open(100) + "frames 46\ntap hundreds\ntap Submit\nexpect text MainScore == \"2\"\n"
                           "expect fill TimerBar == 0.65\nexpect text timepoint == \"+2\"\nframes 8\n"
                           "expect fill TimerBar == 0.65\nexpect text timepoint == \"+2\"\nframes 1\n"
                           "expect fill TimerBar ~ 0.993 0.001\nexpect text timepoint == \"+3\"\n");
}

TEST(PlaceValueQuestion, ATimeOutPlaysWrongOnceAndCostsOneLife) {
    test::App app;
    // After 139 frames a quarter second is left and the number still stands; the 140th brings the
    // time-out. The five frames, the ignored Submit and the last frame add up to the eight before
    // the next question, so a second penalty in that wait would be seen.
    app.script(open(345) + "frames 139\nplays\nexpect text Number == \"345\"\nframes 1\n"
                           "expect text Number == \"Time's Up\"\nexpect active NumText == false\n"
                           "expect plays == \"SoundManager wrong\\nVoice say_time_up\"\n"
                           "expect field GameController GameController.lives == 2\nframes 5\nexpect plays == \"\"\n"
                           "expect field GameController GameController.lives == 2\ntap Submit\nexpect plays == \"\"\n"
                           "expect field GameController GameController.lives == 2\nrand 500\nframes 1\n"
                           "expect text Number == \"500\"\n");
}

TEST(PlaceValueQuestion, TheLastLifeEndsTheGameWithTheScoreAndTheHighScore) {
    test::App app;
    // The first question earns 3, then three Submits on an empty pot take the three lives. The
    // stored 7 is set before the scene loads and must outlast the lower score. With the time scale
    // at 0, five more seconds open no new question, and RestartLevel has to bring the scale back
    // to 1.
    app.script("set PlaceValue_HighScore 7\n" + open(100) + "tap hundreds\ntap Submit\n" +  // +3
               "rand 100\nframes 8\ntap Submit\nrand 100\nframes 8\ntap Submit\nrand 100\nframes 8\n" + "expect active gameoverscreen == false\ntap Submit\n"
                                                                                                        "expect field GameController GameController.lives == 0\n"
                                                                                                        // The last answer is shown for its moment too, then the game is over.
                                                                                                        "frames 7\nexpect active gameoverscreen == false\nexpect text Total == \"100\"\n"
                                                                                                        "frames 1\nexpect active gameoverscreen == true\nexpect timescale == 0\n"
                                                                                                        "expect text GameOverScore == \"Score:3\"\nexpect text HighScore == \"HighScore:7\"\n"
                                                                                                        "expect active ui == false\nexpect active ButtonCanvas == false\nexpect active life1 == false\n"
                                                                                                        "run 5\nexpect text Number == \"Wrong\"\nexpect store PlaceValue_HighScore == 7\n"
                                                                                                        "tap gameoverscreen/RestartLevel\nexpect scene == PlaceValue_Game\nexpect timescale == 1\n"
                                                                                                        "expect field GameController GameController.lives == 3\nexpect text MainScore == \"0\"\n");
}

TEST(PlaceValueQuestion, TheHighScoreOnlyRisesAndIsStoredAtTheRightAnswer) {
    test::App app;
    // The store is compared with the running score, not with one answer's points: 3 stays below 4,
    // then 3 + 3 = 6 is written at once, without waiting for the game over.
    app.script("set PlaceValue_HighScore 4\n" + open(100) + "tap hundreds\ntap Submit\n"
                                                            "expect store PlaceValue_HighScore == 4\nrand 100\nframes 8\ntap hundreds\ntap Submit\n"
                                                            "expect store PlaceValue_HighScore == 6\nexpect field GameController GameController.Highsc == 6\n");
}

TEST(PlaceValueQuestion, ResumingAfterAnAnswerShowsTheControlsThatDoNothingYet) {
    test::App app;
    // The pause falls within the two seconds after a wrong answer. Those seconds stand still at
    // time scale 0, so five seconds later the word is still "Wrong". The taps after Submit take
    // fewer than eight frames of play, so the tap on the ones button still comes before the next
    // question.
    app.script(open(345) + "tap Submit\ntap PauseGame\nexpect active PauseScreen == true\nexpect timescale == 0\n"
                           "expect active ButtonCanvas == false\nexpect active ui == false\nrun 5\nexpect text Number == \"Wrong\"\n"
                           "tap PauseScreen/Resume\nexpect timescale == 1\nexpect active ButtonCanvas == true\nexpect active ui == true\n"
                           "plays\ntap once\nexpect plays == \"\"\nexpect text Scoretxt1 == \"5\"\n");  // 345's ones, shown
}

TEST(PlaceValueQuestion, TheBackKeyPausesAndResumesButNotOverTheGameOver) {
    test::App app;
    // The later questions need no queued draw: the smallest number is 100, so Submit on an empty
    // pot is wrong whatever comes. The last eight frames let the game over screen open before the
    // key is pressed.
    app.script(open(345) + "key escape\nexpect active PauseScreen == true\nexpect timescale == 0\nkey escape\n"
                           "expect active PauseScreen == false\nexpect timescale == 1\nexpect active ButtonCanvas == true\n"
                           "tap Submit\nframes 8\ntap Submit\nframes 8\ntap Submit\nframes 8\nkey escape\n"
                           "expect active PauseScreen == false\nexpect active gameoverscreen == true\n");
}

TEST(PlaceValueQuestion, ItsButtonsLeadHomeAndToTheTutorialFromAnyState) {
    struct Case {
        const char* steps;
        const char* scene;
    };
    // The scene is left from the pause screen and from the game over screen, both of which hold
    // the time scale at 0, so their buttons must work while play stands still.
    const Case cases[] = {
        {"tap PauseGame\ntap PauseScreen/MainMenu\n", "PlaceValue_Home"},
        {"tap Submit\nframes 8\ntap Submit\nframes 8\ntap Submit\nframes 8\ntap gameoverscreen/HomeButton\n",
         "PlaceValue_Home"},
        {"tap Submit\nframes 8\ntap Submit\nframes 8\ntap Submit\nframes 8\ntap gameoverscreen/HowToPlayBut\n",
         "PlaceValue_HowToPlay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        test::App app;
        // Exactly one Music after the change of scene: the check fails if it is missing and also
        // if the new scene has added a second.
        app.script(open(345) + c.steps + "expect scene == " + c.scene + "\nexpect count Music == 1\n");
    }
}

}  // namespace
}  // namespace mm
