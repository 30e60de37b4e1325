/*
 * Checks the fitting of a 16:9 canvas into an output of any shape and the mapping of output pixels
 * back to the 1920 x 1080 reference area.
 */
#include "frontend/sdl/viewport.h"

#include <gtest/gtest.h>

namespace mm::sdl {
namespace {

struct LetterboxCase {
    int outputWidth, outputHeight;
    Viewport expected;
};

class LetterboxTest : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, TheCanvasTakesTheLargestCentred16By9Area) {
    EXPECT_EQ(letterbox(GetParam().outputWidth, GetParam().outputHeight), GetParam().expected);
}

// For 1920 x 1200 the height is 1920 * 9 / 16 = 1080, leaving bars of 60. For 400 x 400 it is 225,
// and the offset of 87.5 is cut to 87. An output without width gives an empty area.
INSTANTIATE_TEST_SUITE_P(Outputs, LetterboxTest,
                         ::testing::Values(LetterboxCase{1280, 720, {0, 0, 1280, 720}},
                                           LetterboxCase{1920, 1200, {0, 60, 1920, 1080}},
                                           LetterboxCase{2000, 1080, {40, 0, 1920, 1080}},
                                           LetterboxCase{400, 400, {0, 87, 400, 225}},
                                           LetterboxCase{0, 720, {0, 0, 0, 0}}));

TEST(ViewportTest, OutputPixelsMapToReferencePixelsAndClampOverTheBars) {
    const Viewport v{40, 0, 1920, 1080};
    EXPECT_EQ(toReference(v, 40 + 960, 540), (Vec2{960, 540}));
    // x = 10 lies in the left bar, which is 40 wide, so it clamps to 0; 1990 is past the right
    // edge at 1960 and clamps to 1920.
    EXPECT_EQ(toReference(v, 10, 540), (Vec2{0, 540}));
    EXPECT_EQ(toReference(v, 1990, 2000), (Vec2{1920, 1080}));
    EXPECT_FLOAT_EQ((Viewport{0, 0, 1280, 720}.scale()), 720.0f / 1080.0f);
}

}  // namespace
}  // namespace mm::sdl
