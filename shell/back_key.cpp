/*
 * On an Escape press, walks past empty, hidden and non-interactable entries, runs one button's
 * click handlers and stops, so a press never triggers two.
 */
#include "shell/back_key.h"

#include "platform/input.h"
#include "platform/ui.h"

namespace mm {

void BackKeyButtons::update() {
    if (!input::keyDown(Key::Escape)) return;
    for (const Ref<Object>& target : buttons) {
        if (!target || !target->activeInHierarchy()) continue;
        if (auto* button = target->get<Button>(); button && button->interactable) {
            for (auto& onClick : button->onClick)
                if (onClick) onClick();
            return;
        }
    }
}

}  // namespace mm
