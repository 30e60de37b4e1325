// A frame painted by the real painter into a PNG file, with no display needed.
#pragma once

#include <string>

#include "frontend/sdl/sdl_ptr.h"
#include "platform/draw.h"

namespace mm::sdl {

// Paints the list at width x height pixels on SDL's software renderer and saves it
// as a PNG. Needs no display and no SDL video start-up; art and text stay cached
// between calls of the same size. On failure returns false with a one-line reason
// in error. Diagnostics (missing art) go to log, or to standard error when none is given.
bool writeScreenshot(const DrawList& list, const std::string& pngPath, int width, int height,
                     const std::string& assetDir, std::string& error, const Log& log = {});

}  // namespace mm::sdl
