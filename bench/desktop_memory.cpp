// Resident memory of the desktop app over hours of random play: the real desktop host
// (window, painter with its art and text caches, sound, video module) on the SDL video
// and sound drivers SDL_VIDEODRIVER and SDL_AUDIODRIVER name, fed random touches and
// keys through SDL's event queue: first one how-to-play video, a while in every scene in
// build order and every clip decoded once (what a run loads once, such as the video
// decoder, and the caches' fill, come before the first sample), then scene loads by
// build number now and then. The clock is simulated: every frame is one display
// period and none waits, so hours of play take minutes. Every ten simulated minutes the
// title screen is loaded and left still for ten seconds, and the resident memory is read
// there. A sample may still catch the caches holding the rasters of the scene before
// (they go once 300 frames are painted without them), so the figure is the growth of each
// hour's lowest sample: minutes 10 to 60 against the last hour.
//   desktop_memory [HOURS] [SEED]      (default 10 hours, seed 1)
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>


#include "frontend/sdl/sdl_host.h"
#include "games/birds/scene_names.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "scenes/scenes.h"

namespace {

constexpr double kSampleEvery = 600;  // simulated seconds
constexpr int kStillFrames = 600;     // on the title screen before a sample
constexpr double kFirstVisit = 20;    // simulated seconds in each scene at the start (26 scenes: before minute 10)
constexpr std::size_t kSamplesAnHour = 6;
constexpr double kVideoTime = 20;  // simulated seconds for the first how-to-play video to play out

// The process's resident memory in MB (0 when /proc cannot tell).
double residentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
    }
    return 0;
}

void pushFinger(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = 1;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
}

void pushKey(Uint32 type, SDL_Scancode code) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = code;
    SDL_PushEvent(&event);
}

// Touches the middle of a shown element, as a finger would; false when none has that name.
bool touch(const std::string& name) {
    const mm::Object* element = mm::find(name);
    if (!element) return false;
    const mm::Vec2 centre = mm::ui::screenRect(*element).center;  // y up, as the canvas has it
    const float x = centre.x / mm::kReferenceWidth, y = 1 - centre.y / mm::kReferenceHeight;
    pushFinger(SDL_FINGERDOWN, x, y);
    pushFinger(SDL_FINGERUP, x, y);
    return true;
}

// A child's random play: touches (most short, some dragged), keys held a moment, and
// now and then another scene.
class RandomPlay {
public:
    RandomPlay(unsigned seed, int scenes) : rng_(seed), scenes_(scenes) {}

    // Puts this frame's input in SDL's queue; may ask the engine for another scene.
    void frame(mm::Engine& engine, bool loads) {
        if (held_ > 0 && --held_ == 0) letGo();
        if (touching_ && chance(0.3)) pushFinger(SDL_FINGERMOTION, x_ = unit(), y_ = unit());
        if (held_ > 0) return;
        if (chance(1.0 / 40)) {
            touching_ = true;
            pushFinger(SDL_FINGERDOWN, x_ = unit(), y_ = unit());
            held_ = chance(0.8) ? 2 : 2 + int(rng_() % 60);
        } else if (chance(1.0 / 400)) {
            static constexpr SDL_Scancode keys[] = {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_SPACE, SDL_SCANCODE_LEFT,
                                                    SDL_SCANCODE_RIGHT};
            key_ = keys[rng_() % 4];
            pushKey(SDL_KEYDOWN, key_);
            held_ = 2 + int(rng_() % 90);
        } else if (loads && chance(1.0 / 3600)) {
            engine.requestLoad(int(rng_() % unsigned(scenes_)));
        }
    }

    // Ends a touch or key held now.
    void letGo() {
        if (touching_) pushFinger(SDL_FINGERUP, x_, y_);
        if (key_ != SDL_SCANCODE_UNKNOWN) pushKey(SDL_KEYUP, key_);
        touching_ = false;
        key_ = SDL_SCANCODE_UNKNOWN;
        held_ = 0;
    }

private:
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    float unit() { return std::uniform_real_distribution<float>(0.02f, 0.98f)(rng_); }

