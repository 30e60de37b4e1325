// The desktop host: an SDL window with its input, painting, sound and browser.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/host.h"

namespace mm::sdl {

struct SdlHostOptions {
    std::string assetDir;              // holds art/, sounds/ and fonts/
    std::string videoModule;           // the video decoding module's file, loaded on the first video
    bool quitAfterFirstFrame = false;  // closing() turns true after the first present (start-up timing)
    bool fullscreen = false;           // the window starts full screen
    std::string dataDir;               // F11's choice is kept in DIR/window for the next start (empty: nowhere)
    // Diagnostic lines; when empty they go to standard error as "log: LINE".
    std::function<void(const std::string&)> log;
    // Every frame is one display period long and none waits for it (benchmarks playing hours).
    bool simulatedClock = false;
};

// Opens the window "Math Meadow" (16:9, 1280 x 720 or the largest that fits the
// screen's work area, resizable, F11 for full screen, which the next start keeps),
// its renderer and the sound device (silent when none). Null, with a one-line
// reason in whyNot, when no display can be opened.
std::unique_ptr<Host> makeSdlHost(const SdlHostOptions& options, std::string& whyNot);

}  // namespace mm::sdl
