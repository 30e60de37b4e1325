// Frames of every play scene of every game, logic and drawing, on SDL's software
// renderer at 1280x720, 1920x1080 and 2560x1440: each scene's median and 95th
// percentile beside the floor frame (a clear and one full-screen copy of an opaque
// picture, the least a frame costs) timed in turn with it, and the scene's peak
// resident memory. Goals at 1920x1080: the 95th percentile at most 8 ms, the median at
// most 3 times the floor's, the peak at most 80 MB.
//
//   frame_bench [--window] [--frames N] [--size WxH]... [--scene NAME]...
//
// Onto a surface by default; --window draws in a window on DISPLAY and presents each
// frame. Each scene runs in a process of its own, so its peak memory is its own: the
// scene is played once painted by a painter keeping its rasters on disk, as the app's
// first run does, then again by a new painter on that disk, as a later run, and timed.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/headless_app.h"
#include "frontend/sdl/painter.h"
#include "frontend/sdl/viewport.h"
#include "games/number_kit/level2_controller.h"
#include "platform/engine.h"

namespace {

constexpr double kGoalP95Ms = 8, kGoalRatio = 3, kGoalPeakMb = 80;
constexpr int kGoalWidth = 1920, kGoalHeight = 1080;

// Keeps a bullet in the air: the ship, turned between two comets, fires every half second.
void fireBetweenComets(long frame) {
    auto& cs = *mm::ControllerScriptLvl3::cs;
    if (frame == 0) cs.Spaceshooter->localRotation = -22.5f;
    if (frame % 30 == 0) cs.Shootbutton();
}

// A play scene, the driver lines that start its play, and what each frame does beside it.
struct PlayScene {
    const char* name;
    const char* start;
    void (*everyFrame)(long frame) = nullptr;
};

const std::vector<PlayScene>& playScenes() {
    static const std::vector<PlayScene> scenes{
        {"Addition", "rand 20 30 1 2 1\nload Addition\n"},
        {"Subtraction", "rand 12 4 1 2 3\nload Subtraction\n"},
        {"Game_SkipCounting", "load Game_SkipCounting\nrand 20\ntap OnClickplay\n"},
        {"PlaceValue_Game", "rand 345\nload PlaceValue_Game\n"},
        {"Tortoise_Game", "load Tortoise_Game\nrand 2 0 0 0 0 0\ntap Play\n"},  // the close-up zoom
        {"Length2_Game", "rand 3 1 3 2\nload Length2_Game\n"},
        {"NumberKit_Level1", "load NumberKit_Level1\nrand 1 3 5 3 0 0 0\ntap Play\n"},
        {"NumberKit_Level2", "load NumberKit_Level2\nrand 3 4 1 1 9 9 2 5 7 3 1 9 6 6 4 8\ntap Play\nrun 1.5\n",
         fireBetweenComets},
        {"Tess1GameScene", "set Tess1Score 0\nset Tess1Life 3\nset Tess1LevelExclusion -1\nrand 5\nload Tess1GameScene\n"},
    };
    return scenes;
}

struct Options {
    bool window = false;
    int frames = 300;  // five seconds of play
    std::vector<std::pair<int, int>> sizes;
    std::vector<std::string> scenes;
};

struct Result {
    double median = 0, p95 = 0, floorMedian = 0, floorP95 = 0, peakMb = 0;
    bool ok = false;
};

double percentile(std::vector<double> ms, double p) {
    std::sort(ms.begin(), ms.end());
    const auto at = std::size_t(std::ceil(p * double(ms.size()))) - 1;
    return ms[std::min(at, ms.size() - 1)];
}

// The most memory this process has held resident, in MB.
double peakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

// Where the frames go: a surface, or a window that is presented.
class Output {
public:
    Output(bool window, int width, int height) {
        if (window) {
            // As the app's window: the software renderer paints its own pixels, no GL context behind them.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            window_.reset(SDL_CreateWindow("frame_bench", 0, 0, width, height, 0));
            if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
        } else {
            surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
            if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        }
    }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    void finish() const {
        if (window_) {
            SDL_RenderPresent(renderer_.get());
            SDL_PumpEvents();
        } else {
            SDL_RenderFlush(renderer_.get());
        }
    }

private:
    mm::sdl::WindowPtr window_;
    mm::sdl::SurfacePtr surface_;
    mm::sdl::RendererPtr renderer_;
};

// An opaque full-screen picture, copied straight: the floor frame's one copy.
mm::sdl::TexturePtr floorPicture(SDL_Renderer* renderer, int width, int height) {
    mm::sdl::SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!picture) return nullptr;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < width; ++x) row[x] = 0xFF000000u | Uint32(x * 255 / width) << 16 | Uint32(y * 255 / height) << 8;
    }
    mm::sdl::TexturePtr texture(SDL_CreateTextureFromSurface(renderer, picture.get()));
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    return texture;
}

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Plays the scene once painted, then again by a new painter on its rasters timed beside the floor; in this process.
Result measure(const PlayScene& scene, const Options& options, int width, int height) {
    Result result;
    const auto data = std::filesystem::temp_directory_path() / ("mm-frame-bench-" + std::to_string(getpid()));
    mm::app::HeadlessApp app({.dataDir = data.string(), .assetDir = MM_ASSET_DIR});
    mm::Engine& engine = app.engine();

    Output output(options.window, width, height);
    if (!output.renderer()) {
        std::fprintf(stderr, "frame_bench: %s\n", SDL_GetError());
        return result;
    }
    // As the app paints: new large art shows soft first while its sharp raster is made aside.
    auto painter = std::make_unique<mm::sdl::Painter>(output.renderer(), MM_ASSET_DIR, mm::sdl::Log{},
                                                      mm::sdl::ArtCache::Sharpness::Background, (data / "cache").string());
    const auto viewport = mm::sdl::letterbox(width, height);
    auto start = [&] {
        const auto run = app.run(scene.start);
        const bool started = run.status == 0;
        if (!started) std::fprintf(stderr, "frame_bench: %s: %s", scene.name, run.err.c_str());
        return started;
    };
    auto sceneFrame = [&](long frame) {
        if (scene.everyFrame) scene.everyFrame(frame);
        engine.frame(false);
        painter->paint(engine.drawList(), viewport);
        output.finish();
    };

    if (!start()) return result;
    for (long frame = 0; frame < options.frames; ++frame) sceneFrame(frame);
    result.peakMb = peakResidentMb();

    painter = std::make_unique<mm::sdl::Painter>(output.renderer(), MM_ASSET_DIR, mm::sdl::Log{},
                                                 mm::sdl::ArtCache::Sharpness::Background, (data / "cache").string());
    if (!start()) return result;
    const mm::sdl::TexturePtr picture = floorPicture(output.renderer(), width, height);
    std::vector<double> frames, floors;
    for (long frame = 0; frame < options.frames; ++frame) {
        floors.push_back(millisecondsOf([&] {
            SDL_SetRenderDrawColor(output.renderer(), 0xCF, 0xEF, 0xFF, 255);
            SDL_RenderClear(output.renderer());
            SDL_RenderCopy(output.renderer(), picture.get(), nullptr, nullptr);
            output.finish();
        }));
        frames.push_back(millisecondsOf([&] { sceneFrame(frame); }));
    }
    std::filesystem::remove_all(data);
    result.median = percentile(frames, 0.5);
    result.p95 = percentile(frames, 0.95);
    result.floorMedian = percentile(floors, 0.5);
    result.floorP95 = percentile(floors, 0.95);
    result.ok = true;
    return result;
}

