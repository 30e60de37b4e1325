/*
 * Checks how an SVG's size is read from its root element and how a horizontal band is cut out of a
 * document. The size and cut tests look at the returned values alone. The band tests go further:
 * they rasterise the band and the whole document with SDL_image and compare the band's rows with
 * the same rows of the whole, allowing small rounding differences.
 */
#include "frontend/sdl/svg_size.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/sdl/sdl_ptr.h"

namespace mm::sdl {
namespace {

struct SvgCase {
    const char* document;
    std::optional<Vec2> size;
};

class SvgSizeTest : public ::testing::TestWithParam<SvgCase> {};

TEST_P(SvgSizeTest, ReadsTheRootElementsDeclaredSize) {
    EXPECT_EQ(svgSize(GetParam().document), GetParam().size);
}

// Width and height win over the viewBox, giving 120 x 110 and not 60 x 55. Millimetres are passed
// over for the viewBox, stroke-width must not be mistaken for width, and percentages, nan, inf or
// negative sizes give no size when nothing better is declared.
INSTANTIATE_TEST_SUITE_P(
    Documents, SvgSizeTest,
    ::testing::Values(
        SvgCase{R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="110" viewBox="0 0 60 55">)", Vec2{120, 110}},
        SvgCase{"<?xml version='1.0'?>\n<svg width='32px'\n height='16px'>", Vec2{32, 16}},
        SvgCase{R"(<svg stroke-width="4" viewBox="0 0 1920,1080">)", Vec2{1920, 1080}},
        SvgCase{R"(<svg width="50mm" height="20mm" viewBox="0 0 500 200">)", Vec2{500, 200}},
        SvgCase{R"(<svg width="100%" height="100%">)", std::nullopt},
        SvgCase{R"(<rect width="10" height="10"/>)", std::nullopt},
        SvgCase{R"(<svg width="nan" height="nan">)", std::nullopt},
        SvgCase{R"(<svg width="inf" height="10" viewBox="0 0 -10 -10">)", std::nullopt},
        SvgCase{R"(<svg viewBox="nan 0 10 10">)", std::nullopt}));

struct CutCase {
    const char* document;
    bool cut;
};

class SvgBandCutTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(SvgBandCutTest, CutsOnlyRootsThatDeclareAPlainSize) {
    EXPECT_EQ(svgBand(GetParam().document, 10, 20).has_value(), GetParam().cut) << GetParam().document;
}

// A viewBox is accepted when it repeats the declared size. With 60 x 55 units on 120 x 110 one
// unit is two pixels, so that root is refused, as are roots with only a viewBox or with
// millimetres.
INSTANTIATE_TEST_SUITE_P(
    Roots, SvgBandCutTest,
    ::testing::Values(CutCase{R"(<svg width="120" height="110"><rect/></svg>)", true},
                      CutCase{R"(<svg width="120px" height="110" viewBox="0 0 120 110"><rect/></svg>)", true},
                      CutCase{R"(<svg width="120" height="110" viewBox="0 0 60 55"><rect/></svg>)", false},
                      CutCase{R"(<svg viewBox="0 0 120 110"><rect/></svg>)", false},
                      CutCase{R"(<svg width="50mm" height="20mm"><rect/></svg>)", false},
                      CutCase{R"(<rect width="10" height="10"/>)", false}));

// The document rasterised to width x height pixels, as ARGB8888.
SurfacePtr raster(const std::string& document, int width, int height) {
    // The stream reads the string in place without copying it, so the document has to outlive it.
    SDL_RWops* source = SDL_RWFromConstMem(document.data(), int(document.size()));
    SurfacePtr loaded(IMG_LoadSizedSVG_RW(source, width, height));
    // The sized SVG loader leaves the stream open, so it is closed here whether or not loading
    // worked.
    SDL_RWclose(source);
    return loaded ? SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0)) : nullptr;
}

// How the band's channels differ from the whole's rows from top on, over the columns both have.
struct Difference {
    int largest = 0;
    double unlikeShare = 0;  // of the channels more than two levels apart
};

