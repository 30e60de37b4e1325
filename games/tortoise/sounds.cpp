/*
 * Plays named clips and button clicks on this object's own source, and the crawl on crawlSource.
 */
#include "games/tortoise/sounds.h"

namespace mm {

void SoundManagerScript::start() {
    sm = this;
    asc = object().get<AudioSource>();
}

void SoundManagerScript::PlayCrawlSoundRepeat() {
    invoke(
        "CrawlSound", [this] { CrawlSound(); }, 0, 1);
}

void SoundManagerScript::CrawlSound() {
    if (crawlSource) crawlSource->play();
}

void SoundManagerScript::PlaySound(const std::string& cliptoPlay) {
    if (!asc) return;
    // Takes over the source's main clip, cutting off the previous one, whereas button clicks
    // overlap it.
    asc->clip = cliptoPlay;
    asc->play();
}

void SoundManagerScript::PlayButtonClickSound() {
    if (asc) asc->playOneShot(buttonClick);
}

}  // namespace mm
