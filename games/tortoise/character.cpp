#include "games/tortoise/character.h"

#include <cmath>

#include "games/common/countdown.h"
#include "games/common/record.h"
#include "games/common/voice.h"
#include "games/tortoise/controller.h"
#include "games/tortoise/placement.h"
#include "games/tortoise/score.h"
#include "games/tortoise/sounds.h"
#include "platform/physics.h"
#include "platform/sprite.h"
#include "platform/time.h"
#include "platform/tween.h"

namespace mm {

namespace {
constexpr float kAnsweredSpeed = 3;
constexpr double kEffectLife = 3;

Vec2 leftAxis(float degrees) {
    float r = toRadians(degrees);
    return {-std::cos(r), -std::sin(r)};
}

// A tortoise is judged once: a wrongly named one meets nothing and takes no touch as it shrinks away.
void markJudged(Object& tortoise, bool right) {
    if (auto* walker = tortoise.get<CharacterScript>()) walker->judged = true;
    if (auto* collider = tortoise.get<Collider2D>(); collider && !right) collider->enabled = false;
}
}  // namespace

void CharacterScript::update() {
    if (isBox) return;
    Object& o = object();
    // Only the crawl before an answer is the child's clock.
    float now = judged ? speed : common::timerSpeed(speed);
    o.setPosition(o.position() + leftAxis(o.rotation()) * (now * time::deltaTime()));
}

void CharacterScript::onTouched() {
    auto* cs = ControllerScript::cs.get();
    if (!cs) return;
    if (isBox)
        judge();
    else if (!judged)
        cs->currCaterPillar = object();
}

void CharacterScript::onTriggerEnter2D(Collider2D& collider) {
    auto* cs = ControllerScript::cs.get();
    if (isBox || !cs) return;
    Object& other = collider.object();
    // The ends of the way act on this tortoise: one that leaves the meadow is gone, and each
    // tortoise brings one next tortoise. Only a rightly named one crawls down to "Border".
    if (other.name == "Border") {
        destroy(object());
        cs->SpawnRandomTortoise();
    }
    if (other.tag == "water") {
        if (auto* sound = SoundManagerScript::sm.get()) {
            if (sound->crawlSource) sound->crawlSource->stop();
            sound->PlaySound(sound->waveSound);
        }
    }
    // A named tortoise turning to its box near the far end is on its way down, not unnamed.
    if (other.name == "BorderNotAnswered" && !judged) {
        common::answered("", false, 0);  // it got away unnamed
        destroy(object());
        auto* scores = ScoreManagerScript::sm.get();
        if (scores) {
            scores->gotAway += 1;
            scores->WrongAnswerSelected();
        }
        if (!scores || scores->wrongCount <= 2) {
            common::say(common::kTimeUp);  // the next one's question follows it
            cs->SpawnRandomTortoise();
        }
    }
}

void CharacterScript::judge() {
    auto& cs = *ControllerScript::cs;
    cs.DisableBoxColliders(false);
    cs.boxName = object().name;
    // A box touched with no tortoise to name is a wrong answer.
    Object* tortoise = cs.currCaterPillar.get();
    bool right = tortoise && cs.boxName == answerOf(*tortoise);
    common::answered(cs.boxName, right, right ? 1 : 0);
    if (tortoise) markJudged(*tortoise, right);
    if (!right) {
        startSequence(OnWrong());
        return;
    }
    rightAnswer(*tortoise);
}

void CharacterScript::rightAnswer(Object& tortoise) {
    auto& cs = *ControllerScript::cs;
    Vec2 to = worldPointOf(object()) - tortoise.position();
    float length = to.length();
    dir = length > 0 ? to * (1 / length) : Vec2{0, 1};
    // The right axis points away from the box, so the left axis, the way it crawls, points at it.
    tortoise.setRotation(toDegrees(std::atan2(-dir.y, -dir.x)));
    if (auto* walker = tortoise.get<CharacterScript>()) walker->speed = kAnsweredSpeed;
    if (auto* collider = object().get<Collider2D>()) collider->enabled = false;
    if (cs.correctParticle) {
        const Object& effect = *cs.correctParticle;
        Object& copy = spawn(effect, {}, 0, cs.parentCanvas.get());
        copy.localPosition = effect.localPosition;
        copy.localRotation = effect.localRotation;
        destroy(copy, kEffectLife);
    }
    common::say(common::kWellDone);
    if (auto* scores = ScoreManagerScript::sm.get()) scores->UpdateScore();
}

Sequence CharacterScript::OnWrong() {
    auto* scores = ScoreManagerScript::sm.get();
    auto* sound = SoundManagerScript::sm.get();
    if (!scores) co_return;
    scores->WrongAnswerSelected();
    if (scores->wrongCount >= 3) co_return;  // the game is over
    auto& cs = *ControllerScript::cs;
    if (Object* tortoise = cs.currCaterPillar.get()) {
        tween::scale(*tortoise, {0, 0}, 1);
        destroy(*tortoise, 2.5);
        if (cs.wrongParticle) {
            Object& effect = spawn(*cs.wrongParticle, {}, 0, cs.parentCanvas.get());
            effect.localPosition = canvasPointAt(effect.parent(), tortoise->position());
            destroy(effect, kEffectLife);
        }
    }
    if (sound) sound->PlaySound(sound->wrongsound);
    common::say(common::kTryAgain);
    co_await wait(2);
    if (!ScoreManagerScript::sm || !ControllerScript::cs || ScoreManagerScript::sm->wrongCount > 2) co_return;
    ControllerScript::cs->SpawnRandomTortoise();
    if (auto* s = SoundManagerScript::sm.get()) s->PlaySound(s->wrongsound);
}

}  // namespace mm