// Row y of the band is held against row top + y of the whole: with top 50 and 75 rows, band row 74
// meets row 124. The band must have at least rows rows and the whole at least top + rows.
Difference compare(const SDL_Surface& whole, const SDL_Surface& band, int top, int rows) {
    Difference d;
    int unlike = 0;
    // Four channels of one byte per pixel; the smaller width keeps the reads inside both surfaces,
    // which may differ in width.
    const int bytes = std::min(whole.w, band.w) * 4;
    for (int y = 0; y < rows; ++y) {
        const auto* a = static_cast<const Uint8*>(whole.pixels) + (top + y) * whole.pitch;
        const auto* b = static_cast<const Uint8*>(band.pixels) + y * band.pitch;
        for (int i = 0; i < bytes; ++i) {
            const int gap = std::abs(a[i] - b[i]);
            d.largest = std::max(d.largest, gap);
            unlike += gap > 2;
        }
    }
    // A band 300 pixels wide and 50 rows high has 60,000 channels, so a share of 0.002 is 120 of
    // them.
    d.unlikeShare = double(unlike) / (double(bytes) * rows);
    return d;
}

struct BandCase {
    const char* document;  // 300 x 200 units
    int width, height;     // raster pixels
    int top, rows;         // the band, in raster pixels
};

class SvgBandTest : public ::testing::TestWithParam<BandCase> {};

// Alike up to the rasteriser's own rounding: it steps along an edge from where the edge
// starts, so an edge that enters the band from above may land a fraction of a pixel apart.
TEST_P(SvgBandTest, ABandRasterisesAsThoseRowsOfTheWhole) {
    const BandCase& c = GetParam();
    // The loader keeps the aspect ratio, so the smaller factor applies: for 1280 x 854 that is
    // 4.267 from the width, not 4.27 from the height. Row 637 then lies at about 149.3 units, and
    // 217 rows span about 50.9.
    const float scale = std::min(c.width / 300.0f, c.height / 200.0f);
    const auto band = svgBand(c.document, float(c.top) / scale, float(c.rows) / scale);
    ASSERT_TRUE(band);
    const SurfacePtr whole = raster(c.document, c.width, c.height);
    const SurfacePtr part = raster(*band, c.width, c.rows);
    ASSERT_TRUE(whole && part);
    EXPECT_GE(part->w, c.width);
    EXPECT_GE(part->h, c.rows);
    const Difference d = compare(*whole, *part, c.top, c.rows);
    // A few edge pixels may be well off, but hardly any channel may differ by more than two
    // levels; either limit alone would miss a small gross error or a slight one spread widely.
    EXPECT_LE(d.largest, 64);
    EXPECT_LE(d.unlikeShare, 0.002);
}

// The circle takes its fill from the root and the sky its gradient from defs in user space, so a
// band looks right only if it keeps both and leaves the coordinates where they were.
constexpr const char* kScene =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="0 0 300 200" fill="#3366CC">)"
    R"(<defs><linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="200">)"
    R"(<stop offset="0" stop-color="#7EC8F2"/><stop offset="1" stop-color="#CFEFFF"/></linearGradient></defs>)"
    R"svg(<rect width="300" height="200" fill="url(#sky)"/><circle cx="150" cy="100" r="70"/>)svg"
    R"(<path d="M0 160 Q150 110 300 160 L300 200 L0 200 Z" fill="#6BBF59" stroke="#2E7D32" stroke-width="6"/></svg>)";
// No viewBox, and height comes before width, so the cut cannot count on either the attribute or
// the order.
constexpr const char* kPlain =
    R"(<svg xmlns="http://www.w3.org/2000/svg" height="200" width="300"><ellipse cx="150" cy="100" rx="140" ry="90" fill="#F0506E" fill-opacity="0.5"/></svg>)";

// At 450 x 300 the scale is 1.5, so row 100 falls at 66.7 units: bands need not start on a whole
// unit.
INSTANTIATE_TEST_SUITE_P(Bands, SvgBandTest,
                         ::testing::Values(BandCase{kScene, 300, 200, 0, 50}, BandCase{kScene, 300, 200, 50, 75},
                                           BandCase{kScene, 640, 427, 213, 214}, BandCase{kScene, 1280, 854, 637, 217},
                                           BandCase{kPlain, 450, 300, 100, 100}));

}  // namespace
}  // namespace mm::sdl
