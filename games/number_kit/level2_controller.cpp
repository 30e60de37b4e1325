/*
 * Sets up and ends level two. The play button places markers evenly on a circle around the ship,
 * hangs a comet under each, gives the comets their facts and only then lets the ship pick its
 * number. From there the comets run themselves, reading the ship, the templates and isGameOver
 * from this controller and keeping allTexts up to date as they are replaced. GameOver can be
 * reached from several comets but acts once.
 */
#include "games/number_kit/level2_controller.h"

#include <algorithm>
#include <cmath>

#include "games/common/record.h"
#include "games/number_kit/comet.h"
#include "games/number_kit/level2_score.h"
#include "games/number_kit/ship.h"
#include "games/number_kit/slow_motion.h"
#include "games/number_kit/sounds.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/tween.h"

namespace mm {

namespace {
template <class T>
void appendOnce(std::vector<Ref<T>>& list, T* item) {
    if (item && std::find(list.begin(), list.end(), Ref<T>(item)) == list.end()) list.emplace_back(item);
}
}  // namespace

void ControllerScriptLvl3::start() { cs = this; }

EnemyCometScript* ControllerScriptLvl3::cometOf(const Text& label) {
    Object* root = label.object().parent();
    return root ? bodyOf(*root) : nullptr;
}

Vec2 ControllerScriptLvl3::RandomCircle(Vec2 center, float radius, int a) {
    float ang = toRadians(static_cast<float>(a));
    // Sine goes to x and cosine to y, so 0 degrees is straight above the centre and 90 is to its
    // right.
    return {center.x + radius * std::sin(ang), center.y + radius * std::cos(ang)};
}

void ControllerScriptLvl3::OnclickPlaybutton() {
    time::setScale(1);
    if (auto* sound = SoundManager2::sm.get()) sound->PlayVoice(sound->level2Sounds.voiceover);
    if (EnemyCometTemplate)
        if (auto* body = bodyOf(*EnemyCometTemplate)) body->speed = 0.1f;
    if (!Spaceshooter) return;
    Vec2 center = Spaceshooter->position();
    for (int i = 0; i < numberofEnemies; ++i) {
        // Multiplying before dividing keeps the rounding from adding up: 8 comets stand 45 degrees
        // apart, and with 7 the fourth is at 1080 / 7 = 154, not 3 x 51 = 153.
        int angle = (i * 360) / numberofEnemies;
        if (!spawnPosTemplate) break;
        Object& marker = spawn(*spawnPosTemplate, RandomCircle(center, radius, angle), 0, Spaceshooter->parent());
        appendOnce(spawnPositionsList, &marker);
    }
    SpawnCometsatPosition();
    MakedifferentMultiples();
    // The rocket shows its number from the moment there are comets to aim at.
    if (auto* ship = Spaceshooter->get<Bulletshooter>()) ship->GenerateRandomMiddleNumber();
}

void ControllerScriptLvl3::SpawnCometsatPosition() {
    if (!EnemyCometTemplate) return;
    for (const auto& marker : spawnPositionsList) {
        if (!marker) continue;
        // The comet becomes the marker's child: it finds its marker through that link when it
        // needs a successor, and shrinking the marker shrinks the comet with it.
        Object& comet = spawn(*EnemyCometTemplate, marker->position(), 0, marker.get());
        if (auto* body = bodyOf(comet)) appendOnce(allTexts, body->multiText.get());
    }
}

void ControllerScriptLvl3::MakedifferentMultiples() {
    for (int i = 0; i < numberofEnemies && i < static_cast<int>(allTexts.size()); ++i) {
        // Factors run from 1 to 9, as the upper bound is left out. Two comets may carry the same
        // fact or product.
        int a = random::range(1, 10);
        int b = random::range(1, 10);
        if (Text* label = allTexts[i].get()) setFact(*label, a, b);
    }
}

void ControllerScriptLvl3::Shootbutton() {
    if (!Spaceshooter) return;
    if (auto* ship = Spaceshooter->get<Bulletshooter>()) ship->ShootBullets();
}

// The physics step follows the scale, so a Resume from slow motion fires at full speed at once.
void ControllerScriptLvl3::ChangeTimeScale(float timeValue) {
    time::setScale(timeValue);
    // At scale 0.5 the physics step is halved, so slow motion stays smooth; above 1 it stays at
    // kPhysicsStep. A pause at scale 0 keeps the last step, since a step of zero would not
    // advance.
    if (time::scale() > 0) time::setFixedDeltaTime(std::min(time::scale(), 1.0f) * kPhysicsStep);
}

void ControllerScriptLvl3::GameOver() {
    if (isGameOver) return;  // comets reaching the ship together end the game once
    if (const ScoreManagerLvl3* keeper = ScoreManagerLvl3::sm.get()) common::ended(keeper->score);
    if (auto* sound = SoundManager2::sm.get()) sound->PlayGameOverSound();
    // Shrinking the markers takes the comets under them along, so the comets need no list of their
    // own here.
    for (const auto& marker : spawnPositionsList)
        if (marker) tween::scale(*marker, {0, 0}, 0.5f);
    if (Object* panel = GameOverPanel.get()) {
        panel->setActive(true);
        tween::scale(*panel, {0.5f, 0.5f}, 1);
    }
    if (Spaceshooter) tween::scale(*Spaceshooter, {0, 0}, 0.2f);
    isGameOver = true;
}

void ControllerScriptLvl3::fields(FieldVisitor& f) {
    f("radius", radius);
    f("Spaceshooter", Spaceshooter);
    f("numberofEnemies", numberofEnemies);
    f("EnemyCometTemplate", EnemyCometTemplate);
    f("spawnPosTemplate", spawnPosTemplate);
    f("hitTemplate", hitTemplate);
    f("wronghitTemplate", wronghitTemplate);
    f("GameOverPanel", GameOverPanel);
    f("spawnPositionsList", spawnPositionsList);
    f("allTexts", allTexts);
    f("isLeft", isLeft);
    f("isRight", isRight);
    f("isGameOver", isGameOver);
}

}  // namespace mm