// Runs measure() in a child process and reads its result back.
Result measureApart(const PlayScene& scene, const Options& options, int width, int height) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        Result result;
        if (!options.window || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) result = measure(scene, options, width, height);
        const bool sent = write(pipeEnds[1], &result, sizeof result) == ssize_t(sizeof result);
        _exit(sent ? 0 : 1);
    }
    close(pipeEnds[1]);
    Result result;
    if (child < 0 || read(pipeEnds[0], &result, sizeof result) != ssize_t(sizeof result)) result = {};
    close(pipeEnds[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return result;
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool valued = i + 1 < argc;
        int width = 0, height = 0;
        if (arg == "--window") {
            options.window = true;
        } else if (arg == "--frames" && valued) {
            options.frames = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--size" && valued && std::sscanf(argv[++i], "%dx%d", &width, &height) == 2 && width > 0 &&
                   height > 0) {
            options.sizes.emplace_back(width, height);
        } else if (arg == "--scene" && valued) {
            options.scenes.emplace_back(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: frame_bench [--window] [--frames N] [--size WxH]... [--scene NAME]...\n");
            return false;
        }
    }
    if (options.sizes.empty()) options.sizes = {{1280, 720}, {kGoalWidth, kGoalHeight}, {2560, 1440}};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) return 2;
    std::printf("Play scenes on SDL's software renderer, %s; %d frames a scene (%.1f s of play) after a painted\n"
                "run, each frame in turn with a floor frame (a clear and one full-screen opaque copy).\n"
                "Goals at %dx%d: p95 <= %.0f ms, median <= %.0f x the floor's, peak resident memory <= %.0f MB.\n\n",
                options.window ? "in a window, presented" : "onto a surface", options.frames, options.frames / 60.0,
                kGoalWidth, kGoalHeight, kGoalP95Ms, kGoalRatio, kGoalPeakMb);
    std::printf("%-10s %-18s %8s %8s %8s %8s %6s %8s  %s\n", "size", "scene", "median", "p95", "floor", "floor95",
                "ratio", "peak MB", "goals at 1080p");
    int failed = 0;
    for (const auto& [width, height] : options.sizes) {
        for (const PlayScene& scene : playScenes()) {
            if (!options.scenes.empty() && std::find(options.scenes.begin(), options.scenes.end(), scene.name) ==
                                               options.scenes.end())
                continue;
            const Result r = measureApart(scene, options, width, height);
            const std::string size = std::to_string(width) + "x" + std::to_string(height);
            if (!r.ok) {
                std::printf("%-10s %-18s failed\n", size.c_str(), scene.name);
                ++failed;
                continue;
            }
            const double ratio = r.median / r.floorMedian;
            std::string goals;
            if (width == kGoalWidth && height == kGoalHeight) {
                goals = r.p95 <= kGoalP95Ms && ratio <= kGoalRatio && r.peakMb <= kGoalPeakMb ? "met" : "missed:";
                if (r.p95 > kGoalP95Ms) goals += " p95";
                if (ratio > kGoalRatio) goals += " ratio";
                if (r.peakMb > kGoalPeakMb) goals += " memory";
            }
            std::printf("%-10s %-18s %8.2f %8.2f %8.2f %8.2f %6.2f %8.1f  %s\n", size.c_str(), scene.name, r.median,
                        r.p95, r.floorMedian, r.floorP95, ratio, r.peakMb, goals.c_str());
            std::fflush(stdout);
        }
    }
    return failed == 0 ? 0 : 1;
}
