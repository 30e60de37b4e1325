// The test host: no window, no sound device, a fixed frame rate of simulated
// time. It records what the app asks of the outside world (quit, addresses,
// log lines) instead of doing it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "platform/host.h"

namespace mm::headless {

// Sound without a device: voices last as long as their clip, on the simulated clock.
class SilentAudio : public AudioOutput {
public:
    explicit SilentAudio(std::string soundDir) : soundDir_(std::move(soundDir)) {}
    bool load(const std::string& clip, std::string& why) override;
    int play(const std::string& clip, float volume, bool loop) override;
    void setVolume(int voice, float volume) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void stop(int voice) override;
    bool isActive(int voice) override;
    void advance(double seconds);

private:
    struct Voice {
        double left;  // seconds of the clip still to play
        bool loop, paused;
    };
    std::string soundDir_;
    std::map<std::string, double> lengths_;
    std::map<int, Voice> voices_;
    int next_ = 1;
};

// What every video the test host opens looks like. A file that is not on disk,
// or any file while `missing` is set, cannot be opened.
struct FakeVideo {
    double prepareSeconds = 0.5;  // real seconds from opening to the first picture
    long long frames = 300;
    double fps = 30;
    bool missing = false;
};

// A video without contents, on the host's simulated real-time clock: prepared
// after prepareSeconds, then one frame every 1/fps seconds once played (a play
// asked for earlier starts when prepared). Each picture is a small flat colour
// that changes with the frame.
class FakeVideoDecoder final : public VideoDecoder {
public:
    FakeVideoDecoder(FakeVideo settings, std::shared_ptr<const double> clock);
    bool prepared() override;
    long long frameCount() override;
    long long frame() override;
    void seek(long long frame) override;
    void play() override;
    bool playing() override;
    void setVolume(float) override {}  // no sound device
    const std::vector<unsigned char>& picture(int& width, int& height, long& serial) override;

private:
    void catchUp();
    bool ended() const;
    FakeVideo settings_;
    std::shared_ptr<const double> clock_;  // real seconds, advanced by the host
    double openedAt_, seen_;
    double position_ = 0;  // seconds into the video
    bool playAsked_ = false;
    std::vector<unsigned char> pixels_;
    long shown_ = -1;  // the frame the pixels show
};

// Paints a frame into a PNG file of width x height pixels with the art under
// assetDir; false with a one-line reason in `error`. Diagnostics go to `log`.
using ScreenshotWriter = std::function<bool(const DrawList& frame, const std::string& path, int width, int height,
                                            const std::string& assetDir, std::string& error,
                                            const std::function<void(const std::string&)>& log)>;

class HeadlessHost : public Host {
public:
    explicit HeadlessHost(std::string assetDir);

    double beginFrame(InputBatch& input) override;
    void present(const DrawList& frame) override { last_ = frame; }
    AudioOutput& audio() override { return audio_; }
    std::unique_ptr<VideoDecoder> openVideo(const std::string& path, std::string& why) override;
    UrlOpen openUrl(const std::string& url) override {
        url_ = url;
        return browser;
    }
    UrlOpen urlOpened() override { return browser; }
    void quit() override { quitAsked_ = true; }
    bool closing() override { return false; }  // a script goes on after a quit
    void keepScreenOn(bool on) override { screenOn_ = on; }
    void log(const std::string& line) override { log_.push_back(line); }
    bool recordsPlays() const override { return true; }  // the driver's `plays` query reads them
    // A fixed day and the simulated seconds since: a script's history has the same dates every run.
    std::int64_t wallSeconds() const override { return kFirstWallSecond + static_cast<std::int64_t>(*realNow_); }
    static constexpr std::int64_t kFirstWallSecond = 1'798'000'000;  // 2026-12-23 04:26:40 UTC

    // Input for the next frame.
    void push(PointerEvent e) { pending_.pointer.push_back(e); }
    void push(KeyEvent e) { pending_.keys.push_back(e); }
    void setFps(double fps) { fps_ = fps > 0 ? fps : fps_; }
    double fps() const { return fps_; }

    // How opening an address goes, at once and when asked again.
    UrlOpen browser = UrlOpen::Opened;
    // How the videos opened from now on behave.
    FakeVideo video;
    // How the driver's `screenshot` paints: the app hands in the desktop painter's.
    // Without one, a screenshot fails with a clear line.
    ScreenshotWriter screenshots;

    bool quitAsked() const { return quitAsked_; }
    const std::string& lastUrl() const { return url_; }
    std::vector<std::string> takeLog() { return std::exchange(log_, {}); }
    const DrawList& lastFrame() const { return last_; }
    const std::string& assetDir() const { return assetDir_; }

private:
    std::string assetDir_;
    SilentAudio audio_;
    InputBatch pending_;
    double fps_ = 60;
    bool quitAsked_ = false, screenOn_ = false;
    std::string url_;
    std::vector<std::string> log_;
    DrawList last_;
    std::shared_ptr<double> realNow_ = std::make_shared<double>(0);
};

// Length in seconds of an Ogg Vorbis file, or a negative number when it cannot be read.
double oggLength(const std::string& path);

}  // namespace mm::headless
