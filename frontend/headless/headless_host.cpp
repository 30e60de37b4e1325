#include "frontend/headless/headless_host.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace mm::headless {

double oggLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return -1;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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

bool SilentAudio::load(const std::string& clip) {
    if (lengths_.count(clip)) return true;
    double length = oggLength(soundDir_ + "/" + clip + ".ogg");
    if (length < 0) return false;
    lengths_[clip] = length;
    return true;
}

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
    return dt;
}

std::unique_ptr<VideoDecoder> HeadlessHost::openVideo(const std::string&) { return nullptr; }

}  // namespace mm::headless
