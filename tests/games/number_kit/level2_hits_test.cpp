// Level two's hits: a correct one and a wrong one with slow motion on real time
// and the physics step, comets coming back, the third wrong hit, a comet at the
// ship, speed steps, and leaving during slow motion.
#include <gtest/gtest.h>

#include <string>

#include "games/number_kit/comet.h"
#include "games/number_kit/level2_controller.h"
#include "games/number_kit/level2_score.h"
#include "games/number_kit/ship.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

// Eight comets 3X4 (on top), 1X1, 9X9 (to the right), 2X5, 7X3, 1X9, 6X6, 4X8; the target is the top one's 12.
void play(test::App& app) {
    app.script("load NumberKit_Level2\nrand 3 4 1 1 9 9 2 5 7 3 1 9 6 6 4 8 0\ntap Play\nrun 1.1\n");
}

Bulletshooter& ship() { return *ControllerScriptLvl3::cs->Spaceshooter->get<Bulletshooter>(); }
ScoreManagerLvl3& keeper() { return *ScoreManagerLvl3::sm; }

// Fires with the ship turned to `degrees` (0 is up, -90 right) and runs frame by
// frame until a comet is hit; then the time scale has just dropped.
void hit(test::App& app, float degrees) {
    ControllerScriptLvl3::cs->Spaceshooter->localRotation = degrees;
    int before = keeper().score + keeper().wrongCount;
    app.script("key space\n");
    for (int frame = 0; frame < 120 && keeper().score + keeper().wrongCount == before; ++frame) app.engine().frame(false);
    ASSERT_NE(keeper().score + keeper().wrongCount, before) << "no hit";
}

// The shot's push of 500 acts for one physics step on a bullet of mass 1.25.
float speedOfLastBullet(test::App& app) {
    Object* last = nullptr;
    for (Object* root : app.engine().liveRoots())
        for (auto& child : root->children())
            if (child->name == "Bullet (copy)") last = child.get();
    return last ? last->get<Rigidbody2D>()->velocity.length() : -1;
}

TEST(NumberKitLevel2, ACorrectHitSlowsTimeOnRealTimeSwapsTheTargetAndTheCometComesBackAfterThreeSeconds) {
    test::App app;
    play(app);
    auto& cs = *ControllerScriptLvl3::cs;
    Object& marker = *cs.spawnPositionsList[0];
    app.script("plays\nrand 0\n");  // the next target: the oldest comet, now 1X1
    hit(app, 0);
    EXPECT_FLOAT_EQ(time::scale(), 0.05f);
    EXPECT_FLOAT_EQ(time::fixedDeltaTime(), 0.001f);
    EXPECT_EQ(keeper().score, 1);
    EXPECT_EQ(ship().notoHit, 1);
    EXPECT_EQ(app.script("text textonShip\ntext Scoretext\nplays\n"), "\"1\"\n\"1\"\nSoundManager2 pew\nSoundManager2 burst\n"
                                                                      "Voice well_done\n");
    EXPECT_EQ(marker.children()[0]->localScale, (Vec2{0, 0}));  // gone at once
    EXPECT_EQ(cs.allTexts.size(), 7u);
    app.script("frames 60\n");  // one real second
    EXPECT_EQ(app.script("plays\n"), "Voice say_shoot_the_comet_that_makes\n") << "the new target follows the praise";
    EXPECT_NEAR(time::scale(), 0.55f, 1e-4);
    EXPECT_NEAR(time::fixedDeltaTime(), 0.011f, 1e-5);
    app.script("frames 54\n");  // 1.9 s: back to normal
    EXPECT_NEAR(time::scale(), 1, 1e-5);
    EXPECT_NEAR(time::fixedDeltaTime(), 0.02f, 1e-6);
    app.script("frames 1\n");
    EXPECT_EQ(time::scale(), 1);
    EXPECT_EQ(time::fixedDeltaTime(), 0.02f);
    // Back after 3 s of scaled time at the same marker, with factors up to 11, last in the list.
    app.script("rand 11 7\nrun 2.2\n");
    ASSERT_EQ(cs.allTexts.size(), 8u);
    EXPECT_EQ(cs.allTexts.back()->text, "11X7");
    EXPECT_EQ(ControllerScriptLvl3::cometOf(*cs.allTexts.back())->currentValue, 77);
    EXPECT_EQ(cs.allTexts.back()->object().parent()->parent(), &marker);
}

