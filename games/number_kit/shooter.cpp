#include "games/number_kit/shooter.h"

#include <cmath>

#include "games/number_kit/level1_controller.h"
#include "platform/animation.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/time.h"

namespace mm {

namespace {
// The throw is the push of one nominal frame, so no frame rate or slow frame changes where it lands.
constexpr float kThrowFrame = 1.0f / 60;

// The object's local x axis in world space.
Vec2 rightOf(const Object& o) {
    float r = toRadians(o.rotation());
    return {std::cos(r), std::sin(r)};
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
    if (object().children().size() > 1) object().children()[1]->setActive(false);  // the aim arrow
    if (auto* controller = ControllerScriptLvl2::cs2.get()) controller->isForceApplied = true;
}

}  // namespace mm
