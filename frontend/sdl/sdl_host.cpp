#include "frontend/sdl/sdl_host.h"

#include <algorithm>
#include <cstdio>

#include "frontend/sdl/input_translator.h"
#include "frontend/sdl/open_url.h"
#include "frontend/sdl/painter.h"
#include "frontend/sdl/sdl_audio.h"
#include "frontend/sdl/video_module.h"
#include "frontend/sdl/window_setup.h"
#include "platform/store_file.h"

namespace mm::sdl {
namespace {

constexpr double kLongestFrame = 0.1;  // seconds; a stall must not fling the game forward
// A screen that stayed still this many frames runs at the idle rate until input or change.
constexpr int kStillBeforeIdle = 30;
constexpr int kIdleFramesPerSecond = 10;
constexpr int kFallbackRefreshRate = 60;
constexpr const char* kFullscreenKey = "Window_Fullscreen";  // 1 when F11 last chose full screen

// Ends SDL's video once everything made with it is gone (declared first, destroyed last).
struct VideoSubsystem {
    VideoSubsystem() = default;
    VideoSubsystem(const VideoSubsystem&) = delete;
    ~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

class SdlHost final : public Host {
public:
    SdlHost(const SdlHostOptions& options, std::unique_ptr<VideoSubsystem> video, WindowPtr window,
            RendererPtr renderer, Log log, std::unique_ptr<StoreFile> settings)
        : video_(std::move(video)),
          window_(std::move(window)),
          renderer_(std::move(renderer)),
          log_(std::move(log)),
          painter_(renderer_.get(), options.assetDir, log_, ArtCache::Sharpness::Background, userCacheDir()),
          audio_(options.assetDir + "/sounds", log_),
          videoModule_(options.videoModule),
          quitAfterFirstFrame_(options.quitAfterFirstFrame),
          simulatedClock_(options.simulatedClock),
          settings_(std::move(settings)) {
        SDL_RendererInfo info;
        vsync_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
        // SDL keeps the screen awake by default; the app asks for that only when it wants it.
        SDL_EnableScreenSaver();
        readFramePeriod();
        updateGeometry();
    }

    double beginFrame(InputBatch& input) override {
        input.pointer.clear();
        input.keys.clear();
        audio_.poll();
        SDL_Event event;
        if (simulatedClock_) {
            SDL_PumpEvents();
            while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) handle(event, input);
            return double(period_) / double(frequency_);
        }

        // A painted frame with vsync has already waited for the display in present();
        // the slack keeps that rhythm instead of sleeping past the next refresh.
        const Uint64 slack = vsync_ && paintedLast_ ? frequency_ / 500 : 0;
        bool pumped = false;  // waiting reads the device; then the queue only needs draining
        for (Uint64 now = SDL_GetPerformanceCounter(); now + slack < nextFrame_; now = SDL_GetPerformanceCounter()) {
            const int ms = int((nextFrame_ - slack - now) * 1000 / frequency_) + 1;
            pumped = true;
            // A still screen answers input at once; a moving one keeps its pace.
            if (SDL_WaitEventTimeout(&event, ms) && handle(event, input) && !paintedLast_) {
                stillFrames_ = 0;
                break;
            }
        }
        if (!pumped) SDL_PumpEvents();
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) handle(event, input);

        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = started_ ? double(now - lastFrame_) / double(frequency_) : double(period_) / double(frequency_);
        started_ = true;
        lastFrame_ = now;
        const Uint64 period = stillFrames_ >= kStillBeforeIdle ? frequency_ / kIdleFramesPerSecond : period_;
        nextFrame_ = std::clamp(nextFrame_ + period, now, now + period);
        return std::clamp(elapsed, 0.0, kLongestFrame);
    }

    void present(const DrawList& frame) override {
        if (quitAfterFirstFrame_) closing_ = true;
        if (hasLast_ && !dirty_ && frame == last_ && !painter_.sharpen()) {
            paintedLast_ = false;
            // While the screen holds still, what it does not show goes (a scene left for this
            // one, art sharpened meanwhile), and the memory with it.
            if (++stillFrames_ % kStillBeforeIdle == 0) painter_.dropUnused();
            return;
        }
        stillFrames_ = 0;
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
        painter_.paint(frame, letterbox(width, height));
        SDL_RenderPresent(renderer_.get());
        // The sound device opens once the first picture is up, so its libraries and its
        // driver do not compete with the first frame; a timing run needs no sound.
        if (!quitAfterFirstFrame_) audio_.startOpening();
        last_ = frame;
        hasLast_ = true;
        dirty_ = false;
        paintedLast_ = true;
    }

    AudioOutput& audio() override { return audio_; }

    // The player writes the one diagnostic line when the file cannot be opened.
    std::unique_ptr<VideoDecoder> openVideo(const std::string& path, std::string& why) override {
        return openVideoThroughModule(videoModule_, path, audio_.deviceOpen(), log_, why);
    }

