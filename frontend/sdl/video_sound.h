// A video's sound on its way out: a ring of decoded samples that SDL_mixer's
// music hook plays (the app plays no music through SDL_mixer's music calls, so
// the hook is free), summed with every other open video's, at a volume of its own.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace mm::sdl {

class VideoSound {
public:
    static constexpr double kRingSeconds = 2;

    // Null when SDL_mixer's device is not open or plays neither 16-bit nor float samples.
    static std::unique_ptr<VideoSound> open();
    ~VideoSound();  // once it returns, the device reads this no more
    VideoSound(const VideoSound&) = delete;
    VideoSound& operator=(const VideoSound&) = delete;

    int rate() const { return rate_; }          // sample frames per second, the device's
    int channels() const { return channels_; }  // interleaved, the device's

    // Appends interleaved samples (frames × channels floats); returns the frames that fit.
    std::size_t push(const float* samples, std::size_t frames);
    std::size_t space();  // frames that fit now
    void clear();
    // Sounds only while running; otherwise the device hears silence and the samples wait.
    void setRunning(bool running) { running_ = running; }
    void setVolume(float volume) { volume_ = volume; }

    // Adds what is due to `mix` (interleaved floats) and takes it out of the ring.
    void mixInto(float* mix, std::size_t samples);

private:
    VideoSound(int rate, int channels);
    const int rate_, channels_;
    std::atomic<bool> running_{false};
    std::atomic<float> volume_{1};
    std::mutex mutex_;  // the ring, shared with the device's thread
    std::vector<float> ring_;
    std::size_t read_ = 0, size_ = 0;  // in floats
};

}  // namespace mm::sdl
