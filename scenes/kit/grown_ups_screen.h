// The grown-ups' screens' frame: the plain meadow, a heading and a way back
// (named "Back"; the screen hands it to the back key).
#pragma once

#include <functional>
#include <string>

#include "platform/scene.h"
#include "platform/ui.h"

namespace mm::kit {

Button& grownUpsScreen(Scene& scene, Object*& ui, const std::string& heading, std::function<void()> onBack);

}  // namespace mm::kit
