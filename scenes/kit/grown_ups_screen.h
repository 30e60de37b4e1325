// The grown-ups' screens' frame: the plain meadow, a heading and a way back
// (named "Back"; the screen hands it to the back key).
#pragma once

#include <functional>
#include <string>

#include "platform/scene.h"
#include "platform/ui.h"

namespace mm::kit {

struct GrownUpsScreen {
    Object& ui;    // the canvas the screen's own elements go on
    Button& back;  // for the screen's back key
};

GrownUpsScreen grownUpsScreen(Scene& scene, const std::string& heading, std::function<void()> onBack);

}  // namespace mm::kit
