/*
 * Defines the one shared clip player and gives its slots names of their own.
 */
#include "games/place_value/sounds.h"

namespace mm {

common::ClipPlayer SoundManager::player{"applause", "wrong", "drop"};
// These references bind into player, so they must stay below its definition; the indices follow
// its name list.
std::string& SoundManager::applause = player.clip(0);
std::string& SoundManager::wrong = player.clip(1);
std::string& SoundManager::drop = player.clip(2);
Ref<AudioSource>& SoundManager::Audiosrc = player.source;

}  // namespace mm
