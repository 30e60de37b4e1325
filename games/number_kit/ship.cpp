#include "games/number_kit/ship.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "games/common/record.h"
#include "games/number_kit/comet.h"
#include "games/number_kit/level2_controller.h"
#include "games/number_kit/sounds.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/time.h"

namespace mm {

namespace {
// The object's local y axis in world space.
Vec2 upOf(const Object& o) {
    float r = toRadians(o.rotation());
    return {-std::sin(r), std::cos(r)};
}
}  // namespace

void Bulletshooter::update() {
    ControllerScriptLvl3* controller = ControllerScriptLvl3::cs.get();
    if (controller && controller->isGameOver) return;  // nothing behind the game-over panel acts
    if (input::keyDown(Key::Space)) ShootBullets();
    float turn = speed * time::deltaTime();
    object().localRotation -= input::horizontalAxis() * turn;
    if (controller && controller->isLeft)
        object().localRotation += turn;
    else if (controller && controller->isRight)
        object().localRotation -= turn;
}

void Bulletshooter::ShootBullets() {
    // While time stands still a shot would wait at the muzzle and go off on Resume.
    if (!bulletTemplate || !bulletPosition || time::scale() == 0) return;
    Object& bullet = spawn(*bulletTemplate, bulletPosition->position(), object().rotation(), object().parent());
    if (auto* body = bullet.get<Rigidbody2D>()) body->addForce(upOf(object()) * 500);
    if (auto* sound = SoundManager2::sm.get()) sound->PlaySound(sound->level2Sounds.laserSound);
    destroy(bullet, 2);
}

// The target is the product of one of the two oldest comets on the board.
void Bulletshooter::GenerateRandomMiddleNumber() {
    int k = random::range(0, 2);
    ControllerScriptLvl3* controller = ControllerScriptLvl3::cs.get();
    if (!controller || controller->allTexts.empty()) return;
    k = std::min<int>(k, static_cast<int>(controller->allTexts.size()) - 1);
    Text* label = controller->allTexts[k].get();
    EnemyCometScript* comet = label ? ControllerScriptLvl3::cometOf(*label) : nullptr;
    if (!comet) return;
    notoHit = comet->currentValue;
    if (textonShip) textonShip->text = std::to_string(notoHit);
    common::asked("?X?=" + std::to_string(notoHit));
}

}  // namespace mm
