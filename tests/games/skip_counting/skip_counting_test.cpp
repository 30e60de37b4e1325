// The skip-counting game played through its scene: the questions and their
// texts, the leaf timer's points, steps, targets and misses with the snake's
// hunt, the life bar and game over, and pausing.
#include <gtest/gtest.h>

#include <cmath>

#include "games/skip_counting/leaf.h"
#include "games/skip_counting/sounds.h"
#include "platform/random.h"
#include "tests/games/skip_counting/skip_counting_game.h"

namespace mm {
namespace {

using Game = test::SkipGame;
using test::kFrog;

TEST(SkipCountingQuestions, JumpsGrowFromTwoToNineThenAreDrawnAndTheTextNamesStartTargetAndJump) {
    Game g;
    const int targets[] = {10, 15, 20, 25, 30, 35, 40, 45};
    for (int k = 0; k < 8; ++k) {
        if (k == 0)
            g.play(targets[k]);
        else
            g.run("rand " + std::to_string(targets[k]) + "\n"), g.cs->RandomTargetPosition();
        int j = k + 2;
        EXPECT_EQ(g.cs->jumpvalue, j);
        EXPECT_EQ(TouchScript::value, targets[k] - 5 * j);
        EXPECT_EQ(g.run("text snakeText\n"), "\"Start from: " + std::to_string(targets[k] - 4 * j) + " Reach " +
                                                 std::to_string(targets[k]) + " in jumps of " + std::to_string(j) +
                                                 "\"\n");
    }
    // From the ninth on the jump is drawn from 2 to 9, repeats allowed, then its target.
    for (int j : {9, 2, 2}) {
        g.run("rand " + std::to_string(j) + " " + std::to_string(5 * j) + "\n");
        g.cs->RandomTargetPosition();
        EXPECT_EQ(g.cs->jumpvalue, j);
        EXPECT_EQ(g.cs->randomstartflag, 1);
    }
}

TEST(SkipCountingQuestions, EachJumpDrawsItsTargetFromItsOwnRange) {
    const int upper[] = {0, 0, 100, 99, 100, 100, 96, 98, 96, 99};  // T is drawn from [5j, upper)
    for (int j = 2; j <= 9; ++j) {
        SCOPED_TRACE(j);
        Game g(j);
        struct Draw {
            int target;
            bool fits;
        };
        for (Draw d : {Draw{5 * j, true}, Draw{upper[j] - 1, true}, Draw{5 * j - 1, false}, Draw{upper[j], false}}) {
            g.cs->jumpvalue = j - 1;
            random::queue(d.target);
            g.cs->RandomTargetPosition();
            EXPECT_EQ(g.app.engine().takeScriptErrors().empty(), d.fits) << d.target;
            if (d.fits) {
                EXPECT_EQ(g.cs->currTargetPos, d.target);
            }
            EXPECT_GE(g.cs->currTargetPos - 4 * j, j);
            EXPECT_LE(g.cs->currTargetPos, 99);
        }
    }
}

TEST(SkipCountingQuestions, FiveRightLeavesEarnTwentyFiveAndTheNextQuestionComesAtOnceWithTheFrogBackAtTheStart) {
    Game g(4);
    g.play(30);
    EXPECT_EQ(g.run("text snakeText\n"), "\"Start from: 14 Reach 30 in jumps of 4\"\n");
    std::string start = g.run("pos " + kFrog + "\n");
    for (int leaf : {14, 18, 22, 26}) g.run("tap " + std::to_string(leaf) + "\nrun 1.6\n");
    EXPECT_EQ(g.score(), 20);
    EXPECT_EQ(g.run("rand 60\ntap 30\ntext snakeText\ntext Scoretext\n"),
              "\"Start from: 40 Reach 60 in jumps of 5\"\n\"25\"\n");
    g.run("run 1.9\n");
    EXPECT_NE(g.run("pos " + kFrog + "\n"), start) << "the frog still sits on the target";
    EXPECT_EQ(TouchScript::value, 35) << "the count is the new question's as soon as its task shows";
    g.run("run 0.2\n");
    EXPECT_EQ(g.run("pos " + kFrog + "\n"), start);
    EXPECT_EQ(TouchScript::value, 35);
}

TEST(SkipCountingTimer, TheTimeLeftAtTheTouchGivesItsPoints) {
    struct Case {
        double waited;  // seconds after Play
        int points;
    };
    for (Case c : {Case{0.5, 5}, Case{2.5, 4}, Case{4.8, 3}, Case{6.5, 2}, Case{8.5, 1}, Case{9.3, 0}}) {
        SCOPED_TRACE(c.waited);
        Game g;
        g.play(20);  // start 12, jump 2
        g.run("run " + std::to_string(c.waited) + "\ntap 12\n");
        EXPECT_EQ(g.score(), c.points);
        EXPECT_EQ(g.run("text Scoretext\n"), "\"" + std::to_string(c.points) + "\"\n");
        EXPECT_EQ(g.lost(), c.waited > 9 ? 1 : 0);
    }
}

TEST(SkipCountingTimer, UntouchedTheTimerTakesOneLifeBelowOneSecondAndStartsAgainFromTenAtZero) {
    Game g;
    g.play(20);
    g.run("run 8.95\n");
    EXPECT_EQ(g.lost(), 0);
    g.run("run 0.1\n");
    EXPECT_EQ(g.lost(), 1);
    g.run("run 0.5\n");
    EXPECT_NEAR(ScoreManagerfrogGame::sm->lifeBarImage->fillAmount, 2.0f / 3, 1e-4);
    g.run("run 0.5\n");  // past zero: back to 10, no second loss
    EXPECT_GT(g.cs->TimeLeft, 9.5f);
    EXPECT_EQ(g.lost(), 1);
    g.run("run 9.5\n");
    EXPECT_EQ(g.lost(), 2);
}

TEST(SkipCountingLeaves, TheFrogLeapsForTheSecondOfItsJumpAndTheSnakeTalksForThreeSecondsOfEachTask) {
    Game g;
    g.play(20);
    const std::string frog = "field " + kFrog + " Image.sprite\n", snake = "field snake Animation.playing\nfield snake Image.sprite\n";
    EXPECT_EQ(g.run(frog + "run 2.9\n" + snake + "run 0.2\n" + snake), "\"frog\"\ntrue\n\"snake_talk\"\nfalse\n\"snake\"\n");
    EXPECT_EQ(g.run("tap 12\nrun 0.5\n" + frog + "run 0.6\n" + frog), "\"frog_jump\"\n\"frog\"\n");
}

TEST(SkipCountingLeaves, TouchesAreOffUntilTheLeafAnimationEnds) {
    Game g;
    g.play(20);
    g.run("tap 12\nrun 1.3\ntap 14\n");
    EXPECT_EQ(TouchScript::value, 12) << "the second touch came while touch was off";
    EXPECT_EQ(g.run("plays\n").find("well_done"), std::string::npos);
    g.run("run 0.3\ntap 14\n");
    EXPECT_EQ(TouchScript::value, 14);
}

// Once the next task shows, its start leaf is the right first touch: the frog
// hops there from the old target, and no fresh frog comes to undo it.
TEST(SkipCountingLeaves, RightAfterATargetTheNewStartLeafIsTheRightFirstTouch) {
    Game g(4);
    g.play(30);
    for (int leaf : {14, 18, 22, 26}) g.run("tap " + std::to_string(leaf) + "\nrun 1.6\n");
    g.run("rand 60\ntap 30\nrun 1.6\ntap 40\n");  // Start from: 40 Reach 60 in jumps of 5
    EXPECT_EQ(g.lost(), 0);
    EXPECT_EQ(g.score(), 30);
    g.run("run 1.6\n");
    EXPECT_EQ(g.run("pos " + kFrog + "\n"), g.run("pos 40\n"));
    g.run("tap 45\n");
    EXPECT_EQ(TouchScript::value, 45);
    EXPECT_EQ(g.lost(), 0);
}

// A small child's double tap is one touch: a tap on the leaf the frog has just
// reached, or is hopping back to, does nothing at all; a leaf the frog is not on
// is judged as ever.
TEST(SkipCountingLeaves, ATapOnTheLeafOfTheFrogDoesNothing) {
    const std::string steps = "tap 12\nrun 1.6\ntap 14\nrun 1.6\ntap 16\nrun 1.6\ntap 18\nrun 1.6\nrand 30\ntap 20\n";
    struct Case {
        const char* name;
        std::string before;  // after Play on "Start from: 12 Reach 20 in jumps of 2"
        const char* leaf;
        bool miss;
    };
    for (const Case& c : {Case{"just reached by a step", "tap 12\nrun 1.6\n", "12", false},
                          Case{"just reached by the target", steps + "run 1.6\n", "20", false},
                          Case{"hopped back to after a miss", "tap 12\nrun 1.6\ntap 14\nrun 1.6\ntap 77\nrun 6.7\n", "14", false},
                          Case{"the old target once the fresh frog is back", steps + "run 2.1\n", "20", true}}) {
        SCOPED_TRACE(c.name);
        Game g;
        g.play(20);
        g.run(c.before + "plays\n");
        int lost = g.lost(), value = TouchScript::value;
        EXPECT_EQ(g.run("tap " + std::string(c.leaf) + "\nplays\n").find("croak") == std::string::npos, !c.miss);
        EXPECT_EQ(g.lost(), lost + (c.miss ? 1 : 0));
        EXPECT_EQ(TouchScript::value, value);
        EXPECT_EQ(g.cs->changetimerflag, !c.miss);
    }
}

// The hunt after a miss, at its times after the touch.
TEST(SkipCountingSnake, AMissSinksTheLeafTheSnakeEatsTheFrogGrowsAndGoesHomeAndAFreshFrogComes) {
    Game g;
    g.play(20);  // start 12
    std::string start = g.run("pos " + kFrog + "\n");
    g.run("tap 50\n");
    EXPECT_EQ(g.lost(), 1);
    std::string frozen = g.run("pos snake\n");
    EXPECT_EQ(g.run("run 1\npos snake\n"), frozen) << "the snake circles on during the hunt";
    g.run("run 0.9\n");  // 1.9 s
    EXPECT_TRUE(g.cs->isAnsweredWrongly);
    EXPECT_EQ(g.run("scale 50\nexists \"vortexParticle (copy)\"\n"), "0 0\ntrue\n");
    g.run("plays\nrun 1.65\n");  // 3.55 s: eaten
    EXPECT_EQ(g.run("active " + kFrog + "\n"), "false\n");
    std::string heard = g.run("plays\n");  // the snake's own sounds; the voice may still say the task
    EXPECT_NE(heard.find("SoundManagerfrog hiss\n"), std::string::npos) << heard;
    EXPECT_EQ(heard.find("SoundManagerfrog hiss\n"), heard.find("SoundManagerfrog")) << heard;
    g.run("run 0.7\n");
    EXPECT_EQ(g.run("scale snake\n"), "1.3 1.3\n");
    g.run("run 1.27\n");  // 5.52 s: home, a new frog at the start; a first touch, so the frog stays
    Vec2 away = ControllerScript1::cs->snake->position() - g.cs->initPosition;
    EXPECT_LT(away.length(), 3);
    EXPECT_EQ(g.run("pos " + kFrog + "\n"), start);
    EXPECT_TRUE(g.cs->changetimerflag);
    EXPECT_FALSE(g.cs->isAnsweredWrongly);
    g.run("run 2\n");
    EXPECT_EQ(g.run("pos " + kFrog + "\nscale 50\n"), start + "1 1\n") << "the sunk leaf is back";
    EXPECT_EQ(TouchScript::value, 10) << "a miss leaves the count alone";
}

// One mistake costs one heart: while the snake hunts, no other leaf counts, also
// when the miss came just after a target, when the next task's fresh frog was due.
TEST(SkipCountingSnake, WhileTheSnakeHuntsNoTouchCounts) {
    struct Case {
        const char* name;
        std::string before;   // after Play on "Start from: 12 Reach 20 in jumps of 2"
        const char* lastTap;  // seconds from the second tap to one just before the hunt ends
    };
    for (const Case& c : {Case{"after a step", "tap 12\nrun 1.6\n", "4.3"},
                          Case{"just after a target",
                               "tap 12\nrun 1.6\ntap 14\nrun 1.6\ntap 16\nrun 1.6\ntap 18\nrun 1.6\nrand 30\ntap 20\nrun 1.6\n",
                               "3.3"}}) {
        SCOPED_TRACE(c.name);
        Game g;
        g.play(20);
        g.run(c.before + "tap 77\n");
        ASSERT_EQ(g.lost(), 1);
        // 0.5 s after the miss, 2.1 s (the fresh frog's time after a target), and just before the hunt ends
        g.run("run 0.5\ntap 60\nrun 1.6\ntap 60\nrun " + std::string(c.lastTap) + "\ntap 60\n");
        EXPECT_EQ(g.lost(), 1);
        g.run("run 3\n");
        EXPECT_TRUE(g.cs->changetimerflag) << "the hunt is over";
        EXPECT_EQ(g.run("scale snake\n"), "1.3 1.3\n") << "one frog eaten";
        g.run("tap 60\n");
        EXPECT_EQ(g.lost(), 2) << "after the hunt a miss counts again";
    }
}

TEST(SkipCountingSnake, ComesHomeTurningTheShortWayToItsHomeHeading) {
    Game g;
    g.run("run 25\n");  // the snake has gone round more than once before Play
    g.play(20);
    g.run("tap 50\nrun 5.5\n");
    Object& snake = *g.cs->snake;
    float last = snake.rotation(), turned = 0;
    for (int frame = 0; frame < 31; ++frame) {
        g.run("frames 1\n");
        turned += std::fabs(std::remainder(snake.rotation() - last, 360.0f));
        last = snake.rotation();
    }
    EXPECT_LE(turned, 181);
    EXPECT_NEAR(std::remainder(snake.rotation() - g.cs->initRotation, 360.0f), 0, 1) << "home heading, then on round";
}

TEST(SkipCountingSnake, AfterAMissTheNewFrogJumpsBackToTheLastRightLeafAndTheSplashIsAtTheMissedOne) {
    Game g;
    g.play(20);
    g.run("tap 12\nrun 1.6\ntap 14\nrun 1.6\ntap 77\nrun 5.6\n");
    EXPECT_FALSE(g.cs->changetimerflag);
    g.run("plays\nrun 1\n");  // 6.6 s: the jump back starts
    EXPECT_TRUE(g.cs->changetimerflag);
    g.run("run 1.05\n");
    EXPECT_EQ(g.run("pos " + kFrog + "\n"), g.run("pos 14\n"));
    EXPECT_EQ(g.run("pos \"splashParticle (copy)\"\n"), g.run("pos 77\n"));
    g.run("tap 16\n");
    EXPECT_EQ(TouchScript::value, 16);
}

TEST(SkipCountingSnake, TwoMissesFirstSendTheFrogToTheFirstLeafOfThePath) {
    Game g;
    g.play(20);
    g.run("tap 50\nrun 5.6\ntap 60\nrun 7.7\n");
    EXPECT_EQ(g.run("pos " + kFrog + "\n"), g.run("pos 1\n"));
    g.run("tap 12\n");
    EXPECT_EQ(TouchScript::value, 12) << "the next right leaf is still the start";
}

TEST(SkipCountingGameOver, TheThirdLossEndsTheGameAndNothingMovesOrTakesTouchesAfter) {
    Game g;
    g.play(20);
    g.run("tap 50\nrun 5.6\ntap 60\nrun 7\n");  // two misses
    g.run("run 9.2\n");                         // and a time-out
    EXPECT_EQ(g.lost(), 3);
    EXPECT_TRUE(g.cs->isGameOver);
    EXPECT_EQ(g.run("run 0.6\nscale GameOverPanel\nactive fillImage\n"), "1 1\nfalse\n");
    EXPECT_NEAR(ScoreManagerfrogGame::sm->lifeBarImage->fillAmount, 0, 1e-6);
    EXPECT_FALSE(g.cs->snakeText->enabled);
    std::string snake = g.run("pos snake\n");
    g.run("tap 12\nrun 3\n");
    EXPECT_EQ(g.run("pos snake\n"), snake);
    EXPECT_EQ(TouchScript::value, 10);
    ScoreManagerfrogGame::sm->ReduceLife();
    g.run("run 1\n");
    EXPECT_NEAR(ScoreManagerfrogGame::sm->lifeBarImage->fillAmount, 0, 1e-6);
}

TEST(SkipCountingGameOver, AMissThatEndsTheGameStillFeedsTheSnakeButBringsNoNewFrog) {
    Game g;
    g.play(20);
    g.run("run 9.2\n");  // one time-out
    g.run("tap 50\nrun 5.6\ntap 60\n");
    EXPECT_TRUE(g.cs->isGameOver);
    g.run("run 8\n");
    EXPECT_EQ(g.run("active " + kFrog + "\n"), "false\n");
    EXPECT_NEAR(g.cs->snake->localScale.x, 1.6f, 1e-5) << "each frog eaten adds 0.3";
}

TEST(SkipCountingSounds, ThePraiseStartsOverOnItsOwnSourceAndTheEffectsOverlapOnTheManagers) {
    Game g;
    g.run("plays\n");
    SoundManagerfrog& sound = *SoundManagerfrog::sm;
    sound.PlayWellDoneVoice();
    g.run("run 0.3\n");
    sound.PlayWellDoneVoice();
    sound.PlayClip("croak");
    sound.PlayButtonSound();
    EXPECT_EQ(g.run("plays\naudio voiceSource\n"),
              "voiceSource well_done\nvoiceSource well_done\nSoundManagerfrog croak\nSoundManagerfrog click\n"
              "playing well_done 1\n");
}

TEST(SkipCountingPause, TimeScaleZeroFreezesTheTimerAndTheSnakeUntilResumed) {
    Game g;
    g.play(20);
    g.run("run 1\ntap Pause\n");
    float left = g.cs->TimeLeft;
    std::string snake = g.run("pos snake\n");
    g.run("run 5\n");
    EXPECT_EQ(g.cs->TimeLeft, left);
    EXPECT_EQ(g.run("pos snake\ntimescale\n"), snake + "0\n");
    g.run("tap PausePanel/Resume\nrun 1\n");
    EXPECT_LT(g.cs->TimeLeft, left);
    EXPECT_NE(g.run("pos snake\n"), snake);
}

TEST(SkipCountingPause, HomeFromThePausePanelGoesOnAtNormalSpeed) {
    for (const char* button : {"PausePanel/MainMenu"}) {
        Game g;
        g.play(20);
        g.run(std::string("tap Pause\ntap ") + button + "\nframes 1\n");
        EXPECT_EQ(g.run("timescale\n"), "1\n");
    }
}

}  // namespace
}  // namespace mm
