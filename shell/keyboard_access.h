// Keyboard and switch access follows the grown-ups' setting: every screen opens
// with it as stored (off unless turned on), so a change holds from the next screen.
#pragma once

#include <vector>

#include "platform/scene.h"

namespace mm {

// Turns keyboard access on or off as the stored setting says.
void applyKeyboardAccess();
// The same scenes, each applying the setting before it is built.
std::vector<SceneEntry> withKeyboardAccess(std::vector<SceneEntry> scenes);

}  // namespace mm
