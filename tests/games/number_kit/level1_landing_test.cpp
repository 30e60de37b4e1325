// Level one after the throw: right and wrong landings, the answer copies, the
// next question, lives, game over, and what never launches the character.
#include <gtest/gtest.h>

#include <string>

#include "games/number_kit/level1_controller.h"
#include "games/number_kit/level1_score.h"
#include "games/number_kit/shooter.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "platform/sprite.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

constexpr float kBoxX[] = {-0.9f, 2.85f, 6.6f};  // the three spawn positions

// Level one with the character "5" and N drawn from the pool; the boxes stay in
// template order, so Box0 (N) stands first.
void play(test::App& app, int n) {
    app.script("load NumberKit_Level1\nrand 3 " + std::to_string(n) + " 0 0 0 0 0\ntap Play\n");
}

// Lets the character fall straight down onto the spot below (x, 0): no throw, no spin.
void drop(test::App& app, float x) {
    Object& c = *ControllerScriptLvl2::cs2->currChar;
    auto& shooter = *c.get<ShooterScript>();
    shooter.Forcevalue = 0;
    shooter.TorqueValue = 0;
    c.setPosition({x, 0});
    app.script("key space\n");
}

// Runs frame by frame until the landing (at most 3 s); returns the frames it took.
int untilLanded(test::App& app) {
    for (int frame = 0; frame < 180; ++frame) {
        if (!ControllerScriptLvl2::cs2->currChar->get<Collider2D>()->enabled) return frame;
        app.engine().frame(false);
    }
    ADD_FAILURE() << "no landing";
    return -1;
}

TEST(NumberKitLevel1, ARightLandingFillsNSlotsOneByOneThenTheCopiesGatherAndTheNextQuestionComes) {
    test::App app;
    play(app, 7);
    drop(app, kBoxX[0]);
    untilLanded(app);
    auto& cs = *ControllerScriptLvl2::cs2;
    EXPECT_EQ(ScoreManagerLvl2::sm->score, 1);
    EXPECT_EQ(app.script("text Scoretext\n"), "\"1\"\n");
    ASSERT_EQ(cs.spawnedCopies.size(), 7u);
    auto slotShown = [&](int i) { return cs.answerTargetpos[i]->get<SpriteRenderer>()->enabled; };
    EXPECT_TRUE(slotShown(0));
    EXPECT_FALSE(slotShown(1));
    app.script("run 2.3\n");  // the last copy starts at 1.8 s and flies 0.4 s
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(slotShown(i));
        EXPECT_EQ(cs.spawnedCopies[i]->parent(), cs.answerTargetpos[i].get());
        EXPECT_NEAR(cs.spawnedCopies[i]->localPosition.x, 0, 1e-3);
        EXPECT_FALSE(cs.spawnedCopies[i]->children()[1]->activeSelf());  // no aim arrow on a copy
    }
    EXPECT_EQ(app.script("rand 0 2 0 0 0 0 0\nrun 1.45\nexists \"Board/5 (copy)\"\nexists \"2 (copy)\"\n"), "true\nfalse\n");
    EXPECT_EQ(app.script("run 0.1\nexists \"Board/5 (copy)\"\nexists \"2 (copy)\"\ntext ResultText\n"), "false\ntrue\n\"4\"\n");
    EXPECT_TRUE(cs.spawnedCopies.empty());
    EXPECT_FALSE(slotShown(0));
    EXPECT_FALSE(cs.isForceApplied);
}

TEST(NumberKitLevel1, ARightLandingWithNZeroMakesNoCopiesAndStillSetsTheNextQuestion) {
    test::App app;
    play(app, 0);
    EXPECT_EQ(app.script("text ResultText\n"), "\"0\"\n");
    drop(app, kBoxX[0]);
    untilLanded(app);
    EXPECT_TRUE(ControllerScriptLvl2::cs2->spawnedCopies.empty());
    EXPECT_EQ(app.script("rand 0 1 0 0 0 0 0\nrun 3.85\nexists \"2 (copy)\"\n"), "true\n");
}

