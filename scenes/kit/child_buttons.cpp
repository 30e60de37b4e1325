/*
 * Builds one button for each possible child, all on the same spot, and returns them in index order
 * for the caller to place.
 */
#include "scenes/kit/child_buttons.h"

#include <string>

#include "platform/profiles.h"
#include "scenes/ui_kit.h"

namespace mm::kit {

std::vector<Ref<Object>> childButtons(Object& parent, float y, Vec2 size, float nameFont,
                                      const std::function<std::function<void()>(int)>& onPress) {
    std::vector<Ref<Object>> buttons;
    for (int i = 0; i < Profiles::kMaxProfiles; ++i) {
        Object& b = button(parent, {"Child" + std::to_string(i), {0, y}, size, Style::Round, "", "bear"}, onPress(i)).object();
        // A nameFont of 0 leaves the names out; otherwise the text's centre is one font size below
        // the button.
        if (nameFont > 0) text(b, "Name", "", {0, -size.y / 2 - nameFont}, {size.x + 40, nameFont * 1.6f}, nameFont).wrap = false;
        buttons.emplace_back(b);
    }
    return buttons;
}

}  // namespace mm::kit
