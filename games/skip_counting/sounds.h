// The skip-counting sounds: effects as overlapping one-shots on the manager's own
// source, the praise on a voice source of its own.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/object.h"

namespace mm {

class SoundManagerfrog : public Component {
public:
    MM_COMPONENT(SoundManagerfrog)
    static inline Ref<SoundManagerfrog> sm;  // the scene's one sound manager, set when first active

    std::string frogCroakSound;
    std::string splashSound;
    std::string snakeHiss;
    std::string buttonSound;
    std::string wellDonevoice;
    std::string timeUpSound;  // a life lost to the leaf timer
    Ref<AudioSource> asc;     // the source on this object, taken when first active
    Ref<AudioSource> voiceSource;

    void start() override;
    void PlayClip(const std::string& cliptoPlay);
    void PlayButtonSound();
    void PlayWellDoneVoice();  // starts the praise over if it still plays

    void fields(FieldVisitor& f) override {
        f("frogCroakSound", frogCroakSound);
        f("splashSound", splashSound);
        f("snakeHiss", snakeHiss);
        f("buttonSound", buttonSound);
        f("wellDonevoice", wellDonevoice);
        f("timeUpSound", timeUpSound);
        f("asc", asc);
        f("voiceSource", voiceSource);
    }
};

}  // namespace mm
