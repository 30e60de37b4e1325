/*
 * Settles a landing in level one. A border only makes a sound and leaves the character in flight;
 * anything else counts as a box, and its tag decides between score and lost life. Either way the
 * character is then taken out of the physics and hops into the box, and unless the game is over
 * RemoveOldOptions clears the board for the next question.
 */
#include "games/number_kit/landing.h"

#include "games/common/record.h"
#include "games/common/voice.h"
#include "games/number_kit/level1_controller.h"
#include "games/number_kit/level1_score.h"
#include "games/number_kit/sounds.h"
#include "platform/physics.h"
#include "platform/sprite.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace mm {

namespace {
constexpr Color kRight{0, 1, 0, 1};
constexpr Color kWrong{1, 0, 0, 1};
constexpr float kLandingHop = 1.5f;  // world units: a hop into the box that stays well inside the screen
}  // namespace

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
            // Must be set before the call below, which spawns the answer copies at this box.
            controller->currHitObj = other;
            controller->SpawnMoreOnCorrect();
        }
        if (sound) sound->PlaySound(sound->level1Sounds.correctSound);
        common::say(common::kWellDone);
    } else {
        if (boxImage) tween::color(*boxImage, kWrong, 2);
        if (keeper) keeper->ReduceLife();
        // On the third wrong answer the sign, sound and "try again" are left out, as ReduceLife
        // has then ended the game.
        if (keeper && keeper->wrongCount != 3) {
            if (controller) startSequence(controller->WrongAnswerAnim());
            if (sound) sound->PlaySound(sound->level1Sounds.wrongsound);
            common::say(common::kTryAgain);
        }
    }
    // From here the tweens alone move the character, and the disabled collider is what makes the
    // check at the top drop later contacts.
    if (auto* collider = object().get<Collider2D>()) collider->enabled = false;
    if (auto* body = object().get<Rigidbody2D>()) body->simulated = false;
    Object* entry = other.children().empty() ? nullptr : other.children()[0].get();
    tween::jump(object(), entry ? entry->position() : other.position(), kLandingHop, 1, 0.4f);
    tween::scale(object(), {0, 0}, 0.4f);
    if (!object().children().empty()) object().children()[0]->setActive(false);  // the glow
    object().setRotation(90);
    // Runs on this character's component, which therefore has to stay alive through the waits; it
    // is the sequence itself that removes the character. After a third wrong answer the board
    // stays as it is.
    if (controller && (!keeper || keeper->wrongCount <= 2)) startSequence(controller->RemoveOldOptions());
}

}  // namespace mm
