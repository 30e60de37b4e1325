/*
 * Binds the class's static names to one player, defined first because the references reach into
 * it.
 */
#include "games/length/sounds.h"

namespace mm {

common::ClipPlayer Length2_SoundManager::player{"wrong", "correct"};
std::string& Length2_SoundManager::wrong = player.clip(0);
std::string& Length2_SoundManager::correct = player.clip(1);
Ref<AudioSource>& Length2_SoundManager::Audiosrc = player.source;

}  // namespace mm
