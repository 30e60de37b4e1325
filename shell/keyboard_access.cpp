#include "shell/keyboard_access.h"

#include "platform/input.h"
#include "platform/store.h"

namespace mm {

namespace {
constexpr char kKeyboardAccess[] = "Corner_KeyboardAccess";  // to come from the corner's settings header once it is in
}  // namespace

void applyKeyboardAccess() { input::setKeyboardAccess(store::get(kKeyboardAccess, 0) != 0); }

std::vector<SceneEntry> withKeyboardAccess(std::vector<SceneEntry> scenes) {
    for (auto& entry : scenes)
        entry.build = [build = std::move(entry.build)](Scene& scene) {
            applyKeyboardAccess();
            build(scene);
        };
    return scenes;
}

}  // namespace mm
