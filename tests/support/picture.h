// A painted frame read back from its PNG, pixel by pixel, for tests that look
// at what the painter drew.
#pragma once

#include <array>
#include <ostream>
#include <string>

#include "frontend/sdl/sdl_ptr.h"

namespace mm::test {

struct Pixel {
    int r, g, b;
    friend bool operator==(const Pixel&, const Pixel&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Pixel& p) {
        return out << "rgb(" << p.r << ", " << p.g << ", " << p.b << ")";
    }
};

Pixel pixelOf(unsigned hex);
bool alike(Pixel a, Pixel b, int tolerance);

class Picture {
public:
    explicit Picture(const std::string& path);
    bool valid() const { return surface_ != nullptr; }
    int width() const;
    int height() const;
    Pixel at(int x, int y) const;
    // The smallest box {left, top, right, bottom} holding every pixel unlike `clear`
    // within `region` (same form, inclusive; the whole picture by default).
    // With no such pixel, right < left.
    std::array<int, 4> ink(Pixel clear = {0, 0, 0}, std::array<int, 4> region = {0, 0, -1, -1}) const;

private:
    sdl::SurfacePtr surface_;
};

}  // namespace mm::test
