/*
 * Turns the master volume into which of two buttons shows, and a press into a new volume and the
 * matching button.
 */
#include "games/common/sound_switch.h"

#include "games/common/panels.h"
#include "platform/audio.h"

namespace mm::common {

void showSoundSwitch(const Ref<Object>& on, const Ref<Object>& off) {
    if (audio::masterVolume() == 1) {
        show(on, false);
        show(off, true);
    } else if (audio::masterVolume() == 0) {
        show(on, true);
        show(off, false);
    }
}

void switchSound(bool soundOn, const Ref<Object>& on, const Ref<Object>& off, const Ref<VideoPlayer>& video) {
    // Hides the outgoing button before the other one comes up below.
    show(soundOn ? on : off, false);
    audio::setMasterVolume(soundOn ? 1 : 0);
    if (video) video->setDirectAudioMute(0, !soundOn);
    show(soundOn ? off : on, true);
}

}  // namespace mm::common
