/*
 * Sets up the camera, background and canvas, adds the heading and Back, and returns the canvas and
 * Back for the calling scene to build on and wire.
 */
#include "scenes/kit/grown_ups_screen.h"

#include "scenes/kit/layout.h"
#include "scenes/ui_kit.h"

namespace mm::kit {

GrownUpsScreen grownUpsScreen(Scene& scene, const std::string& heading, std::function<void()> onBack) {
    camera(scene);
    backdrop(scene, "meadow_plain_bg");
    Object& ui = canvas(scene, "Canvas");
    text(ui, "Heading", heading, {0, 420}, {1200, 120}, 88);
    return {ui, button(ui, {"Back", layout::kTopLeft, layout::kRoundButton, Style::Round, "", "icon_back"}, std::move(onBack))};
}

}  // namespace mm::kit
