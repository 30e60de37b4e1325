// Audio sources and the master volume. Clips are names of packaged sounds
// (assets/sounds/NAME.ogg); a missing clip writes one diagnostic line and stays silent.
#pragma once

#include <string>
#include <vector>

#include "platform/object.h"

namespace mm {

// What a source plays, so a grown-up can set each kind's level on its own.
enum class SoundChannel {
    Effects,
    Music,
    Voice
};

class AudioSource : public Component {
public:
    MM_COMPONENT(AudioSource)
    std::string clip;  // empty: none
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    SoundChannel channel = SoundChannel::Effects;

    void play();                                                       // from the start, replacing what this source plays
    void playOneShot(const std::string& clip, float volumeScale = 1);  // overlapping
    void stop();
    void pause();
    void unPause();
    bool isPlaying() const;  // true while the main clip sounds (not while paused)
    bool isPaused() const { return paused_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;  // follows volume changes
    void fields(FieldVisitor& f) override {
        f("clip", clip);
        f("volume", volume);
        f("loop", loop);
        f("playOnAwake", playOnAwake);
        f("mute", mute);
    }
    AudioSource() = default;
    AudioSource(const AudioSource& other);  // a copy plays nothing yet

private:
    float effectiveVolume() const;
    int voice_ = -1;
    bool paused_ = false;
    float sentVolume_ = -1;
    std::vector<int> oneShots_;
};

namespace audio {
float masterVolume();
void setMasterVolume(float volume);  // 0 = sound off, 1 = sound on
// A channel's level (0..1, clamped), under the master volume; 1 until set.
float channelVolume(SoundChannel channel);
void setChannelVolume(SoundChannel channel, float volume);
}  // namespace audio

}  // namespace mm
