#include "games/number_kit/shooter.h"

#include <cmath>

#include "games/common/record.h"
#include "games/common/voice.h"
#include "games/number_kit/level1_controller.h"
#include "games/number_kit/level1_score.h"
#include "games/number_kit/sounds.h"
#include "platform/animation.h"
#include "platform/input.h"
#include "platform/sprite.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace mm {

namespace {
constexpr Color kRight{0, 1, 0, 1};
constexpr Color kWrong{1, 0, 0, 1};
// The throw is the push of one nominal frame, so no frame rate or slow frame changes where it lands.
constexpr float kThrowFrame = 1.0f / 60;
constexpr float kLandingHop = 1.5f;  // world units: a hop into the box that stays well inside the screen

// The object's local x axis in world space.
Vec2 rightOf(const Object& o) {
    float r = toRadians(o.rotation());
    return {std::cos(r), std::sin(r)};
}

void hideChild(Object& o, std::size_t i) {
    if (o.children().size() > i) o.children()[i]->setActive(false);
}
}  // namespace

void setLaunchable(Object& character, bool on) {
    if (auto* collider = character.get<Collider2D>()) collider->enabled = on;
    if (auto* shooter = character.get<ShooterScript>()) shooter->enabled = on;
}

void ShooterScript::update() {
    ControllerScriptLvl2* controller = ControllerScriptLvl2::cs2.get();
    if (!controller || controller->isForceApplied || time::scale() == 0) return;  // no throw while time stands still
    if (!input::keyDown(Key::Space) && !input::pointerPressed()) return;
    Object* selected = input::selected();
    if (selected && selected->name == "PauseButton") return;
    ShootCharacter();
}

void ShooterScript::ShootCharacter() {
    if (auto* aim = object().get<Animation>()) aim->enabled = false;  // held at the angle it is thrown at
    if (auto* body = object().get<Rigidbody2D>()) {
        body->addForce(rightOf(object()) * (Forcevalue * kThrowFrame), ForceMode::Impulse);
        body->addTorque(TorqueValue * kThrowFrame, ForceMode::Impulse);
        body->gravityScale = 3;
        body->mass = 10;
    }
    hideChild(object(), 1);
    if (auto* controller = ControllerScriptLvl2::cs2.get()) controller->isForceApplied = true;
}

void OnCollisionScript::onCollisionEnter2D(const Collision2D& hit) {
    // Contacts of one step arrive together; after the landing the rest are stale.
    if (!hit.ownCollider.enabled) return;
    Object& other = hit.object();
    SoundManager2* sound = SoundManager2::sm.get();
    ControllerScriptLvl2* controller = ControllerScriptLvl2::cs2.get();
    ScoreManagerLvl2* keeper = ScoreManagerLvl2::sm.get();
    if (other.tag == "Borders") {
        if (sound) sound->PlaySound(sound->level1Sounds.bouncesound);
        return;
    }
    SpriteRenderer* boxImage = other.get<SpriteRenderer>();
    const Text* label = other.getInChildren<Text>();
    common::answered(label ? label->text : std::string(), other.tag == "correct", other.tag == "correct" ? 1 : 0);
    if (other.tag == "correct") {
        if (boxImage) tween::color(*boxImage, kRight, 2);
        if (keeper) keeper->UpdateScore();
        if (controller) {
            controller->currHitObj = other;
            controller->SpawnMoreOnCorrect();
        }
        if (sound) sound->PlaySound(sound->level1Sounds.correctSound);
        common::say(common::kWellDone);
    } else {
        if (boxImage) tween::color(*boxImage, kWrong, 2);
        if (keeper) keeper->ReduceLife();
        if (keeper && keeper->wrongCount != 3) {
            if (controller) startSequence(controller->WrongAnswerAnim());
            if (sound) sound->PlaySound(sound->level1Sounds.wrongsound);
            common::say(common::kTryAgain);
        }
    }
    if (auto* collider = object().get<Collider2D>()) collider->enabled = false;
    if (auto* body = object().get<Rigidbody2D>()) body->simulated = false;
    Object* entry = other.children().empty() ? nullptr : other.children()[0].get();
    tween::jump(object(), entry ? entry->position() : other.position(), kLandingHop, 1, 0.4f);
    tween::scale(object(), {0, 0}, 0.4f);
    hideChild(object(), 0);
    object().setRotation(90);
    if (controller && (!keeper || keeper->wrongCount <= 2)) startSequence(controller->RemoveOldOptions());
}

}  // namespace mm
