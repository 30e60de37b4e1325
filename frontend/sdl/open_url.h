// Starting the system browser on an address.
#pragma once

#include <string>

#include "frontend/sdl/sdl_ptr.h"

namespace mm::sdl {

// Runs `xdg-open url` directly (never through a shell, so the address is one
// argument whatever it holds) and returns at once; the browser is left to run
// on its own and is never waited for. Trouble goes to log; false when the
// opener could not be started (no browser opener installed).
bool openInBrowser(const std::string& url, const Log& log);

}  // namespace mm::sdl
