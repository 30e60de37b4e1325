/*
 * Moves a scroll view's normalized position by a small step per frame. An arrow press sets flags
 * that update turns into fast steps, and the slow drift is added on top, turning round near each
 * end. Both kinds of step go through scroll, which also clears the flags when the pointer is
 * released.
 */
#include "games/shapes/tray.h"

#include "games/common/countdown.h"
#include "platform/input.h"
#include "platform/time.h"

namespace mm {

void Tess1ScrollRectScript::start() {
    sr = object().get<ScrollRect>();
    goingRight = true;
}

float Tess1ScrollRectScript::position() const { return sr ? sr->horizontalNormalizedPosition() : 0; }

void Tess1ScrollRectScript::update() {
    // The fast steps are not multiplied by delta time, so a zero time scale would not stop them by
    // itself.
    if (time::scale() == 0) return;
    if (mouseDown) {
        if (buttonRight)
            ScrollRight();
        else if (buttonLeft)
            ScrollLeft();
    }
    if (position() < 0.988f && goingRight) ScrollSlowRight();
    // The turning points lie just inside the drift's limits (0.987 against 0.988, 0.0125 against
    // 0.012), so the direction flips before the drift stops. With the limits the other way round
    // the tray would stall at an end.
    if (position() >= 0.987f)
        goingRight = false;
    else if (position() <= 0.0125f)
        goingRight = true;
    if (position() > 0.012f && !goingRight) ScrollSlowLeft();
}

void Tess1ScrollRectScript::ButtonRightIsPressed() {
    mouseDown = true;
    buttonRight = true;
}

void Tess1ScrollRectScript::ButtonLeftIsPressed() {
    mouseDown = true;
    buttonLeft = true;
}

// At 0.005 a frame, the range from 0 to 1 takes about 200 frames.
void Tess1ScrollRectScript::ScrollRight() { scroll(kFast, buttonRight); }
void Tess1ScrollRectScript::ScrollLeft() { scroll(-kFast, buttonLeft); }
void Tess1ScrollRectScript::ScrollSlowRight() { scroll(common::timerSpeed(kSlow), buttonRight); }
void Tess1ScrollRectScript::ScrollSlowLeft() { scroll(-common::timerSpeed(kSlow), buttonLeft); }

// The flag comes by reference so that a release clears the side being scrolled. Drift steps take
// the same path, so they too skip the frame of a release.
void Tess1ScrollRectScript::scroll(float step, bool& arrow) {
    if (input::pointerReleased()) {
        mouseDown = false;
        arrow = false;
        return;
    }
    if (sr) sr->setHorizontalNormalizedPosition(position() + step);
}

void Tess1ButtonScript::onPointer(Pointer, const PointerData&) {
    if (Tess1ScrollRectScript* tray = SRScript.get()) {
        if (isRightButton)
            tray->ButtonRightIsPressed();
        else
            tray->ButtonLeftIsPressed();
    }
}

}  // namespace mm
