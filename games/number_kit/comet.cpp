/*
 * Moves the comets of level two, judges what enters their triggers and replaces the ones shot
 * down. A marker holds the comet root, whose first child is the body carrying the script; the root
 * travels and the body turns. A correct hit hides the root but keeps it alive until
 * SpawnNewCometatHit has put a successor under the same marker. The old label leaves the
 * controller's allTexts at the hit, and the new one joins at the back and gets its fact there.
 */
#include "games/number_kit/comet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "games/common/countdown.h"
#include "games/common/record.h"
#include "games/common/voice.h"
#include "games/number_kit/level2_controller.h"
#include "games/number_kit/level2_score.h"
#include "games/number_kit/ship.h"
#include "games/number_kit/slow_motion.h"
#include "games/number_kit/sounds.h"
#include "platform/os.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/tween.h"

namespace mm {

namespace {
constexpr const char* kShipName = "BattleShip";
constexpr Vec2 kFacingPoint{0, 1};  // the fixed world point every comet body turns its nose to
}  // namespace

EnemyCometScript* bodyOf(Object& comet) {
    return comet.children().empty() ? nullptr : comet.children()[0]->get<EnemyCometScript>();
}

void setFact(Text& label, int a, int b) {
    label.text = std::to_string(a) + "X" + std::to_string(b);
    // Label and product change together, so a hit is judged by the fact on show: 3 and 4 give
    // "3X4" and 12.
    if (auto* comet = ControllerScriptLvl3::cometOf(label)) comet->currentValue = a * b;
}

void EnemyCometScript::update() {
    ControllerScriptLvl3* controller = ControllerScriptLvl3::cs.get();
    if (!controller || controller->isGameOver) return;
    Object* comet = root();
    if (!comet) return;
    Vec2 p = object().position();
    if (Object* ship = controller->Spaceshooter.get()) {
        Vec2 to = ship->position() - comet->position();
        float step = common::timerSpeed(speed) * time::deltaTime() * 0.5f;
        float distance = to.length();
        // Within one step of the ship the comet lands on it exactly instead of overshooting, and a
        // zero distance never reaches the division. At distance 4 and step 0.1 it covers a
        // fortieth of the offset.
        comet->setPosition(distance <= step || distance == 0 ? ship->position()
                                                             : comet->position() + to * (step / distance));
    }
    Vec2 d = kFacingPoint - p;
    // atan2 counts from the x axis, so taking off 90 makes rotation 0 point up: a body at (0, -2)
    // gets 90 - 90 = 0, one at (3, 1) gets 180 - 90 = 90.
    float angle = d.length() == 0 ? -90 : toDegrees(std::atan2(d.y, d.x)) - 90;
    object().setRotation(angle);
}

void EnemyCometScript::effect(const Ref<Object>& effectTemplate) {
    if (!effectTemplate) return;
    // Hung under the marker, not the comet, so hiding or removing the comet leaves the effect its
    // two seconds.
    destroy(spawn(*effectTemplate, object().position(), 0, marker()), 2);
}

void EnemyCometScript::onTriggerEnter2D(Collider2D& entering) {
    // A hit comet is judged once: its trigger is off until a new comet takes its place.
    auto* trigger = object().get<Collider2D>();
    if (trigger && !trigger->enabled) return;
    Object& other = entering.object();
    ControllerScriptLvl3* controller = ControllerScriptLvl3::cs.get();
    Bulletshooter* ship = controller && controller->Spaceshooter ? controller->Spaceshooter->get<Bulletshooter>() : nullptr;
    SoundManager2* sound = SoundManager2::sm.get();
    TimeManager* clock = TimeManager::tm.get();
    ScoreManagerLvl3* keeper = ScoreManagerLvl3::sm.get();
    int target = ship ? ship->notoHit : 0;
    // Something with this body's own name, such as another comet, takes neither branch below.
    bool foreign = other.name != object().name;

    if (foreign && other.name != kShipName) {
        if (clock) clock->DoSlowMotion();
        common::answered(multiText ? multiText->text : std::string(), currentValue == target, currentValue == target ? 1 : 0);
        if (currentValue == target) {
            effect(controller ? controller->hitTemplate : Ref<Object>{});
            if (Object* comet = root()) comet->localScale = {0, 0};
            if (trigger) trigger->enabled = false;
            startSequence(SpawnNewCometatHit());
            destroy(other);
            // Just past the 3-second wait of SpawnNewCometatHit, which finds the marker through
            // this root; removed earlier, it would leave the successor no place.
            if (Object* comet = root()) destroy(*comet, 3.1);
            RemoveTextfromList();
            if (sound) sound->PlaySound(sound->level2Sounds.correctSound);
            if (ship) ship->GenerateRandomMiddleNumber();
            common::say(common::kWellDone);  // and the next number after it
            // Reads notoHit afresh, because target was taken before the new number was generated.
            if (ship) common::ask(common::line({"say_shoot_the_comet_that_makes", ship->notoHit}));
            if (keeper) keeper->UpdateScore();
        } else {
            if (keeper) keeper->ReduceLife();
            if (sound) sound->PlaySound(sound->level2Sounds.wrongSound);
            if (!keeper || keeper->wrongCount < 3) common::say(common::kTryAgain);  // the third is the game over
            effect(controller ? controller->wronghitTemplate : Ref<Object>{});
        }
    } else if (other.name == kShipName && !(controller && controller->isGameOver)) {
        os::log("GameOver called");
        if (controller) {
            controller->GameOver();
            if (controller->Spaceshooter) tween::scale(*controller->Spaceshooter, {0, 0}, 0);
        }
        object().setActive(false);
        effect(controller ? controller->wronghitTemplate : Ref<Object>{});
    }
}

Sequence EnemyCometScript::SpawnNewCometatHit() {
    co_await wait(3);
    // Looked up after the wait, since the controller or the marker may have gone in those three
    // seconds.
    ControllerScriptLvl3* controller = ControllerScriptLvl3::cs.get();
    Object* at = marker();
    if (!controller || !controller->EnemyCometTemplate || !at) co_return;
    Object& comet = spawn(*controller->EnemyCometTemplate, at->position(), 0, at);
    if (auto* body = bodyOf(comet)) controller->allTexts.emplace_back(body->multiText.get());
    DefinetextfornewSpawn();
}

void EnemyCometScript::RemoveTextfromList() {
    ControllerScriptLvl3* controller = ControllerScriptLvl3::cs.get();
    if (!controller) return;
    auto& list = controller->allTexts;
    auto own = std::find(list.begin(), list.end(), multiText);
    if (own != list.end()) list.erase(own);
}

void EnemyCometScript::DefinetextfornewSpawn() {
    ControllerScriptLvl3* controller = ControllerScriptLvl3::cs.get();
    // The upper bound is left out, so factors run from 1 to 11 and a successor can reach 11X11 =
    // 121, while the opening comets stop at 9X9 = 81.
    int a = random::range(1, 12);
    int b = random::range(1, 12);
    if (!controller || controller->allTexts.empty()) return;
    if (Text* label = controller->allTexts.back().get()) setFact(*label, a, b);
}

}  // namespace mm
