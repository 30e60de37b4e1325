#include "games/length/sounds.h"

namespace mm {

std::string Length2_SoundManager::wrong;
std::string Length2_SoundManager::correct;
Ref<AudioSource> Length2_SoundManager::Audiosrc;

void Length2_SoundManager::start() {
    wrong = "wrong";
    correct = "correct";
    Audiosrc = object().get<AudioSource>();
}

void Length2_SoundManager::PlayAudio(const std::string& clip) {
    if (!Audiosrc) return;
    for (const std::string* loaded : {&wrong, &correct})
        if (!loaded->empty() && clip == *loaded) Audiosrc->playOneShot(*loaded);
}

}  // namespace mm
