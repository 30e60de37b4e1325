#include "games/place_value/sounds.h"

namespace mm {

std::string SoundManager::applause;
std::string SoundManager::wrong;
std::string SoundManager::drop;
Ref<AudioSource> SoundManager::Audiosrc;

void SoundManager::start() {
    applause = "applause";
    wrong = "wrong";
    drop = "drop";
    Audiosrc = object().get<AudioSource>();
}

void SoundManager::PlayAudio(const std::string& clip) {
    if (!Audiosrc) return;
    for (const std::string* loaded : {&applause, &wrong, &drop})
        if (!loaded->empty() && clip == *loaded) Audiosrc->playOneShot(*loaded);
}

}  // namespace mm
