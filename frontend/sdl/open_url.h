// Starting the system browser on an address, and finding out whether one took it.
#pragma once

#include <sys/types.h>

#include <string>

#include "frontend/sdl/sdl_ptr.h"
#include "platform/host.h"

namespace mm::sdl {

// Runs `xdg-open url` directly (never through a shell, so the address is one
// argument whatever it holds) and returns at once. The opener's verdict comes
// later through poll(): Failed when it cannot be started or gives up within
// kVerdictSeconds (no browser: xdg-open exits non-zero at once), Opened when it
// succeeds or is still running then (a browser it waits on). The browser is
// never waited for. Trouble goes to log.
class UrlOpening {
public:
    static constexpr int kVerdictSeconds = 3;
    UrlOpening(const std::string& url, const Log& log);
    ~UrlOpening();
    UrlOpening(const UrlOpening&) = delete;
    UrlOpening& operator=(const UrlOpening&) = delete;

    // Never blocks; Pending until the verdict is in.
    UrlOpen poll();

private:
    void finish(UrlOpen verdict);
    Log log_;
    int report_ = -1;  // read end of the opener's report
    pid_t child_ = -1;
    UrlOpen state_ = UrlOpen::Pending;
};

}  // namespace mm::sdl
