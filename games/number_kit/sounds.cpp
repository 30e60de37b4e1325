/*
 * Starts clips by name on the two channels that start() looks up, one for effects and one for
 * voice. A play on a channel that is not set does nothing.
 */
#include "games/number_kit/sounds.h"

namespace mm {

void SoundManager2::start() {
    sm = this;
    asc = object().get<AudioSource>();
    voiceSrc = object().getInChildren<AudioSource>();
}

void SoundManager2::playOn(const Ref<AudioSource>& channel, const std::string& clip) {
    if (!channel) return;
    channel->clip = clip;
    channel->play();
}

void SoundManager2::PlaySound(const std::string& clipName) { playOn(asc, clipName); }

void SoundManager2::PlayGameOverSound() { playOn(asc, gameOverSound); }

void SoundManager2::PlayVoice(const std::string& clipName) { playOn(voiceSrc, clipName); }

void SoundManager2::PlayButtonClickSound() {
    // A one-shot leaves the channel's clip as it is, so a click does not cut off the effect that
    // is playing.
    if (asc) asc->playOneShot(buttonClickSound);
}

// The dotted prefixes keep apart members that both structs have, such as correctSound and
// voiceover. Level one's wrongsound has a small s, level two's wrongSound a capital.
void SoundManager2::fields(FieldVisitor& f) {
    f("level1Sounds.correctSound", level1Sounds.correctSound);
    f("level1Sounds.wrongsound", level1Sounds.wrongsound);
    f("level1Sounds.bouncesound", level1Sounds.bouncesound);
    f("level1Sounds.voiceover", level1Sounds.voiceover);
    f("level2Sounds.correctSound", level2Sounds.correctSound);
    f("level2Sounds.wrongSound", level2Sounds.wrongSound);
    f("level2Sounds.voiceover", level2Sounds.voiceover);
    f("level2Sounds.laserSound", level2Sounds.laserSound);
    f("buttonClickSound", buttonClickSound);
    f("asc", asc);
    f("voiceSrc", voiceSrc);
    f("gameOverSound", gameOverSound);
}

}  // namespace mm
