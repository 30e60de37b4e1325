#include "games/skip_counting/sounds.h"

#include "games/common/voice.h"

namespace mm {

void SoundManagerfrog::start() {
    sm = this;
    asc = object().get<AudioSource>();
}

void SoundManagerfrog::PlayClip(const std::string& cliptoPlay) {
    if (asc) asc->playOneShot(cliptoPlay);
}

void SoundManagerfrog::PlayButtonSound() { PlayClip(buttonSound); }

void SoundManagerfrog::PlayWellDoneVoice() {
    // After the last leaf the next task is being asked: it is said again after the praise.
    if (voiceSource) common::interject({wellDonevoice});
}

}  // namespace mm
