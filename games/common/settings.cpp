/*
 * Reads and writes the grown-ups' choices straight from the store, with no copy held here, so a
 * change shows at the next read. Sound levels are the exception: they reach the audio only through
 * applySoundLevels.
 */
#include "games/common/settings.h"

#include "platform/store.h"

namespace mm::common::settings {

namespace {
constexpr SoundChannel kChannels[] = {SoundChannel::Effects, SoundChannel::Music, SoundChannel::Voice};
// Indexed by the stored level, so its order and length must match the 4 choices that level()
// allows.
constexpr float kLevelVolume[] = {0, 0.25f, 0.5f, 1};  // by Level

// The stored value when it is one of `count` choices, else `fallback`.
int choice(const char* key, int count, int fallback) {
    // With 4 choices, a stored 7 or -1 gives the fallback, which keeps the casts and the volume
    // table's index in range.
    int v = store::get(key, fallback);
    return v >= 0 && v < count ? v : fallback;
}
}  // namespace

Timers timers() { return static_cast<Timers>(choice(kTimers, 4, 0)); }
void setTimers(Timers t) { store::set(kTimers, static_cast<int>(t)); }

float timerFactor() {
    switch (timers()) {
    case Timers::Normal: return 1;
    case Timers::Slower: return 2;
    case Timers::MuchSlower: return 10;
    case Timers::Off: return 0;
    }
    return 1;
}

float speedFactor() {
    float f = timerFactor();
    // Slower gives 1 / 2 = 0.5 and much slower 0.1. Off has factor 0, which cannot be divided by,
    // so it also moves at 0.1 instead of stopping.
    return f > 0 ? 1 / f : 0.1f;
}

const char* levelKey(SoundChannel channel) {
    switch (channel) {
    case SoundChannel::Music: return kMusicLevel;
    case SoundChannel::Voice: return kVoiceLevel;
    case SoundChannel::Effects: break;
    }
    return kEffectsLevel;
}

Level level(SoundChannel channel) { return static_cast<Level>(choice(levelKey(channel), 4, 3)); }

void setLevel(SoundChannel channel, Level l) {
    store::set(levelKey(channel), static_cast<int>(l));
    // Comes after the store write, since the levels are read back from there.
    applySoundLevels();
}

void applySoundLevels() {
    for (SoundChannel c : kChannels) audio::setChannelVolume(c, kLevelVolume[static_cast<int>(level(c))]);
}

// A scene with nothing stored counts as shown; only a stored 0 hides its card.
bool cardShown(const std::string& scene) { return store::get(kCardShownPrefix + scene, 1) != 0; }
void setCardShown(const std::string& scene, bool shown) { store::set(kCardShownPrefix + scene, shown ? 1 : 0); }

bool keyboardAccess() { return store::get(kKeyboardAccess, 0) != 0; }
void setKeyboardAccess(bool on) { store::set(kKeyboardAccess, on ? 1 : 0); }

}  // namespace mm::common::settings
