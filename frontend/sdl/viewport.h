// Where the 1920 x 1080 reference canvas lands in the output, and back.
#pragma once

#include "platform/geometry.h"

namespace mm::sdl {

// The 16:9 area of the output that shows the canvas, in output pixels.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
    // Output pixels per reference pixel (the canvas scales by height).
    float scale() const;
    friend bool operator==(const Viewport&, const Viewport&) = default;
};

// The largest 16:9 area centred in an output of this many pixels; bars fill the rest.
Viewport letterbox(int outputWidth, int outputHeight);

// An output pixel position as a reference-canvas point; points over the bars clamp to the edge.
Vec2 toReference(const Viewport& viewport, float outputX, float outputY);

}  // namespace mm::sdl
