// Pause, result and game-over panels stop the game while they are up: opening
// one sets the global time scale to 0, closing it sets it back to 1.
#pragma once

#include <functional>
#include <initializer_list>

#include "platform/object.h"

namespace mm::common {

// Whether the object is there and shown (its own active flag).
bool shown(const Ref<Object>& object);
// Shows or hides the object when it is there.
void show(const Ref<Object>& object, bool on);

// Shows the panel and sets the time scale to 0. A panel that was hidden also
// lets go of the press being made (input::cancelPress): a held piece drops back.
void openPanel(const Ref<Object>& panel);
// Hides the panel and sets the time scale to 1.
void closePanel(const Ref<Object>& panel);

// The back key on a question screen, this frame: calls onPause when it went down
// with no panel up, onResume when it went down over the pause panel, and nothing
// over a result panel or when it did not go down.
void backKey(const Ref<Object>& pauseScreen, std::initializer_list<Ref<Object>> resultPanels,
             const std::function<void()>& onPause, const std::function<void()>& onResume);

// The back key on a menu: shows the confirmation panel when it is hidden and
// hides it when it is shown. Returns whether the key went down.
bool backKeyToggles(const Ref<Object>& confirmPanel);

}  // namespace mm::common
