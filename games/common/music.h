// The background music: the audio source on the object tagged "Music", which
// the music keeper carries through scene loads, and the volumes the games set.
#pragma once

#include "platform/audio.h"

namespace mm::common {

inline constexpr float kMusicVolume = 0.7f;       // normal play
inline constexpr float kMusicUnderVoice = 0.12f;  // under a spoken prompt
inline constexpr float kMusicSilent = 0;          // while a video panel is open

// The music's audio source, or null when no object tagged "Music" is active.
AudioSource* findMusic();
// The music's volume follows a video panel: silent while it is shown, else low
// while the voice speaks, else normal. An open panel also stops the voice.
void musicFollowsPanel(const Ref<AudioSource>& music, const Ref<Object>& panel);

}  // namespace mm::common