    std::mt19937 rng_;
    int scenes_;
    int held_ = 0;  // frames until the touch or key is let go
    bool touching_ = false;
    float x_ = 0, y_ = 0;
    SDL_Scancode key_ = SDL_SCANCODE_UNKNOWN;
};

}  // namespace

int main(int argc, char** argv) {
    const double hours = argc > 1 ? std::atof(argv[1]) : 10;
    const unsigned seed = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : 1;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // an interrupt ends the bench, as it would not the app

    std::string whyNot;
    mm::sdl::SdlHostOptions hostOptions;
    hostOptions.assetDir = MM_ASSET_DIR;
    hostOptions.videoModule = MM_VIDEO_MODULE;
    bool videoPlayed = false;
    // The play's diagnostic lines are not the figure; one tells that the warm-up's video played.
    hostOptions.log = [&videoPlayed](const std::string& line) { videoPlayed = videoPlayed || line == "Playing Video"; };
    hostOptions.simulatedClock = true;
    auto host = mm::sdl::makeSdlHost(hostOptions, whyNot);
    if (!host) {
        std::fprintf(stderr, "desktop_memory: no desktop host (%s)\n", whyNot.c_str());
        return 1;
    }
    const auto data = std::filesystem::temp_directory_path() / ("mm-desktop-memory-" + std::to_string(seed));
    mm::EngineOptions options;
    options.buildList = mm::scenes::buildList();
    options.dataDir = data.string();
    options.assetDir = MM_ASSET_DIR;
    options.website = "https://example.org/maker";
    options.seed = seed;
    mm::Engine engine(*host, options);
    RandomPlay play(seed, int(options.buildList.size()));

    std::vector<double> samples;  // MB, one every ten simulated minutes
    const auto playUntil = [&](double end, bool loads) {
        while (engine.clock().realNow < end) {
            play.frame(engine, loads);
            engine.frame();
            if (engine.clock().realNow < kSampleEvery * double(samples.size() + 1)) continue;
            play.letGo();
            engine.requestLoad(0);
            for (int i = 0; i < kStillFrames; ++i) engine.frame();
            samples.push_back(residentMb());
            std::printf("seed %u: %6.1f MB at %4.0f simulated minutes\n", seed, samples.back(),
                        double(samples.size()) * kSampleEvery / 60);
            std::fflush(stdout);
        }
    };
    // The first video loads the decoder and its libraries, once a run: that is first use,
    // not growth, so it comes before the first sample, and so does the tour.
    // No random touch meanwhile, so none closes the video's panel before its end.
    const auto watchUntil = [&](double end) {
        while (engine.clock().realNow < end) engine.frame();
    };
    engine.requestLoad(mm::scene::buildNumber(mm::birds::scenes::MenuMinus));
    watchUntil(1);
    if (!touch("HowTP")) {
        std::fprintf(stderr, "desktop_memory: no how-to-play button on %s\n", mm::birds::scenes::MenuMinus);
        return 1;
    }
    watchUntil(kVideoTime);
    if (!videoPlayed) {
        std::fprintf(stderr, "desktop_memory: the how-to-play video did not play\n");
        return 1;
    }
    for (int build = 0; build < int(options.buildList.size()); ++build) {
        engine.requestLoad(build);
        playUntil(engine.clock().realNow + kFirstVisit, false);
    }
    // Every clip decoded once: the decoded sound kept is at its budget from here on, as
    // it comes to be after a while of play (the tour starts only some of the clips).
    for (const auto& file : std::filesystem::directory_iterator(std::string(MM_ASSET_DIR) + "/sounds")) {
        std::string why;
        if (file.path().extension() == ".ogg") host->audio().load(file.path().stem().string(), why);
    }
    playUntil(hours * 3600, true);

    if (samples.size() >= 2 * kSamplesAnHour) {
        const double first = *std::min_element(samples.begin(), samples.begin() + kSamplesAnHour);
        const double last = *std::min_element(samples.end() - kSamplesAnHour, samples.end());
        std::printf("seed %u: lowest sample of minutes 10-60 %.1f MB, of the last hour %.1f MB: growth %+.1f MB\n", seed,
                    first, last, last - first);
    }
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return 0;
}
