// The grown-ups' settings, kept in the persistent store under keys of their own
// ("Corner_..."), so every game's own keys stay as they are. Every default is the
// games' usual behaviour. Games never read these: the countdown and speed helpers
// (countdown.h), the music and the topics screen do.
#pragma once

#include <string>

#include "platform/audio.h"

namespace mm::common::settings {

inline constexpr char kTimers[] = "Corner_Timers";          // a Timers value
inline constexpr char kMusicLevel[] = "Corner_MusicLevel";  // a Level value each
inline constexpr char kEffectsLevel[] = "Corner_EffectsLevel";
inline constexpr char kVoiceLevel[] = "Corner_VoiceLevel";
inline constexpr char kCardShownPrefix[] = "Corner_Card_";          // + a topic's entry scene: 1 shown, 0 hidden
inline constexpr char kKeyboardAccess[] = "Corner_KeyboardAccess";  // 1: a focus ring answers Tab, Enter, Space

enum class Timers {
    Normal = 0,
    Slower = 1,
    MuchSlower = 2,
    Off = 3
};
enum class Level {
    Off = 0,
    Low = 1,
    Medium = 2,
    Full = 3
};

// The stored timer setting; an unknown value reads as Normal.
Timers timers();
void setTimers(Timers timers);
// How many times longer a countdown lasts: 1, 2 or 10; 0 when timers are off.
float timerFactor();
// The factor a speed that acts as a timer moves at: 1, 1/2, 1/10, and 1/10 when off.
float speedFactor();

// The store key of a sound channel's level.
const char* levelKey(SoundChannel channel);
// The stored level; an unknown value reads as Full.
Level level(SoundChannel channel);
void setLevel(SoundChannel channel, Level level);
// Sets every channel's volume from the stored levels (the menus' mute stays on top).
void applySoundLevels();

// Whether the topic card that enters `scene` is on the topics screen (default on).
bool cardShown(const std::string& scene);
void setCardShown(const std::string& scene, bool shown);

// Whether keyboard and switch access is on (default off).
bool keyboardAccess();
void setKeyboardAccess(bool on);

}  // namespace mm::common::settings
