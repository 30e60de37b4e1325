/*
 * Runs the rounds of a skip-counting game. RandomTargetPosition draws a jump and a target,
 * announces the task and restarts the leaf clock; update then runs that clock down and turns the
 * snake about a centre. The whole seconds left set the points on offer in the score manager, and
 * entering the last second costs a life. GameOver raises isGameOver, which stops the clock, the
 * circling, new tasks and new frogs.
 */
#include "games/skip_counting/controller.h"

#include <algorithm>
#include <cmath>

#include "games/common/countdown.h"
#include "games/common/record.h"
#include "games/common/voice.h"
#include "games/skip_counting/leaf.h"
#include "games/skip_counting/score.h"
#include "games/skip_counting/sounds.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/tween.h"

namespace mm {

namespace {
constexpr float kLeafTime = 10;     // seconds for each leaf
constexpr float kCircleSpeed = 20;  // degrees a second of the snake's circling
constexpr Vec2 kSquashed{0.8f, 0.8f};
constexpr float kGrowth = 0.3f;  // what each eaten frog adds to the snake's scale

struct TargetRange {
    int from, to;  // T is drawn from [from, to)
};
// Indexed by the jump j (2 to 9); every lower bound is 5j, so T - 5j is never negative.
constexpr TargetRange kTargets[10] = {{}, {}, {10, 100}, {15, 99}, {20, 100}, {25, 100}, {30, 96}, {35, 98}, {40, 96}, {45, 99}};

void setText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}
}  // namespace

void ControllerScript1::start() {
    cs = this;
    // One below the first jump: the first round adds 1 and asks for jumps of 2.
    jumpvalue = 1;
    randomstartflag = 0;
}

void ControllerScript1::update() {
    // A false changetimerflag holds both the clock and the circling.
    if (isGameOver || !changetimerflag) return;
    if (istimerenabled) ChangeTextAccordingtotime();
    // The call above has just rewritten fillAmount, so the 0 of an earlier run-out is gone and
    // can't restart the clock twice. The task itself stays the same.
    if (fillImage && fillImage->fillAmount == 0 && istimerenabled) ResetTimer();
    if (!isAnsweredWrongly && snake && centerObj) {
        // Turning about the forward axis: the snake's place and heading both follow the circle.
        float step = kCircleSpeed * time::deltaTime();
        Vec2 centre = centerObj->position();
        // Turning the offset from the centre keeps the snake's distance; at 20 degrees a second a
        // full circle takes 18 s.
        snake->setPosition(centre + rotated(snake->position() - centre, step));
        // The remainder keeps the angle below a full turn, so it doesn't grow and lose precision
        // over a long game.
        snake->localRotation = std::fmod(snake->localRotation + step, 360.0f);
    }
}

void ControllerScript1::OnClickplay() {
    RandomTargetPosition();
    SpawnFrog();
    if (!snake) return;
    initPosition = snake->position();
    initRotation = snake->localRotation;
}

void ControllerScript1::RandomTargetPosition() {
    if (isGameOver) return;
    int j;
    // The first eight rounds use jumps 2 to 9 in order. The ninth finds jumpvalue at 9 and sets
    // the flag, which keeps later rounds random even after a draw such as 4 puts jumpvalue below 9
    // again.
    if (jumpvalue >= 9) {
        randomstartflag = 1;
        j = random::range(2, 10);
    } else if (randomstartflag == 1) {
        j = random::range(2, 10);
    } else {
        j = jumpvalue + 1;
    }
    // Set before the texts and speech below, which work out the start from jumpvalue and
    // currTargetPos.
    jumpvalue = j;
    currTargetPos = random::range(kTargets[j].from, kTargets[j].to);
    // One jump before the announced start. With j = 3 and a target of 20 the value is 5, while the
    // task runs 8, 11, 14, 17, 20. The target need not be a multiple of the jump.
    TouchScript::value = currTargetPos - 5 * j;
    setText(snakeText, taskText());
    common::ask(common::line({"say_start_from", currTargetPos - 4 * jumpvalue, "say_jump_by", jumpvalue,
                              "say_all_the_way_to", currTargetPos}));
    common::asked(taskShort());
    startSequence(PlaySnakeanim());
    ResetTimer();
}