TEST(NumberKitLevel2, AWrongHitCostsALifeLeavesTheCometAndTheBulletAndTheThirdEndsTheGame) {
    test::App app;
    play(app);
    auto& cs = *ControllerScriptLvl3::cs;
    app.script("plays\n");
    hit(app, -90);  // 9X9 on the right
    EXPECT_FLOAT_EQ(time::scale(), 0.05f);
    EXPECT_EQ(keeper().wrongCount, 1);
    EXPECT_EQ(app.script("exists \"Bullet (copy)\"\nexists \"WrongHit (copy)\"\nplays\n"),
              "true\ntrue\nSoundManager2 pew\nSoundManager2 wrong\nVoice say_try_again\n");
    EXPECT_EQ(cs.spawnPositionsList[2]->children()[0]->localScale, (Vec2{1, 1}));
    EXPECT_EQ(cs.allTexts.size(), 8u);
    app.script("frames 120\nexpect fill lifeBarImage ~ 0.6667 0.001\n");
    hit(app, 90);  // 1X9 on the left
    app.script("frames 120\nplays\n");
    hit(app, 180);  // 2X5 below
    // The wrong sound cuts the game-over sound off on the shared channel.
    EXPECT_EQ(app.script("plays\nactive GameOverPanel\nrun 3\nscale GameOverPanel\n"),
              "SoundManager2 pew\nSoundManager2 game_over\nVoice say_game_over\nSoundManager2 wrong\ntrue\n0.5 0.5\n");
    app.script("expect fill lifeBarImage ~ 0 0.001\n");
    EXPECT_TRUE(cs.isGameOver);
    EXPECT_EQ(app.script("text GameOverScore\ntext GameOverReason\n"), "\"Score: 0\"\n\"Three wrong answers\"\n");
    EXPECT_EQ(find("GameOverReasonPicture")->get<Image>()->sprite, "nk_thumbs_down");
    EXPECT_EQ(cs.Spaceshooter->localScale, (Vec2{0, 0}));
    // No comet moves any more.
    Vec2 at = cs.spawnPositionsList[1]->children()[0]->position();
    app.script("run 2\n");
    EXPECT_EQ(cs.spawnPositionsList[1]->children()[0]->position(), at);
    // Nothing behind the panel acts: Space fires no shot and the arrows turn nothing.
    float rotation = cs.Spaceshooter->localRotation;
    app.script("plays\n");
    EXPECT_EQ(app.script("key space\nhold right\nrun 1\nrelease right\nexists \"Bullet (copy)\"\nplays\n"), "false\n");
    EXPECT_EQ(cs.Spaceshooter->localRotation, rotation);
}

TEST(NumberKitLevel2, CometsReachingTheShipEndTheGameOnceWithLivesLeft) {
    test::App app;
    play(app);
    app.script("log\nplays\n");
    // All eight arrive in the same step: one game over, one line, one sound, said once with its score.
    EXPECT_EQ(app.script("run 55\nlog\n"), "log: GameOver called\n");
    EXPECT_EQ(app.script("plays\n"),
              "SoundManager2 game_over\nVoice say_game_over\nVoice say_you_got\nVoice num_0\nVoice say_points\n");
    EXPECT_TRUE(ControllerScriptLvl3::cs->isGameOver);
    EXPECT_EQ(keeper().wrongCount, 0);
    EXPECT_EQ(app.script("active GameOverPanel\nscale BattleShip\n"), "true\n0 0\n");
    // The panel says why, though the life bar is full.
    EXPECT_EQ(app.script("text GameOverScore\ntext GameOverReason\n"), "\"Score: 0\"\n\"A comet reached the rocket\"\n");
    EXPECT_EQ(find("GameOverReasonPicture")->get<Image>()->sprite, "nk_comet_reached");
}

TEST(NumberKitLevel2, AHitCometIsJudgedOnceSoMoreShotsAtItCostNothing) {
    test::App app;
    play(app);
    // Four shots at the top comet, all in the air before the first one hits it.
    app.script("rand 0\nkey space\nkey space\nkey space\nkey space\nrun 3\n");
    EXPECT_EQ(keeper().score, 1);
    EXPECT_EQ(keeper().wrongCount, 0);
    EXPECT_FALSE(ControllerScriptLvl3::cs->isGameOver);
    // Its successor is judged as any comet: 1X1, the target now, scores again.
    app.script("rand 1 1\nrun 3\nrand 0\n");
    ASSERT_EQ(ControllerScriptLvl3::cs->allTexts.back()->text, "1X1");
    hit(app, 0);
    EXPECT_EQ(keeper().score, 2);
}

TEST(NumberKitLevel2, WhileTimeStandsStillNeitherKeyNorButtonFiresOrTurns) {
    test::App app;
    play(app);
    auto& cs = *ControllerScriptLvl3::cs;
    app.script("tap PauseButton\nplays\nkey space\nkey space\nhold left\nframes 30\nrelease left\n");
    cs.Shootbutton();
    cs.LeftButtonControl(true);
    app.script("frames 30\n");
    cs.LeftButtonControl(false);
    EXPECT_EQ(app.script("plays\nexists \"Bullet (copy)\"\n"), "false\n");
    EXPECT_EQ(cs.Spaceshooter->localRotation, 0);
    app.script("tap Resume\nrun 1\n");
    EXPECT_EQ(keeper().score + keeper().wrongCount, 0);
    EXPECT_EQ(app.script("exists \"Bullet (copy)\"\n"), "false\n");
}

