/*
 * Loads a picture into one fixed pixel format, so that colours can be read by plain shifts and
 * compared within a tolerance. A failed load leaves no surface, so valid() must be checked before
 * size or pixels are asked for.
 */
#include "tests/support/picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

namespace mm::test {

Pixel pixelOf(unsigned hex) { return {int(hex >> 16), int((hex >> 8) & 0xFF), int(hex & 0xFF)}; }

bool alike(Pixel a, Pixel b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

Picture::Picture(const std::string& path) {
    sdl::SurfacePtr loaded(IMG_Load(path.c_str()));
    if (loaded) surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

int Picture::width() const { return surface_->w; }
int Picture::height() const { return surface_->h; }

Pixel Picture::at(int x, int y) const {
    // The pitch is a row's length in bytes and may include padding, so the row is found in bytes
    // first.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
    return {int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)};
}

std::array<int, 4> Picture::ink(Pixel clear, std::array<int, 4> region) const {
    if (region[2] < region[0]) region = {0, 0, width() - 1, height() - 1};
    // Starts inside out, so the first unlike pixel sets all four sides: a region from 0 to 9
    // starts with left 10 and right -1.
    std::array<int, 4> box{region[2] + 1, region[3] + 1, region[0] - 1, region[1] - 1};
    for (int y = std::max(region[1], 0); y <= std::min(region[3], height() - 1); ++y) {
        for (int x = std::max(region[0], 0); x <= std::min(region[2], width() - 1); ++x) {
            if (alike(at(x, y), clear, 40)) continue;
            box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
        }
    }
    return box;
}

}  // namespace mm::test
