// Where the option boxes and effects of the tortoise game's canvas lie in the
// world, so that a tortoise can turn to a box and an effect can sit on a tortoise.
#pragma once

#include "platform/object.h"

namespace mm {

// The world point an object is drawn at (a UI element's centre, through the camera).
Vec2 worldPointOf(const Object& object);
// The point under a root canvas (null: a screen canvas) at which an element is
// drawn over this world point, whether the canvas is on the screen or in the world.
Vec2 canvasPointAt(const Object* canvas, Vec2 world);

}  // namespace mm