TEST(NumberKitLevel2, ResumeAfterAPauseInSlowMotionFiresAtFullSpeedAtOnce) {
    test::App app;
    play(app);
    hit(app, 0);
    app.script("frames 30\ntap PauseButton\ntap Resume\n");  // paused on the way back from the slow motion
    EXPECT_EQ(time::scale(), 1);
    EXPECT_FLOAT_EQ(time::fixedDeltaTime(), 0.02f);
    ControllerScriptLvl3::cs->Spaceshooter->localRotation = -22.5f;
    app.script("key space\nframes 2\n");
    EXPECT_NEAR(speedOfLastBullet(app), 500 * 0.02f / 1.25f, 1e-3);
}

TEST(NumberKitLevel2, ScoresFiveTenFifteenAndTwentySpeedTheNewCometsAndTheTurning) {
    test::App app;
    play(app);
    auto& cs = *ControllerScriptLvl3::cs;
    auto& comet = *cs.EnemyCometTemplate->children()[0]->get<EnemyCometScript>();
    app.script("log\n");
    float speeds[25], turns[25];
    for (int i = 0; i < 25; ++i) {
        keeper().UpdateScore();
        speeds[i] = comet.speed;
        turns[i] = ship().speed;
    }
    EXPECT_FLOAT_EQ(speeds[3], 0.1f);
    EXPECT_FLOAT_EQ(speeds[4], 0.15f);
    EXPECT_FLOAT_EQ(speeds[19], 0.3f);
    EXPECT_FLOAT_EQ(speeds[24], 0.3f);
    EXPECT_EQ(turns[4], 20);
    EXPECT_EQ(turns[24], 50);
    EXPECT_EQ(app.script("log\n"), "log: Speed change called\nlog: Speed change called\n"
                                   "log: Speed change called\nlog: Speed change called\n");
    // Comets already out keep their speed.
    EXPECT_FLOAT_EQ(cs.spawnPositionsList[0]->children()[0]->children()[0]->get<EnemyCometScript>()->speed, 0.1f);
}

TEST(NumberKitLevel2, ABulletLivesTwoScaledSecondsAndLeavesAtASpeedSetByItsFirstPhysicsStep) {
    test::App app;
    play(app);
    ControllerScriptLvl3::cs->Spaceshooter->localRotation = -22.5f;  // between two comets
    app.script("key space\nframes 2\n");
    EXPECT_NEAR(speedOfLastBullet(app), 500 * 0.02f / 1.25f, 1e-3);
    EXPECT_EQ(app.script("run 1.8\nexists \"Bullet (copy)\"\nrun 0.2\nexists \"Bullet (copy)\"\n"), "true\nfalse\n");
    // Right after a hit the step is about 0.001 s (climbing a little each frame), so the bullet is
    // some fifteen to twenty times slower.
    hit(app, 0);
    ControllerScriptLvl3::cs->Spaceshooter->localRotation = -22.5f;
    app.script("key space\nframes 3\n");
    EXPECT_GT(speedOfLastBullet(app), 8.0f / 25);
    EXPECT_LT(speedOfLastBullet(app), 8.0f / 12);
}

TEST(NumberKitLevel2, LeavingDuringSlowMotionLeavesTheNextSceneOnTheNormalPhysicsStep) {
    test::App app;
    play(app);
    hit(app, 0);
    app.script("tap PauseButton\ntap pauseScreen/MainMenu\nexpect scene == NumberKit_Home\nexpect timescale == 1\n");
    EXPECT_FLOAT_EQ(time::fixedDeltaTime(), 0.02f);
}

TEST(NumberKitLevel2, HoldingBothTurnButtonsTurnsLeftAndAPauseHoldsTheSlowMotionClock) {
    test::App app;
    play(app);
    app.script("down LeftButton\nframes 30\n");
    EXPECT_NEAR(ControllerScriptLvl3::cs->Spaceshooter->localRotation, 5, 0.2f);  // 10 degrees a second, anticlockwise
    ControllerScriptLvl3::cs->isRight = true;
    app.script("frames 30\nup\n");
    EXPECT_NEAR(ControllerScriptLvl3::cs->Spaceshooter->localRotation, 10, 0.3f);
    ControllerScriptLvl3::cs->isRight = false;
    app.script("tap PauseButton\nframes 200\nexpect timescale == 0\ntap Resume\nexpect timescale == 1\n");
}

}  // namespace
}  // namespace mm
