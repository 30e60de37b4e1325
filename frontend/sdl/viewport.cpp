/*
 * Fits a centred 16:9 area into an output and maps output positions back to the canvas by undoing
 * its offset and scale.
 */
#include "frontend/sdl/viewport.h"

#include <algorithm>
#include <cmath>

#include "platform/draw.h"

namespace mm::sdl {

float Viewport::scale() const { return height / kReferenceHeight; }

Viewport letterbox(int outputWidth, int outputHeight) {
    Viewport v;
    if (outputWidth <= 0 || outputHeight <= 0) return v;
    // Cross-multiplied to compare aspect ratios in whole numbers. For 2560 x 1080, 23040 > 17280,
    // so height is the limit: width 1920, x 320.
    if (static_cast<long long>(outputWidth) * 9 > static_cast<long long>(outputHeight) * 16) {
        v.height = outputHeight;
        v.width = static_cast<int>(std::lround(outputHeight * 16.0 / 9.0));
    } else {
        v.width = outputWidth;
        v.height = static_cast<int>(std::lround(outputWidth * 9.0 / 16.0));
    }
    v.x = (outputWidth - v.width) / 2;
    v.y = (outputHeight - v.height) / 2;
    return v;
}

Vec2 toReference(const Viewport& viewport, float outputX, float outputY) {
    const float s = viewport.scale();
    // A default viewport has scale 0, which must not reach the divisions below.
    if (s <= 0) return {};
    return {std::clamp((outputX - viewport.x) / s, 0.0f, kReferenceWidth),
            std::clamp((outputY - viewport.y) / s, 0.0f, kReferenceHeight)};
}

}  // namespace mm::sdl