// The start lies four jumps below the target: a target of 20 with jumps of 3 gives "Start from: 8
// Reach 20 in jumps of 3".
std::string ControllerScript1::taskText() const {
    return "Start from: " + std::to_string(currTargetPos - 4 * jumpvalue) + " Reach " + std::to_string(currTargetPos) +
           " in jumps of " + std::to_string(jumpvalue);
}

std::string ControllerScript1::taskShort() const {
    return std::to_string(currTargetPos - 4 * jumpvalue) + "→" + std::to_string(currTargetPos) + " by " +
           std::to_string(jumpvalue);
}

// If the game ends during the delay, RandomTargetPosition returns at its own isGameOver test and
// no new task appears.
void ControllerScript1::InvokePosition() {
    invoke(
        "RandomTargetPosition", [this] { RandomTargetPosition(); }, 2);
}

void ControllerScript1::SpawnFrog() {
    if (isGameOver) return;
    if (frog) destroy(*frog);
    if (frogTemplate && parentCanvas) {
        Object& copy = spawn(*frogTemplate, {}, 0, parentCanvas.get());
        // The copy was spawned with a neutral pose under parentCanvas, so it takes over the
        // template's local place, turn and size.
        copy.localPosition = frogTemplate->localPosition;
        copy.localRotation = frogTemplate->localRotation;
        copy.localScale = frogTemplate->localScale;
        frog = copy;
    }
    frogLeaf = {};
    if (currentLeaf) tween::scale(*currentLeaf, {1, 1}, 0.2f);
    EnableDisableClick(true);
    ResetTimer();
}

// Refills only the time; the bar keeps its old fill until the next ChangeTextAccordingtotime.
void ControllerScript1::ResetTimer() {
    istimerenabled = true;
    if (fillImage) fillImage->object().setActive(common::timersRun());
    TimeLeft = kLeafTime;
}

// A leaf without raycasts stays visible but gets no touches. Empty slots and leaves without an
// image are passed over.
void ControllerScript1::EnableDisableClick(bool value) {
    for (auto& leaf : pathArr)
        if (leaf)
            if (auto* img = leaf->get<Image>()) img->raycastTarget = value;
}

void ControllerScript1::ChangeTextAccordingtotime() {
    if (fillImage) fillImage->object().setActive(common::timersRun());
    TimeLeft -= common::countdownTime();
    // The clamp also matters to update, which compares the fill with exactly 0: a TimeLeft of
    // -0.01 still gives 0.
    if (fillImage) fillImage->fillAmount = std::clamp(TimeLeft / kLeafTime, 0.0f, 1.0f);
    ScoreManagerfrogGame* score = ScoreManagerfrogGame::sm.get();
    // Without a score manager the clock and bar still run, but no points are set and no life is
    // lost.
    if (!score) return;
    // The cast drops the fraction, so 7.9 s counts as 7 and offers 4 points.
    switch (static_cast<int>(TimeLeft)) {
    case 10:  // a full leaf's time: only while timers are off
    case 9:
    case 8: score->addScore = 5; break;
    case 7:
    case 6: score->addScore = 4; break;
    case 5:
    case 4: score->addScore = 3; break;
    case 3:
    case 2: score->addScore = 2; break;
    case 1:
        score->addScore = 1;
        // Arms the charge for the last second, once per run of the clock.
        invokeOnce = true;
        break;
    case 0:
        // This case holds for many frames, from just under 1 s down; invokeOnce lets only the
        // first of them take a life.
        if (!invokeOnce) break;
        score->addScore = 0;
        if (!isGameOver) common::answered("", false, 0);  // the time ran out
        // Comes before the sound below, which tests isGameOver afresh: if losing this life ends
        // the game, the time-up sound and speech are left out.
        score->ReduceLife();
        invokeOnce = false;
        // The game over sounds alone, on its panel.
        if (SoundManagerfrog* sound = SoundManagerfrog::sm.get(); sound && !isGameOver) {
            sound->PlayClip(sound->timeUpSound);
            common::say(common::kTimeUp);
        }
        break;
    default: break;
    }
}

