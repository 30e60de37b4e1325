/*
 * Plays clips on the host's audio device and keeps the voice numbers it returns. A source has one
 * main voice, which pause, resume and stop act on, and a list of one-shot voices that run until
 * they end or the source is disabled or destroyed. Loudness combines the source's own volume with
 * the master and channel levels, and update() passes later changes to the main voice only.
 */
#include "platform/audio.h"

#include <algorithm>

#include "platform/engine.h"

namespace mm {

namespace {
AudioOutput& device() { return Engine::current().host().audio(); }
}  // namespace

// The voice numbers stay at their defaults, so a copy cannot stop or pause the original's sound.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), volume(other.volume), loop(other.loop),
      playOnAwake(other.playOnAwake), mute(other.mute), channel(other.channel) {}

float AudioSource::effectiveVolume() const {
    // A volume of 0.5 on a channel at 0.5 under a master of 1 gives 0.25.
    return mute ? 0 : std::clamp(volume, 0.0f, 1.0f) * audio::masterVolume() * audio::channelVolume(channel);
}

void AudioSource::play() {
    // A paused voice that is still active carries on from where it was instead of starting again.
    if (paused_ && voice_ >= 0 && device().isActive(voice_)) {
        unPause();
        return;
    }
    stop();
    if (clip.empty()) return;
    auto& engine = Engine::current();
    // Recorded before the readiness check, so the request counts even when nothing sounds.
    engine.recordPlay(object(), clip);
    if (!engine.audioClipReady(clip)) return;
    // Remembered so that update() calls the device only when the level differs.
    sentVolume_ = effectiveVolume();
    voice_ = device().play(clip, sentVolume_, loop);
}

void AudioSource::playOneShot(const std::string& shot, float volumeScale) {
    if (shot.empty()) return;
    auto& engine = Engine::current();
    engine.recordPlay(object(), shot);
    if (!engine.audioClipReady(shot)) return;
    // Finished voices are dropped before each new shot, which keeps the list from growing without
    // end.
    std::erase_if(oneShots_, [](int v) { return !device().isActive(v); });
    int v = device().play(shot, effectiveVolume() * std::clamp(volumeScale, 0.0f, 1.0f), false);
    // A negative number means no voice, so there is nothing to stop later.
    if (v >= 0) oneShots_.push_back(v);
}

void AudioSource::stop() {
    if (voice_ >= 0) device().stop(voice_);
    voice_ = -1;
    paused_ = false;
}

void AudioSource::pause() {
    if (voice_ < 0 || paused_) return;
    device().pause(voice_);
    paused_ = true;
}

void AudioSource::unPause() {
    if (voice_ < 0 || !paused_) return;
    device().resume(voice_);
    paused_ = false;
}

bool AudioSource::isPlaying() const { return voice_ >= 0 && !paused_ && device().isActive(voice_); }

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    stop();
    for (int v : oneShots_) device().stop(v);
    oneShots_.clear();
}

void AudioSource::onDestroy() { onDisable(); }

void AudioSource::update() {
    float v = effectiveVolume();
    if (voice_ >= 0 && v != sentVolume_) {
        device().setVolume(voice_, v);
        sentVolume_ = v;
    }
}

namespace audio {
float masterVolume() { return Engine::current().masterVolume; }
void setMasterVolume(float volume) { Engine::current().masterVolume = std::clamp(volume, 0.0f, 1.0f); }
float channelVolume(SoundChannel channel) { return Engine::current().channelVolumes[static_cast<int>(channel)]; }
void setChannelVolume(SoundChannel channel, float volume) {
    Engine::current().channelVolumes[static_cast<int>(channel)] = std::clamp(volume, 0.0f, 1.0f);
}
}  // namespace audio

}  // namespace mm
