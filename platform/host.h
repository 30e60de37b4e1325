// The one seam between the engine and a device. The desktop host (SDL) and the
// headless test host implement it; nothing else in platform/ knows which runs.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/geometry.h"

namespace mm {

// Tab, Enter, Up and Down move and press the keyboard focus (input.h) when it is on.
// The digits and Backspace are for typing a number (the grown-ups' gate).
enum class Key {
    Escape,
    Space,
    Left,
    Right,
    Tab,
    Enter,
    Up,
    Down,
    Backspace,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9
};
inline constexpr int kKeyCount = 19;

// The key of digit d (0-9).
constexpr Key digitKey(int d) { return static_cast<Key>(static_cast<int>(Key::Digit0) + d); }

// How showing an address went: still finding out, a browser took it, or none did.
enum class UrlOpen {
    Pending,
    Opened,
    Failed
};

struct PointerEvent {
    // Cancel: the system took the press over (an edge swipe, a palm, focus lost); it lets go, pressing nothing.
    enum class Type {
        Down,
        Move,
        Up,
        Cancel
    } type = Type::Down;
    Vec2 position;  // reference-canvas pixels, origin top-left, y down
};

struct KeyEvent {
    Key key = Key::Escape;
    bool down = true;
};

// Everything the device reported since the last frame.
struct InputBatch {
    std::vector<PointerEvent> pointer;
    std::vector<KeyEvent> keys;
};

// The sound device. Voices are numbered by the device; -1 means none.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Makes the clip (assets/sounds/NAME.ogg) ready; false, with the reason in `why`,
    // when it cannot be read.
    virtual bool load(const std::string& clip, std::string& why) = 0;
    // Starts a loaded clip at the given volume (0..1, master volume included).
    virtual int play(const std::string& clip, float volume, bool loop) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual void pause(int voice) = 0;
    virtual void resume(int voice) = 0;
    virtual void stop(int voice) = 0;
    // True while the voice sounds or is paused mid-clip.
    virtual bool isActive(int voice) = 0;
};

// A video being decoded for the player facility.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;
    virtual bool prepared() = 0;         // the first picture is ready
    virtual long long frameCount() = 0;  // 0 until known
    virtual long long frame() = 0;       // the picture now shown
    virtual void seek(long long frame) = 0;
    virtual void play() = 0;
    virtual bool playing() = 0;                // false once the end is reached
    virtual void setVolume(float volume) = 0;  // sound track 0, master volume included
    // The picture now shown (RGBA8); serial changes with every new picture.
    virtual const std::vector<unsigned char>& picture(int& width, int& height, long& serial) = 0;
};

class Host {
public:
    virtual ~Host() = default;
    // Gathers the input since the last frame; returns the real seconds it covers.
    virtual double beginFrame(InputBatch& input) = 0;
    // Shows the frame. A host may skip painting a list equal to the last one.
    virtual void present(const DrawList& frame) = 0;
    virtual AudioOutput& audio() = 0;
    // Opens a video file for decoding; null when the host cannot, with the
    // reason in `why` (the caller logs it).
    virtual std::unique_ptr<VideoDecoder> openVideo(const std::string& path, std::string& why) = 0;
    // Starts showing an address in the system browser (never through a shell).
    virtual UrlOpen openUrl(const std::string& url) = 0;
    // How the last openUrl went; asked each frame while it is Pending.
    virtual UrlOpen urlOpened() { return UrlOpen::Opened; }
    // Hands a file the app wrote (its path) to the grown-up as `name`: where it is now,
    // as the page says it after "Saved as ", or empty when it could not be handed over.
    virtual std::string offerFile(const std::string& path, const std::string& /*name*/) { return path; }
    // The app asked to end; the loop stops after this frame.
    virtual void quit() = 0;
    // True once the loop should stop: quit() was called or the window was closed.
    virtual bool closing() = 0;
    virtual void keepScreenOn(bool on) = 0;
    // One line of the developer's diagnostic log.
    virtual void log(const std::string& line) = 0;
    // Seconds since 1970, UTC: when an answer was given, as the history dates it.
    virtual std::int64_t wallSeconds() const {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
    // True when a driver reads the sounds the app starts: only then does the engine
    // keep that record, which would otherwise grow for as long as the app runs.
    virtual bool recordsPlays() const { return false; }
};

}  // namespace mm