    UrlOpen openUrl(const std::string& url) override {
        opening_ = std::make_unique<UrlOpening>(url, log_);
        return opening_->poll();
    }
    UrlOpen urlOpened() override { return opening_ ? opening_->poll() : UrlOpen::Failed; }
    void quit() override { closing_ = true; }
    bool closing() override { return closing_; }

    void keepScreenOn(bool on) override {
        if (on) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }

    void log(const std::string& line) override { log_(line); }

private:
    // Takes in one event; true when it asks for a frame soon (input, or the window needs painting).
    bool handle(const SDL_Event& event, InputBatch& input) {
        switch (event.type) {
        case SDL_QUIT: closing_ = true; return true;
        case SDL_RENDER_TARGETS_RESET: dirty_ = true; return true;
        case SDL_RENDER_DEVICE_RESET:
            painter_.dropTextures();
            dirty_ = true;
            return true;
        case SDL_WINDOWEVENT: return handleWindow(event.window, input);
        case SDL_KEYDOWN:
            if (event.key.keysym.scancode == SDL_SCANCODE_F11) {
                if (!event.key.repeat) toggleFullscreen();
                return true;
            }
            break;
        default: break;
        }
        return input_.translate(event, input);
    }

    bool handleWindow(const SDL_WindowEvent& event, InputBatch& input) {
        switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE: closing_ = true; return true;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            dirty_ = true;
            updateGeometry();
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: return input_.release(input);
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:  // another refresh rate, maybe another pixel density
            readFramePeriod();
            updateGeometry();
            dirty_ = true;
            return true;
        default: return false;
        }
    }

    void toggleFullscreen() {
        const bool full = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
        if (SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            log_(std::string("window: cannot change full screen: ") + SDL_GetError());
        } else if (settings_) {
            settings_->set(kFullscreenKey, full ? 0 : 1);
        }
        updateGeometry();  // some window systems send no size event for the switch
        dirty_ = true;
    }

    void readFramePeriod() {
        SDL_DisplayMode mode{};
        const int display = SDL_GetWindowDisplayIndex(window_.get());
        const int rate = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                             ? mode.refresh_rate
                             : kFallbackRefreshRate;
        period_ = frequency_ / Uint64(rate);
    }

    void updateGeometry() {
        int windowW = 0, windowH = 0, outputW = 0, outputH = 0;
        SDL_GetWindowSize(window_.get(), &windowW, &windowH);
        SDL_GetRendererOutputSize(renderer_.get(), &outputW, &outputH);
        input_.setGeometry(windowW, windowH, outputW, outputH);
    }

    std::unique_ptr<VideoSubsystem> video_;
    WindowPtr window_;
    RendererPtr renderer_;
    Log log_;
    std::unique_ptr<UrlOpening> opening_;  // the last address opened, until its verdict is in
    Painter painter_;
    SdlAudio audio_;
    InputTranslator input_;
    const std::string videoModule_;
    const bool quitAfterFirstFrame_;
    const bool simulatedClock_;
    std::unique_ptr<StoreFile> settings_;  // F11's choice, in a store of its own beside the scores
    bool vsync_ = false;

    DrawList last_;
    bool hasLast_ = false;
    bool dirty_ = true;         // the window needs painting whatever the list says
    bool paintedLast_ = false;  // the last present painted (false: the screen is still)
    int stillFrames_ = 0;       // presents in a row that had nothing new to show
    bool closing_ = false;

    const Uint64 frequency_ = SDL_GetPerformanceFrequency();
    Uint64 period_ = frequency_ / kFallbackRefreshRate;
    Uint64 nextFrame_ = 0;
    Uint64 lastFrame_ = 0;
    bool started_ = false;
};

void toStandardError(const std::string& line) { std::fprintf(stderr, "log: %s\n", line.c_str()); }

// SDL falls back to a window nobody sees when there is no display; that is no display to us.
bool displayReachable(std::string& whyNot) {
    bool chosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!chosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        whyNot = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = SDL_GetError();
        return false;
    }
    std::string driver = SDL_GetCurrentVideoDriver();
    if (!chosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        whyNot = "only the " + driver + " video driver is available";
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<Host> makeSdlHost(const SdlHostOptions& options, std::string& whyNot) {
    if (!displayReachable(whyNot)) return nullptr;
    auto video = std::make_unique<VideoSubsystem>();
    WindowPtr window(createAppWindow());
    if (!window) {
        whyNot = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    RendererPtr renderer(createAppRenderer(window.get()));
    if (!renderer) {
        whyNot = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    Log log = options.log ? options.log : Log(toStandardError);
    auto settings = options.dataDir.empty() ? nullptr : std::make_unique<StoreFile>(options.dataDir + "/window", log);
    const bool full = options.fullscreen || (settings && settings->get(kFullscreenKey, 0) == 1);
    // A window that cannot go full screen still plays, as one.
    if (full && SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        log(std::string("window: cannot start full screen: ") + SDL_GetError());
    }
    return std::make_unique<SdlHost>(options, std::move(video), std::move(window), std::move(renderer), std::move(log),
                                     std::move(settings));
}

}  // namespace mm::sdl
