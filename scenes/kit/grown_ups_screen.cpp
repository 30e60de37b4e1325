#include "scenes/kit/grown_ups_screen.h"

#include "scenes/kit/layout.h"
#include "scenes/ui_kit.h"

namespace mm::kit {

Button& grownUpsScreen(Scene& scene, Object*& ui, const std::string& heading, std::function<void()> onBack) {
    camera(scene);
    backdrop(scene, "meadow_plain_bg");
    ui = &canvas(scene, "Canvas");
    text(*ui, "Heading", heading, {0, 420}, {1200, 120}, 88);
    return button(*ui, {"Back", layout::kTopLeft, layout::kRoundButton, Style::Round, "", "icon_back"}, std::move(onBack));
}

}  // namespace mm::kit
