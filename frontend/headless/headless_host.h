// The test host: no window, no sound device, a fixed frame rate of simulated
// time. It records what the app asks of the outside world (quit, addresses,
// log lines) instead of doing it.
#pragma once

#include <map>
#include <utility>
#include <string>
#include <vector>

#include "platform/host.h"

namespace mm::headless {

// Sound without a device: voices last as long as their clip, on the simulated clock.
class SilentAudio : public AudioOutput {
public:
    explicit SilentAudio(std::string soundDir) : soundDir_(std::move(soundDir)) {}
    bool load(const std::string& clip) override;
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

class HeadlessHost : public Host {
public:
    explicit HeadlessHost(std::string assetDir);

    double beginFrame(InputBatch& input) override;
    void present(const DrawList& frame) override { last_ = frame; }
    AudioOutput& audio() override { return audio_; }
    std::unique_ptr<VideoDecoder> openVideo(const std::string& path) override;
    void openUrl(const std::string& url) override { url_ = url; }
    void quit() override { quitAsked_ = true; }
    bool closing() override { return false; }  // a script goes on after a quit
    void keepScreenOn(bool on) override { screenOn_ = on; }
    void log(const std::string& line) override { log_.push_back(line); }

    // Input for the next frame.
    void push(PointerEvent e) { pending_.pointer.push_back(e); }
    void push(KeyEvent e) { pending_.keys.push_back(e); }
    void setFps(double fps) { fps_ = fps > 0 ? fps : fps_; }
    double fps() const { return fps_; }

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
};

// Length in seconds of an Ogg Vorbis file, or a negative number when it cannot be read.
double oggLength(const std::string& path);

}  // namespace mm::headless
