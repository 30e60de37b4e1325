// The PNG icons (tools/make_icons.sh) are the SVG icon drawn at their sizes: an icon
// edited without remaking them, or made from another picture, differs.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "frontend/sdl/sdl_ptr.h"

namespace mm::sdl {
namespace {

const std::string kPackaging = std::string(MM_ASSET_DIR) + "/../packaging";

SurfacePtr asRgba(SDL_Surface* surface) {
    SurfacePtr owned(surface);
    if (!owned) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// The mean difference of two same-sized pictures' channels, alpha-weighted colours and alpha.
double meanDifference(SDL_Surface& a, SDL_Surface& b) {
    double sum = 0;
    for (int y = 0; y < a.h; ++y) {
        const auto* rowA = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
        const auto* rowB = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
        for (int x = 0; x < a.w * 4; x += 4) {
            const double alphaA = rowA[x + 3] / 255.0, alphaB = rowB[x + 3] / 255.0;
            for (int c = 0; c < 3; ++c) sum += std::abs(rowA[x + c] * alphaA - rowB[x + c] * alphaB);
            sum += std::abs(rowA[x + 3] - rowB[x + 3]);
        }
    }
    return sum / (a.w * a.h * 4.0);
}

class IconTest : public ::testing::TestWithParam<int> {};

TEST_P(IconTest, PngIconIsTheSvgIconAtItsSize) {
    const int size = GetParam();
    SurfacePtr png = asRgba(IMG_Load((kPackaging + "/icons/mathmeadow-" + std::to_string(size) + ".png").c_str()));
    ASSERT_TRUE(png) << IMG_GetError();
    ASSERT_EQ(png->w, size);
    ASSERT_EQ(png->h, size);
    SDL_RWops* svg = SDL_RWFromFile((kPackaging + "/mathmeadow.svg").c_str(), "rb");
    ASSERT_TRUE(svg) << SDL_GetError();
    SurfacePtr drawn = asRgba(IMG_LoadSizedSVG_RW(svg, size, size));
    SDL_RWclose(svg);
    ASSERT_TRUE(drawn) << IMG_GetError();
    ASSERT_EQ(drawn->w, size);
    // Two rasterisers differ along edges only: a few units on average, far below another picture's.
    EXPECT_LT(meanDifference(*png, *drawn), 6.0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconTest, ::testing::Values(16, 32, 48, 64, 128, 256));

}  // namespace
}  // namespace mm::sdl
