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
    if (voiceSource) common::say({wellDonevoice});
}

}  // namespace mm
