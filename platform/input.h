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

#include <vector>

#include "platform/geometry.h"
#include "platform/host.h"

namespace mm {
class Object;
}

namespace mm::input {

bool keyDown(Key key);              // went down this frame
bool keyUp(Key key);                // went up this frame
bool keyHeld(Key key);              // down now (Left and Right also come from A and D on a keyboard)
float horizontalAxis();             // -1 (left held), 0 (neither or both) or 1 (right held); no smoothing
bool pointerPressed();              // the primary pointer went down this frame
bool pointerReleased();             // it went up this frame (lifted, or taken over by the system)
bool pointerHeld();                 // down now
Vec2 pointerPosition();             // screen (reference) pixels, origin bottom-left, y up
Object* selected();                 // the UI element last pressed, or null; a press on empty screen clears it
void setSelected(Object* element);  // makes an element the selected one (null: none)
// Lets go of the press being made as the system taking it over would: the
// element pressed hears Up, a dragged one EndDrag (it drops nowhere), nothing
// is clicked, and the rest of the press reaches nothing. A pause does this.
void cancelPress();
// The keys that went down this frame in the order they were pressed, a key pressed
// twice twice: typing, where keyDown would lose the order of keys quicker than a frame.
const std::vector<Key>& keysPressed();

// Keyboard and switch access, off until turned on. When on, Tab and Down step a
// focus ring forward over the buttons a tap could press now (the topmost panel's
// first, each layer in reading order), Up steps back, and so do Left and Right on
// a screen that never reads them; after the last button comes a step with no
// focus. Enter or Space presses the focused button with a tap at its centre;
// with nothing focused both stay the screen's. Keys spent on the focus never
// reach keyDown. A touch, a new scene or turning it off clears the focus.
void setKeyboardAccess(bool on);
bool keyboardAccess();
Object* focused();  // the focused button while a tap could press it, or null

}  // namespace mm::input
