/*
 * Stands in for screen, speakers and video on simulated time. Each beginFrame hands over the
 * queued input, runs the voices down by one frame and moves the shared clock on. Video decoders
 * hold that same clock and are not ticked: they work out their position from it when asked. Sound
 * lengths come from real files, so a clip must be loaded before it can play.
 */
#include "frontend/headless/headless_host.h"

#include "platform/regular_file.h"

#include <cstdint>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace mm::headless {

// Divides the sample count in the last page header by the rate in the identification header:
// 441000 samples at 44100 Hz give 10 seconds.
double oggLength(const std::string& path) {
    std::string data;
    if (!files::readRegular(path, data, files::kMostSoundBytes)) return -1;
    // Little-endian, so the highest byte goes in first: 44 AC 00 00 becomes 0xAC44, 44100. The
    // callers check bounds beforehand.
    auto le = [&](std::size_t at, int bytes) {
        std::uint64_t v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(data[at + i]);
        return v;
    };
    std::size_t id = data.find("\x01vorbis");
    if (id == std::string::npos || id + 16 > data.size()) return -1;
    auto rate = le(id + 12, 4);
    std::size_t last = data.rfind("OggS");
    if (rate == 0 || last == std::string::npos || last + 14 > data.size()) return -1;
    return static_cast<double>(le(last + 6, 8)) / static_cast<double>(rate);
}

// A failed load stores nothing, so a later call tries the file again.
bool SilentAudio::load(const std::string& clip, std::string& why) {
    if (lengths_.count(clip)) return true;
    const std::string path = files::soundFile(soundDir_, clip);
    if (!files::soundReadable(path, why)) return false;
    const double length = oggLength(path);
    if (length < 0) {
        why = path + ": not an Ogg Vorbis file";
        return false;
    }
    lengths_[clip] = length;
    return true;
}

// Voice numbers count up from 1 and are not reused, so a stale one cannot reach a newer voice.
int SilentAudio::play(const std::string& clip, float, bool loop) {
    auto it = lengths_.find(clip);
    if (it == lengths_.end()) return -1;
    voices_[next_] = {it->second, loop, false};
    return next_++;
}

void SilentAudio::setVolume(int, float) {}

void SilentAudio::pause(int voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void SilentAudio::resume(int voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

void SilentAudio::stop(int voice) { voices_.erase(voice); }

bool SilentAudio::isActive(int voice) { return voices_.count(voice) > 0; }

// A 0.02 s clip at 60 fps survives one frame with about 0.003 s left and goes in the second.
void SilentAudio::advance(double seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        auto& v = it->second;
        if (!v.paused && !v.loop) v.left -= seconds;
        it = v.left <= 0 ? voices_.erase(it) : std::next(it);
    }
}

HeadlessHost::HeadlessHost(std::string assetDir) : assetDir_(std::move(assetDir)), audio_(assetDir_ + "/sounds") {}

double HeadlessHost::beginFrame(InputBatch& input) {
    input = std::exchange(pending_, {});
    double dt = 1.0 / fps_;
    audio_.advance(dt);
    *realNow_ += dt;
    return dt;
}

std::unique_ptr<VideoDecoder> HeadlessHost::openVideo(const std::string& path, std::string& why) {
    if (video.missing || !files::isRegular(path, files::kMostVideoBytes)) {
        why = video.missing || errno == ENOENT ? "no such video file" : files::problem(errno);
        return nullptr;
    }
    // The settings are copied in, so changing `video` later leaves open decoders as they were.
    return std::make_unique<FakeVideoDecoder>(video, realNow_);
}

// The times read the member clock_, which is declared before them and so already set.
FakeVideoDecoder::FakeVideoDecoder(FakeVideo settings, std::shared_ptr<const double> clock)
    : settings_(settings), clock_(std::move(clock)), openedAt_(*clock_), seen_(*clock_) {}

// Adds only time since the last look and after preparation: ready at 0.5, last seen at 0.2, asked
// at 0.6, it moves 0.1 s.
void FakeVideoDecoder::catchUp() {
    double now = *clock_;
    double readyAt = openedAt_ + settings_.prepareSeconds;
    if (playAsked_ && !ended()) position_ += std::max(0.0, now - std::max(seen_, readyAt));
    seen_ = now;
}

bool FakeVideoDecoder::ended() const { return settings_.fps <= 0 || position_ * settings_.fps >= double(settings_.frames); }

bool FakeVideoDecoder::prepared() {
    catchUp();
    return seen_ >= openedAt_ + settings_.prepareSeconds;
}

long long FakeVideoDecoder::frameCount() { return prepared() ? settings_.frames : 0; }

long long FakeVideoDecoder::frame() {
    catchUp();
    // The small addition keeps a position such as frame / fps from rounding down to the frame
    // before.
    long long f = static_cast<long long>(std::floor(position_ * settings_.fps + 1e-6));
    return std::clamp(f, 0LL, std::max(0LL, settings_.frames - 1));
}

void FakeVideoDecoder::seek(long long frame) {
    // Time already passed is used up first, or the next look would add it to the new position.
    catchUp();
    frame = std::clamp(frame, 0LL, std::max(0LL, settings_.frames - 1));
    position_ = settings_.fps > 0 ? double(frame) / settings_.fps : 0;
}

void FakeVideoDecoder::play() {
    // Settles the clock before playback counts, so time spent stopped is not played.
    catchUp();
    playAsked_ = true;
}

bool FakeVideoDecoder::playing() {
    catchUp();
    return playAsked_ && !ended();
}

const std::vector<unsigned char>& FakeVideoDecoder::picture(int& width, int& height, long& serial) {
    if (!prepared()) {
        width = height = 0;
        serial = 0;
        pixels_.clear();
        return pixels_;
    }
    constexpr int kWidth = 16, kHeight = 9;
    long f = static_cast<long>(frame());
    if (f != shown_) {
        // A slow sweep from meadow green to sky blue over the video's length.
        double t = settings_.frames > 1 ? double(f) / double(settings_.frames - 1) : 0;
        // Halfway through, t = 0.5 gives red 70, green 170, blue 165.
        unsigned char rgba[4] = {static_cast<unsigned char>(90 - 40 * t), static_cast<unsigned char>(190 - 40 * t),
                                 static_cast<unsigned char>(90 + 150 * t), 255};
        pixels_.resize(std::size_t(kWidth) * kHeight * 4);
        for (std::size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = rgba[i % 4];
        shown_ = f;
    }
    width = kWidth;
    height = kHeight;
    // Starts at 1 for frame 0, as 0 means no picture yet.
    serial = shown_ + 1;
    return pixels_;
}

}  // namespace mm::headless
