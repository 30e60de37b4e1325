// The tortoise game's sounds: the crawl, the water, the wrong answer and buttons.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/object.h"

namespace mm {

class SoundManagerScript : public Component {
public:
    MM_COMPONENT(SoundManagerScript)
    static inline Ref<SoundManagerScript> sm;  // the scene's one sound manager, set when first active

    std::string wrongsound;
    std::string waveSound;
    std::string buttonClick;
    Ref<AudioSource> asc;  // the source on this object, taken when first active
    Ref<AudioSource> crawlSource;

    void start() override;
    void PlayCrawlSoundRepeat();
    void CrawlSound();
    void PlaySound(const std::string& cliptoPlay);
    void PlayButtonClickSound();

    void fields(FieldVisitor& f) override {
        f("wrongsound", wrongsound);
        f("waveSound", waveSound);
        f("buttonClick", buttonClick);
        f("asc", asc);
        f("crawlSource", crawlSource);
    }
};

}  // namespace mm