Sequence ControllerScript1::PlaySnakeanim() {
    if (snakedialogues) snakedialogues->play();
    co_await wait(3);
    if (snakedialogues) snakedialogues->stop();
}

// Both leaves shrink to 0.8 after 1 s and start growing back at 1.5 s. Clicks return at that
// moment, while the growth still has 0.5 s to run. The references are asked again after the waits,
// since a leaf may be gone by then.
Sequence ControllerScript1::LeafAnimation(Ref<Object> obj, Ref<Object> obj2) {
    co_await wait(1);
    for (auto* o : {obj.get(), obj2.get()})
        if (o) tween::scale(*o, kSquashed, 0.5f);
    co_await wait(0.5);
    for (auto* o : {obj.get(), obj2.get()})
        if (o) tween::scale(*o, {1, 1}, 0.5f);
    // The controller may be gone with its scene while a leaf still runs this.
    if (ControllerScript1* controller = cs.get()) controller->EnableDisableClick(true);
    if (SoundManagerfrog* sound = SoundManagerfrog::sm.get()) sound->PlayWellDoneVoice();
}

// The frog is only hidden here; the next SpawnFrog destroys it. The growth adds to the snake's
// current scale, so from 1 two frogs lead to 1.3 and then 1.6 if each tween finishes.
void ControllerScript1::EatFrog(Object&) {
    if (frog) frog->setActive(false);
    if (snake) tween::scale(*snake, snake->localScale + Vec2{kGrowth, kGrowth}, 0.6f);
}

void ControllerScript1::ChangeTimeScale(float timeValue) { time::setScale(timeValue); }

void ControllerScript1::GameOver() {
    ScoreManagerfrogGame* points = ScoreManagerfrogGame::sm.get();
    // Has to come before isGameOver is set, so that a repeated call doesn't record the end again.
    if (!isGameOver) common::ended(points ? points->score : 0);
    EnableDisableClick(false);
    isGameOver = true;
    if (fillImage) fillImage->object().setActive(false);
    if (GameOverPanel) {
        // Kept hidden until now, so the board's touches never meet a shrunken panel.
        if (!GameOverPanel->activeSelf()) {
            // Shrunk before it is activated, so the panel never flashes at full size. A call with
            // the panel already open skips this and doesn't collapse it.
            GameOverPanel->localScale = {0, 0};
            GameOverPanel->setActive(true);
        }
        tween::scale(*GameOverPanel, {1, 1}, 0.5f);
    }
    if (snakeText) snakeText->enabled = false;
    if (points) common::say(common::gameOver(points->score));
}

void ControllerScript1::fields(FieldVisitor& f) {
    f("frog", frog);
    f("centerObj", centerObj);
    f("frogTemplate", frogTemplate);
    f("vortexParticle", vortexParticle);
    f("prevLeaf", prevLeaf);
    f("currentLeaf", currentLeaf);
    f("frogLeaf", frogLeaf);
    f("splashParticle", splashParticle);
    f("parentCanvas", parentCanvas);
    f("GameOverPanel", GameOverPanel);
    f("pathArr", pathArr);
    f("snake", snake);
    f("randomstartflag", randomstartflag);
    f("changetimerflag", changetimerflag);
    f("snakeText", snakeText);
    f("fillImage", fillImage);
    f("currTargetPos", currTargetPos);
    f("jumpvalue", jumpvalue);
    f("TimeLeft", TimeLeft);
    f("snakedialogues", snakedialogues);
    f("istimerenabled", istimerenabled);
    f("isAnsweredWrongly", isAnsweredWrongly);
    f("invokeOnce", invokeOnce);
    f("isGameOver", isGameOver);
    f("initPosition", initPosition);
    f("initRotation", initRotation);
}

}  // namespace mm
