/*
 * Mixes the sound of the open videos into the device's stream through one shared SDL_mixer hook.
 * Samples enter a ring through push; the hook zeroes a float buffer, lets each registered sound
 * add its share, then writes the sum in the device's format. Opening registers a sound and
 * destruction removes it. The hook takes the list's mutex first and a ring's second.
 */
#include "frontend/sdl/video_sound.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace mm::sdl {
namespace {

// Every open video's sound and the device's sample format; the hook reads them
// on the device's thread.
struct Hooked {
    std::mutex mutex;
    std::vector<VideoSound*> sounds;
    Uint16 format = 0;
    std::vector<float> mix;
};

Hooked& hooked() {
    static Hooked h;
    return h;
}

void SDLCALL mixVideos(void*, Uint8* stream, int len) {
    Hooked& h = hooked();
    std::lock_guard lock(h.mutex);
    const bool floats = h.format == AUDIO_F32SYS;
    const std::size_t samples = std::size_t(len) / (floats ? sizeof(float) : sizeof(std::int16_t));
    h.mix.assign(samples, 0.0f);
    for (VideoSound* s : h.sounds) s->mixInto(h.mix.data(), samples);
    // The hook writes first; the mixer adds its channels on top.
    if (floats) {
        std::memcpy(stream, h.mix.data(), samples * sizeof(float));
        return;
    }
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    // Several videos can sum past full scale, so the clamp keeps the conversion in range: 0.8 +
    // 0.7 = 1.5 becomes 1.0, written as 32767.
    for (std::size_t i = 0; i < samples; ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(h.mix[i], -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

std::unique_ptr<VideoSound> VideoSound::open() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels) || rate <= 0 || channels <= 0) return nullptr;
    if (format != AUDIO_S16SYS && format != AUDIO_F32SYS) return nullptr;
    std::unique_ptr<VideoSound> sound(new VideoSound(rate, channels));
    Hooked& h = hooked();
    bool first = false;
    {
        std::lock_guard lock(h.mutex);
        h.format = format;
        first = h.sounds.empty();
        h.sounds.push_back(sound.get());
    }
    // Called after the list's mutex is released: Mix_HookMusic locks the audio device, and the
    // hook, running under that lock, waits for the same mutex.
    if (first) Mix_HookMusic(mixVideos, nullptr);
    return sound;
}

// At 48000 Hz in stereo the ring holds 2 * 48000 * 2 = 192000 floats.
VideoSound::VideoSound(int rate, int channels)
    : rate_(rate), channels_(channels), ring_(std::size_t(kRingSeconds * rate) * std::size_t(channels)) {}

VideoSound::~VideoSound() {
    Hooked& h = hooked();
    bool last = false;
    {
        std::lock_guard lock(h.mutex);  // the hook holds it while it mixes
        std::erase(h.sounds, this);
        last = h.sounds.empty();
    }
    if (last) Mix_HookMusic(nullptr, nullptr);
}

std::size_t VideoSound::push(const float* samples, std::size_t frames) {
    std::lock_guard lock(mutex_);
    // Counted in floats; samples beyond the free space are not stored. In stereo with 10 floats
    // free, 8 frames offered store 10 floats and return 5.
    const std::size_t n = std::min(frames * std::size_t(channels_), ring_.size() - size_);
    for (std::size_t i = 0; i < n; ++i) ring_[(read_ + size_ + i) % ring_.size()] = samples[i];
    size_ += n;
    return n / std::size_t(channels_);
}

std::size_t VideoSound::space() {
    std::lock_guard lock(mutex_);
    return (ring_.size() - size_) / std::size_t(channels_);
}

void VideoSound::clear() {
    std::lock_guard lock(mutex_);
    read_ = size_ = 0;
}

void VideoSound::mixInto(float* mix, std::size_t samples) {
    if (!running_) return;
    const float volume = volume_;
    std::lock_guard lock(mutex_);
    // When the ring runs short, the rest of the mix keeps what it already holds.
    const std::size_t n = std::min(samples, size_);
    for (std::size_t i = 0; i < n; ++i) mix[i] += ring_[(read_ + i) % ring_.size()] * volume;
    read_ = (read_ + n) % ring_.size();
    size_ -= n;
}

}  // namespace mm::sdl
