/*
 * Wraps each scene's build function so that the stored setting is read again and reaches the input
 * system every time a scene is built.
 */
#include "shell/keyboard_access.h"

#include "games/common/settings.h"
#include "platform/input.h"

namespace mm {

void applyKeyboardAccess() { input::setKeyboardAccess(common::settings::keyboardAccess()); }

std::vector<SceneEntry> withKeyboardAccess(std::vector<SceneEntry> scenes) {
    for (auto& entry : scenes)
        entry.build = [build = std::move(entry.build)](Scene& scene) {
            applyKeyboardAccess();
            build(scene);
        };
    return scenes;
}

}  // namespace mm
