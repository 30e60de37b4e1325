// Keys and the primary pointer as the games read them in their frame step.
//
// Usage, for game code:
//   if (input::keyDown(Key::Space) || input::pointerPressed()) shoot();
//   ship.localRotation -= input::horizontalAxis() * speed * time::deltaTime();
//   Vec2 at = camera::screenToWorld(input::pointerPosition());
// Pointer events also reach objects directly, delivered at the frame's input
// step: UI elements hear Down, Click, BeginDrag, Drag, EndDrag and Drop
// (object.h, ui.h); world objects hear onTouched, onTouchDrag and
// onTouchReleased through their Collider2D (physics.h). UI elements above take
// a press first.
#pragma once

#include "platform/geometry.h"
#include "platform/host.h"

namespace mm {
class Object;
}

namespace mm::input {

bool keyDown(Key key);   // went down this frame
bool keyUp(Key key);     // went up this frame
bool keyHeld(Key key);   // down now (Left and Right also come from A and D on a keyboard)
float horizontalAxis();  // -1 (left held), 0 (neither or both) or 1 (right held); no smoothing
bool pointerPressed();   // the primary pointer went down this frame
bool pointerReleased();  // it went up this frame
bool pointerHeld();      // down now
Vec2 pointerPosition();  // screen (reference) pixels, origin bottom-left, y up
Object* selected();      // the UI element last pressed, or null; a press on empty screen clears it
void setSelected(Object* element);  // makes an element the selected one (null: none)

}  // namespace mm::input
