#include "games/skip_counting/leaf.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "games/common/record.h"
#include "games/common/voice.h"
#include "games/skip_counting/controller.h"
#include "games/skip_counting/score.h"
#include "games/skip_counting/sounds.h"
#include "platform/animation.h"
#include "platform/draw.h"
#include "platform/tween.h"

namespace mm {

namespace {
// The board is a screen canvas in reference pixels; a jump's power is in world units.
constexpr float kPixelsPerUnit = kReferenceHeight / 10;
constexpr float kJumpPower = 2 * kPixelsPerUnit;
constexpr float kJumpTime = 1;
constexpr double kLanding = 1;  // seconds from a jump to its splash

int leafNumber(const Object& leaf) {
    int n = -1;
    const std::string& name = leaf.name;
    std::from_chars(name.data(), name.data() + name.size(), n);
    return n;
}

// The usual hop, made lower where it would take the frog past the top of the screen:
// a hop between ends with room a and b above them stays below the top for heights up
// to ((sqrt(a) + sqrt(b)) / 2)^2. The frog is never drawn larger than its size.
float hopHeight(const Object& frog, Vec2 to) {
    float turn = toRadians(frog.rotation());
    float halfHeight = (frog.size.x * std::fabs(std::sin(turn)) + frog.size.y * std::fabs(std::cos(turn))) / 2;
    float top = kReferenceHeight / 2 - halfHeight;  // the highest the frog's centre may go
    float a = std::max(top - frog.position().y, 0.0f), b = std::max(top - to.y, 0.0f);
    float fits = (std::sqrt(a) + std::sqrt(b)) / 2;
    return std::min(kJumpPower, fits * fits);
}

void playOnce(std::string SoundManagerfrog::*clip) {
    if (SoundManagerfrog* sound = SoundManagerfrog::sm.get(); sound && sound->asc)
        sound->asc->playOneShot(sound->*clip);
}
}  // namespace

void TouchScript::start() { i = 0; }

void TouchScript::onPointer(Pointer, const PointerData&) { touched(); }

void TouchScript::turnToward(Object& o, Vec2 point) {
    Vec2 d = point - o.position();
    float length = d.length();
    if (length == 0) return;
    dir = d * (1 / length);
    o.setRotation(toDegrees(std::atan2(-dir.x, dir.y)));
}

void TouchScript::jumpFrog(Object& frog, Object& leaf) {
    ControllerScript1* cs = ControllerScript1::cs.get();
    if (cs) cs->frogLeaf = leaf;
    Vec2 to = leaf.position();
    turnToward(frog, to);
    tween::jump(frog, to, hopHeight(frog, to), 1, kJumpTime);
    if (auto* clip = frog.get<Animation>()) clip->play();
}

void TouchScript::touched() {
    ControllerScript1* cs = ControllerScript1::cs.get();
    if (!cs) return;
    // Neither a touch while the snake hunts nor a second tap where the frog is
    // (or is hopping to) is a mistake: nothing happens.
    if (!cs->changetimerflag || cs->frogLeaf.get() == &object()) return;
    i += 1;
    if (i == 1) cs->prevLeaf = cs->pathArr.empty() ? Ref<Object>{} : cs->pathArr.front();
    if (Object* frog = cs->frog.get()) jumpFrog(*frog, object());
    cs->currentLeaf = object();
    cs->EnableDisableClick(false);
    playOnce(&SoundManagerfrog::frogCroakSound);
    invoke(
        "Splash", [this] { Splash(); }, kLanding);

    ScoreManagerfrogGame* score = ScoreManagerfrogGame::sm.get();
    int n = leafNumber(object());
    int T = cs->currTargetPos, j = cs->jumpvalue;
    bool next = n == value + j;
    common::answered(std::to_string(n), next, next && score ? score->addScore : 0);
    if (next && n < T) {
        common::asked(cs->taskShort());  // the next leaf's time counts from here
        startSequence(cs->LeafAnimation(object(), cs->frog));
        if (score) score->UpdateScore();
        cs->ResetTimer();
        value = n;
        cs->prevLeaf = object();
    } else if (next) {
        // The next task shows now, and its count with it: its start is the next right leaf.
        cs->RandomTargetPosition();
        startSequence(cs->LeafAnimation(object(), cs->frog));
        if (score) score->UpdateScore();
        cs->prevLeaf = object();
        invoke(
            "backtostart", [this] { backtostart(); }, 2);
        i = 0;
    } else {
        cs->changetimerflag = false;
        startSequence(MoveSnaketoPosition());
        if (score) score->ReduceLife();
        if (!cs->isGameOver) common::say(common::kTryAgain);
    }
}

void TouchScript::Splash() {
    ControllerScript1* cs = ControllerScript1::cs.get();
    if (!cs || !cs->splashParticle) return;
    Object& splash = spawn(*cs->splashParticle, object().position(), 0, cs->parentCanvas.get());
    destroy(splash, 2);
    playOnce(&SoundManagerfrog::splashSound);
}

void TouchScript::SpawnParticle() {
    ControllerScript1* cs = ControllerScript1::cs.get();
    if (!cs || !cs->vortexParticle) return;
    destroy(spawn(*cs->vortexParticle, object().position(), 0, cs->parentCanvas.get()), 3);
}

Sequence TouchScript::MoveSnaketoPosition() {
    co_await wait(1.5);  // the frog has landed
    ControllerScript1* cs = ControllerScript1::cs.get();
    if (!cs) co_return;
    tween::scale(object(), {0, 0}, 0.3f);
    SpawnParticle();
    if (Object* frog = cs->frog.get()) tween::scale(*frog, {0.4f, 0.4f}, 5);
    cs->isAnsweredWrongly = true;
    if (Object* snake = cs->snake.get()) {
        turnToward(*snake, object().position());
        tween::move(*snake, object().position(), 2.3f);
    }

    co_await wait(2);  // 0.3 s before the snake arrives
    if (!(cs = ControllerScript1::cs.get())) co_return;
    cs->EatFrog(object());
    playOnce(&SoundManagerfrog::snakeHiss);

    co_await wait(1);
    if (!(cs = ControllerScript1::cs.get())) co_return;
    if (Object* snake = cs->snake.get()) {
        turnToward(*snake, cs->initPosition);
        tween::move(*snake, cs->initPosition, 1);
    }

    co_await wait(1);
    if (!(cs = ControllerScript1::cs.get())) co_return;
    if (Object* snake = cs->snake.get()) {
        // The home heading is a world rotation; the tween turns the local one, the short way round.
        float turn = std::remainder(cs->initRotation - snake->rotation(), 360.0f);
        tween::rotate(*snake, snake->localRotation + turn, 0.5f);
    }
    cs->isAnsweredWrongly = false;
    cs->SpawnFrog();
    if (i == 1) {  // the first touch of the question: the new frog stays at the start
        cs->changetimerflag = true;
        co_return;
    }

    co_await wait(1);
    if (!(cs = ControllerScript1::cs.get())) co_return;
    if (!cs->isGameOver) resetpos();
}

void TouchScript::resetpos() {
    ControllerScript1* cs = ControllerScript1::cs.get();
    if (!cs) return;
    if (Object* frog = cs->frog.get(); frog && cs->prevLeaf) jumpFrog(*frog, *cs->prevLeaf);
    playOnce(&SoundManagerfrog::frogCroakSound);
    // The splash comes at this leaf, the one that was missed, not where the frog lands.
    invoke(
        "Splash", [this] { Splash(); }, kLanding);
    cs->ResetTimer();
    cs->changetimerflag = true;
}

// The task and its count were set with the target; a fresh frog comes only if
// the child has not begun the new task (a frog hopping there, or a hunt, goes on).
void TouchScript::backtostart() {
    ControllerScript1* cs = ControllerScript1::cs.get();
    if (!cs || i > 0) return;
    cs->SpawnFrog();
}

}  // namespace mm
