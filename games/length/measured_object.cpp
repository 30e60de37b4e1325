/*
 * Moves the object with the finger and decides at release where it ends, endPos or originPos, with
 * turn keeping its rotation in step. The pointer handlers act only while time runs; resetPos and
 * lieStill work at any time scale.
 */
#include "games/length/measured_object.h"

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/time.h"

namespace mm {

namespace {
bool running() { return time::scale() > 0; }
Vec2 finger() { return camera::screenToWorld(input::pointerPosition()); }
}  // namespace

void Length2_ObjectMove::onTouched() {
    if (!running()) return;
    selected = true;
    // With the object at x 2 and the finger at 1.5 the grip is 0.5, so a drag to 3 puts it at 3.5.
    grip = object().position() - finger();
}

void Length2_ObjectMove::onTouchDrag() {
    if (running()) object().setPosition(finger() + grip);
}

void Length2_ObjectMove::onTouchReleased() {
    if (!running()) return;
    selected = false;
    // Judged by the object's position, not the finger's.
    if (object().position().y < kStripLine) {
        object().setPosition(endPos);
        turn(true);
    } else {
        object().setPosition(originPos);
        turn(false);
    }
}

void Length2_ObjectMove::resetPos() {
    if (selected) return;
    object().setPosition(originPos);
    turn(false);
}

void Length2_ObjectMove::lieStill() {
    selected = false;
    object().setPosition(endPos);
    turn(true);
    if (auto* collider = object().get<Collider2D>()) collider->enabled = false;
}

// A quarter turn clockwise to lie along the strip, and back to stand upright;
// each only once, whatever the drops in between.
void Length2_ObjectMove::turn(bool lieDown) {
    if (!rotateObj || Rotated == lieDown) return;
    object().localRotation += lieDown ? -90.0f : 90.0f;
    Rotated = lieDown;
}

}  // namespace mm
