// The number kit's sound manager: both levels play every sound through it, on
// an effects channel and a voice channel, reached through `sm`.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/object.h"

namespace mm {

struct Level1Sounds {
    std::string correctSound, wrongsound, bouncesound, voiceover;
};

struct Level2Sounds {
    std::string correctSound, wrongSound, voiceover, laserSound;
};

class SoundManager2 : public Component {
public:
    MM_COMPONENT(SoundManager2)
    Level1Sounds level1Sounds;
    Level2Sounds level2Sounds;
    std::string buttonClickSound;
    static inline Ref<SoundManager2> sm;  // the live sound manager
    Ref<AudioSource> asc;                 // effects: the source on this object
    Ref<AudioSource> voiceSrc;            // voice: the first source on this object or its children, so the same one
    std::string gameOverSound;

    void start() override;
    // Each replaces what its channel plays, so a new sound cuts the last one off.
    void PlaySound(const std::string& clipName);
    void PlayGameOverSound();
    void PlayVoice(const std::string& clipName);
    // Overlaps whatever plays.
    void PlayButtonClickSound();

    void fields(FieldVisitor& f) override;

private:
    static void playOn(const Ref<AudioSource>& channel, const std::string& clip);
};

}  // namespace mm
