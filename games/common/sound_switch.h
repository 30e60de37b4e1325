// The menus' sound switch over the master volume: two buttons in one place, of
// which the shown one says what pressing it does. `on` (a crossed speaker) is
// shown while the sound is off, `off` while it is on. A menu video's sound track
// follows the switch.
#pragma once

#include "platform/object.h"
#include "platform/video.h"

namespace mm::common {

// Shows the button that fits the master volume: 1 shows `off`, 0 shows `on`,
// any other volume leaves both as they are.
void showSoundSwitch(const Ref<Object>& on, const Ref<Object>& off);
// Switches the sound: master volume 1 or 0, the video's track 0 unmuted or muted.
void switchSound(bool soundOn, const Ref<Object>& on, const Ref<Object>& off, const Ref<VideoPlayer>& video = {});

}  // namespace mm::common
