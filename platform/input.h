// Keys and the primary pointer as the games read them in their frame step.
// Pointer events also reach UI elements and colliders through the event system.
#pragma once

#include "platform/geometry.h"
#include "platform/host.h"

namespace mm {
class Object;
}

namespace mm::input {

bool keyDown(Key key);   // went down this frame
bool keyUp(Key key);     // went up this frame
bool keyHeld(Key key);
float horizontalAxis();  // -1 (left held), 0 or 1 (right held)
bool pointerPressed();   // the primary pointer went down this frame
bool pointerReleased();  // it went up this frame
bool pointerHeld();
Vec2 pointerPosition();  // screen (reference) pixels, origin bottom-left, y up
Object* selected();      // the UI element last pressed, or null
void setSelected(Object* element);

}  // namespace mm::input
