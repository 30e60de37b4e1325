/*
 * Shows and hides panels, tolerating unset references, and ties the time scale and the back key to
 * them.
 */
#include "games/common/panels.h"

#include "platform/input.h"
#include "platform/time.h"

namespace mm::common {

bool shown(const Ref<Object>& object) { return object && object->activeSelf(); }

void show(const Ref<Object>& object, bool on) {
    if (object) object->setActive(on);
}

void openPanel(const Ref<Object>& panel) {
    if (!shown(panel)) input::cancelPress();  // nothing held goes on behind it
    show(panel, true);
    time::setScale(0);
}

void closePanel(const Ref<Object>& panel) {
    show(panel, false);
    // Sets 1 outright: no count of open panels or earlier scale is kept, so closing one panel
    // restarts time even if another is still up.
    time::setScale(1);
}

void backKey(const Ref<Object>& pauseScreen, std::initializer_list<Ref<Object>> resultPanels,
             const std::function<void()>& onPause, const std::function<void()>& onResume) {
    if (!input::keyDown(Key::Escape)) return;
    // Tested before the result panels, so Escape over a pause panel resumes even if a result is
    // shown too.
    if (shown(pauseScreen)) return onResume();
    for (const Ref<Object>& panel : resultPanels)
        if (shown(panel)) return;
    onPause();
}

bool backKeyToggles(const Ref<Object>& confirmPanel) {
    if (!input::keyDown(Key::Escape)) return false;
    show(confirmPanel, !shown(confirmPanel));
    return true;
}

}  // namespace mm::common