TEST(NumberKitLevel1, WrongLandingsShowTheThumbsDownAndEmptyTheBarAndTheThirdEndsTheGame) {
    test::App app;
    play(app, 2);
    const char* bars[] = {"0.6667", "0.3333", "0"};
    for (int wrong = 1; wrong <= 3; ++wrong) {
        SCOPED_TRACE(wrong);
        app.script("plays\n");
        drop(app, kBoxX[wrong == 2 ? 2 : 1]);
        untilLanded(app);
        app.script("rand 3 2 0 0 0 0 0\n");  // the next question, as the first
        std::string plays = app.script("run 0.5\nplays\n");
        app.script(std::string("expect fill lifeBarImage ~ ") + bars[wrong - 1] + " 0.001\n");
        if (wrong < 3) {
            EXPECT_EQ(plays, "SoundManager2 wrong\nVoice say_try_again\n");
            EXPECT_EQ(app.script("active thumbsDownImg\nrun 2.1\nactive thumbsDownImg\nrun 1.3\n"), "true\nfalse\n");
            EXPECT_FALSE(ControllerScriptLvl2::cs2->isForceApplied);  // the next question is up
        } else {
            // The game over, sound and voice: no wrong sound, no thumbs-down, no next question.
            EXPECT_EQ(plays, "Voice say_game_over\nSoundManager2 game_over\n");
            EXPECT_EQ(app.script("active thumbsDownImg\nactive gameoverPanel\n"), "false\ntrue\n");
            // The panel says how it ended.
            EXPECT_EQ(app.script("text GameOverScore\ntext GameOverReason\n"), "\"Score: 0\"\n\"Three wrong answers\"\n");
            EXPECT_EQ(find("GameOverReasonPicture")->get<Image>()->sprite, "nk_thumbs_down");
            app.script("expect scale gameoverPanel != \"1 1\"\nrun 0.6\nexpect scale gameoverPanel == \"1 1\"\n");
            EXPECT_EQ(app.script("run 4\nexists \"Board/5 (copy)\"\n"), "true\n");
            EXPECT_TRUE(ControllerScriptLvl2::cs2->isForceApplied);
        }
    }
}

TEST(NumberKitLevel1, TheBordersBounceTheCharacterWithASoundAndDecideNothing) {
    test::App app;
    play(app, 4);
    drop(app, -4.5f);  // onto the slope, which rolls it down into the first box
    std::string plays = app.script("run 3\nplays\n");
    EXPECT_NE(plays.find("SoundManager2 bounce"), std::string::npos) << plays;
    EXPECT_EQ(ScoreManagerLvl2::sm->score + ScoreManagerLvl2::sm->wrongCount, 1);
}

TEST(NumberKitLevel1, OnlyOneLaunchAQuestionAndNoneFromThePauseButtonOrWhileTimeStandsStill) {
    test::App app;
    play(app, 3);
    auto& cs = *ControllerScriptLvl2::cs2;
    Object& c = *cs.currChar;
    // The pause button selects itself: no launch, and none while paused.
    app.script("tap PauseButton\ntap Resume\n");
    EXPECT_FALSE(cs.isForceApplied);
    EXPECT_TRUE(c.get<Rigidbody2D>()->gravityScale == 0);
    // At time scale 0 a tap throws nothing and keeps the throw for later.
    cs.ChangeTimeScale(0);
    app.script("key space\n");
    EXPECT_FALSE(cs.isForceApplied);
    cs.ChangeTimeScale(1);
    app.script("frames 3\n");
    EXPECT_EQ(c.get<Rigidbody2D>()->velocity, (Vec2{0, 0}));
    app.script("key space\n");
    EXPECT_TRUE(cs.isForceApplied);
    // A second tap in flight does nothing.
    Vec2 thrown = c.get<Rigidbody2D>()->velocity;
    EXPECT_GT(thrown.x, 0);
    app.script("key space\nframes 2\n");
    EXPECT_LE(c.get<Rigidbody2D>()->velocity.x, thrown.x);
}

TEST(NumberKitLevel1, TheAimSwingQuickensEveryThirdPointUpToFifty) {
    test::App app;
    play(app, 1);
    auto& keeper = *ScoreManagerLvl2::sm;
    float rates[50];
    for (int score = 1; score <= 50; ++score) {
        keeper.UpdateScore();
        rates[score - 1] = keeper.ShooterAnim->frameRate;
    }
    EXPECT_EQ(rates[0], 20);
    EXPECT_EQ(rates[1], 20);
    EXPECT_EQ(rates[2], 22);
    EXPECT_EQ(rates[43], 48);
    EXPECT_EQ(rates[44], 50);
    EXPECT_EQ(rates[49], 50);
}

}  // namespace
}  // namespace mm
