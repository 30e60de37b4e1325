// What the software painter keeps from frame to frame (turned rasters) and the part it
// copies of big stretched art never change the picture: a painter that painted other
// frames first paints each frame as a fresh one does.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "frontend/sdl/painter.h"
#include "tests/support/harness.h"

namespace mm::sdl {
namespace {

constexpr int kWidth = 480, kHeight = 270;  // a quarter of the reference canvas

DrawItem sprite(const std::string& art, Rect rect, float rotation = 0, bool flipX = false, Color color = rgb(0xFFFFFF)) {
    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    item.sprite = {art, rect, rotation, color, FillMethod::None, 1, flipX};
    return item;
}

// Where two pictures differ: how many pixels, the box round them and the largest step of a channel.
std::string differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    int count = 0, worst = 0, left = kWidth, top = kHeight, right = -1, bottom = -1;
    for (int i = 0; i < kWidth * kHeight; ++i) {
        if ((a[i] & 0xFFFFFF) == (b[i] & 0xFFFFFF)) continue;
        ++count;
        left = std::min(left, i % kWidth), right = std::max(right, i % kWidth);
        top = std::min(top, i / kWidth), bottom = std::max(bottom, i / kWidth);
        for (int shift = 0; shift < 24; shift += 8) {
            worst = std::max(worst, std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF)));
        }
    }
    if (count == 0) return "";
    return std::to_string(count) + " pixels in " + std::to_string(left) + ".." + std::to_string(right) + " x " +
           std::to_string(top) + ".." + std::to_string(bottom) + ", by up to " + std::to_string(worst);
}

// How far apart two pictures are: the sum of every channel's difference.
long distance(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    long sum = 0;
    for (int i = 0; i < kWidth * kHeight; ++i) {
        for (int shift = 0; shift < 24; shift += 8) sum += std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF));
    }
    return sum;
}

// A software canvas and a painter over it that lives as long as the canvas (the window's paints
// in the background, which allows approximations of a pixel; a screenshot's paints exactly).
class Canvas {
public:
    explicit Canvas(const std::string& assetDir, ArtCache::Sharpness sharpness = ArtCache::Sharpness::Now,
                    const std::string& cacheDir = {})
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
          painter_(renderer_.get(), assetDir, {}, sharpness, cacheDir) {}

    std::vector<Uint32> paint(const std::vector<DrawItem>& items) {
        DrawList list;
        list.clear = rgb(0x203040);
        list.items = items;
        painter_.paint(list, letterbox(kWidth, kHeight));
        SDL_RenderFlush(renderer_.get());
        const auto* pixels = static_cast<const Uint32*>(surface_->pixels);
        return {pixels, pixels + kWidth * kHeight};
    }

private:
    SurfacePtr surface_;
    RendererPtr renderer_;
    Painter painter_;
};

class PainterReuseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        assets_ = new test::TempDir;
        std::filesystem::create_directories(assets_->path() + "/art");
        std::filesystem::create_directory_symlink(MM_ASSET_DIR "/fonts", assets_->path() + "/fonts");
        // A small comet with see-through corners, and a wide meadow with detail across it.
        std::ofstream(assets_->path() + "/art/comet.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60">)"
            << R"(<ellipse cx="60" cy="30" rx="58" ry="20" fill="#F0C040"/><rect x="10" y="25" width="40" height="10" fill="#C03020"/></svg>)";
        std::ofstream meadow(assets_->path() + "/art/meadow.svg");
        meadow << R"(<svg xmlns="http://www.w3.org/2000/svg" width="2400" height="1000"><rect width="2400" height="1000" fill="#8BCB5B"/>)";
        for (int x = 0; x < 2400; x += 150) meadow << R"(<rect x=")" << x << R"(" y="300" width="60" height="400" fill="#3A6B2A"/>)";
        meadow << "</svg>";
    }
    static void TearDownTestSuite() { delete assets_; }

    // The comet at the middle of its box as SDL's own software renderer turns it, straight
    // from its raster (its box is output pixels 115..235 x 70..130).
    static std::vector<Uint32> turnedBySdl(float degrees) {
        std::ifstream file(assets_->path() + "/art/comet.svg");
        const std::string svg((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        SDL_RWops* source = SDL_RWFromConstMem(svg.data(), int(svg.size()));
        SurfacePtr loaded(IMG_LoadSizedSVG_RW(source, 120, 60));
        SDL_RWclose(source);
        SurfacePtr raster(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888));
        RendererPtr renderer(SDL_CreateSoftwareRenderer(canvas.get()));
        TexturePtr texture(SDL_CreateTextureFromSurface(renderer.get(), raster.get()));
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer.get(), 0x20, 0x30, 0x40, 255);
        SDL_RenderClear(renderer.get());
        const SDL_Rect box{115, 70, 120, 60};
        SDL_RenderCopyEx(renderer.get(), texture.get(), nullptr, &box, -degrees, nullptr, SDL_FLIP_NONE);
        SDL_RenderFlush(renderer.get());
        const auto* pixels = static_cast<const Uint32*>(canvas->pixels);
        return {pixels, pixels + kWidth * kHeight};
    }

    static test::TempDir* assets_;
};

test::TempDir* PainterReuseTest::assets_ = nullptr;

TEST_F(PainterReuseTest, AKeptPainterPaintsEveryFrameAsAFreshOne) {
    const Rect comet{{700, 400}, {480, 240}};
    const Rect moved{{731, 457}, {480, 240}};
    // Frames in turn: turned, moved, turned further, mirrored, tinted; a meadow zooming
    // in over the output's edges.
    const std::vector<std::vector<DrawItem>> frames{
        {sprite("comet", comet, 30)},
        {sprite("comet", moved, 30)},
        {sprite("comet", moved, 75)},
        {sprite("comet", comet, 0, true)},
        {sprite("comet", comet, 200, true)},
        {sprite("comet", comet, 30, false, rgb(0x80FF80, 0.5f))},
        {sprite("", comet, 45, false, rgb(0xFF0000))},
        {sprite("comet", comet, 30), sprite("comet", moved, 75)},
        {sprite("meadow", {{1200, 540}, {2880, 1200}})},
        {sprite("meadow", {{1300, 540}, {3360, 1400}})},
        {sprite("meadow", {{1400, 540}, {3840, 1600}})},
        {sprite("meadow", {{1400, 540}, {3840, 1600}})},
    };
    Canvas kept(assets_->path());
    EXPECT_EQ(differing(kept.paint(frames[0]), turnedBySdl(30)), "") << "the first turn";
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto seen = kept.paint(frames[i]);
        Canvas fresh(assets_->path());
        EXPECT_EQ(differing(seen, fresh.paint(frames[i])), "") << "frame " << i;
    }
}

TEST_F(PainterReuseTest, AStillSceneCopiedFromItsLayerLooksAsOnePaintedAfresh) {
    auto text = [](const std::string& words, Rect rect) {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text = {words, rect, 60, rgb(0xFFFFFF)};
        return item;
    };
    const std::vector<DrawItem> still{sprite("comet", {{700, 400}, {480, 240}}),
                                      sprite("comet", {{900, 500}, {480, 240}}, 0, false, rgb(0x80FF80, 0.5f)),
                                      text("Still here", {{960, 800}, {800, 200}})};
    auto with = [&](std::vector<DrawItem> items, const DrawItem& last) {
        items.push_back(last);
        return items;
    };
    // Long still, then the front item moves, then one under it changes, then all stands still again.
    std::vector<std::vector<DrawItem>> frames(30, with(still, sprite("comet", {{400, 300}, {240, 120}})));
    for (int x = 0; x < 15; ++x) frames.push_back(with(still, sprite("comet", {{400.0f + 40 * x, 300}, {240, 120}})));
    auto changed = still;
    changed[1].sprite.color = rgb(0xFF8080, 0.7f);
    for (int i = 0; i < 15; ++i) frames.push_back(with(changed, sprite("comet", {{1000, 300}, {240, 120}})));
    frames.push_back(with(still, text("Back", {{400, 300}, {400, 200}})));
    Canvas kept(assets_->path(), ArtCache::Sharpness::Background);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto seen = kept.paint(frames[i]);
        Canvas fresh(assets_->path());
        EXPECT_EQ(differing(seen, fresh.paint(frames[i])), "") << "frame " << i;
    }
}

TEST_F(PainterReuseTest, ATextZoomedThroughManySizesAndShownAgainLongAfterPaintsAsAFreshPainterDoes) {
    auto text = [](float fontSize, const std::string& words = "Spot the tortoise") {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text = {words, {{960, 540}, {1600, 400}}, fontSize, rgb(0xFFFFFF)};
        return item;
    };
    Canvas kept(assets_->path(), ArtCache::Sharpness::Background);
    for (int size = 36; size <= 96; size += 2) kept.paint({text(float(size))});
    // Long enough for the sizes of the zoom to be let go, then back to one of them with new words.
    for (int frame = 0; frame < 400; ++frame) kept.paint({text(40)});
    const auto seen = kept.paint({text(60, "Spot it again")});
    Canvas fresh(assets_->path());
    EXPECT_EQ(differing(seen, fresh.paint({text(60, "Spot it again")})), "");
}

TEST_F(PainterReuseTest, AZoomingTextIsSetAtAFewSizesShownAtItsOwnAndExactlyOnceItHoldsStill) {
    auto text = [](int fontSize) {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text = {"7 spots", {{960, 540}, {1800, 900}}, float(fontSize), rgb(0xFFFFFF)};
        return item;
    };
    // The rows and columns where anything but the clear colour shows.
    auto inked = [](const std::vector<Uint32>& frame) {
        SDL_Rect box{kWidth, kHeight, 0, 0};
        int right = -1, bottom = -1;
        for (int i = 0; i < kWidth * kHeight; ++i) {
            if ((frame[std::size_t(i)] & 0xFFFFFF) == 0x203040u) continue;
            box.x = std::min(box.x, i % kWidth), right = std::max(right, i % kWidth);
            box.y = std::min(box.y, i / kWidth), bottom = std::max(bottom, i / kWidth);
        }
        return SDL_Rect{box.x, box.y, right - box.x, bottom - box.y};
    };
    test::TempDir cache;
    Canvas kept(assets_->path(), ArtCache::Sharpness::Background, cache.path());
    // Output sizes 50..100 px, one a frame, as a zoom grows them.
    for (int size = 200; size < 400; size += 4) {
        const auto zooming = kept.paint({text(size)});
        const SDL_Rect shown = inked(zooming), truth = inked(Canvas(assets_->path()).paint({text(size)}));
        // Each edge close to its own size's: a glyph's hinted width differs a little from size to size.
        const int across = 1 + truth.w * 3 / 100;
        EXPECT_LE(std::abs(shown.x - truth.x), across) << "size " << size;
        EXPECT_LE(std::abs(shown.x + shown.w - truth.x - truth.w), across) << "size " << size;
        EXPECT_LE(std::abs(shown.y - truth.y), 3) << "size " << size;
        EXPECT_LE(std::abs(shown.y + shown.h - truth.y - truth.h), 3) << "size " << size;
    }
    std::size_t set = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(cache.path())) set += entry.is_regular_file();
    EXPECT_LE(set, 12u) << "texts set for 50 sizes";
    kept.paint({text(400)});
    EXPECT_EQ(differing(kept.paint({text(400)}), Canvas(assets_->path()).paint({text(400)})), "");
}

TEST_F(PainterReuseTest, OnTheLivePainterARasterTwoPixelsWiderThanItsBoxIsCopiedWholeNotSqueezed) {
    // A box of 120 x 61 output pixels takes a raster of 122 x 61 (the comet's height rules its scale): it
    // is shown as the exact painter shows the box of 122 x 61 a pixel to the left, not squeezed into 120.
    Canvas live(assets_->path(), ArtCache::Sharpness::Background);
    const auto shown = live.paint({sprite("comet", {{700, 400}, {480, 244}})});
    EXPECT_EQ(differing(shown, Canvas(assets_->path()).paint({sprite("comet", {{700, 400}, {488, 244}})})), "");
}

TEST_F(PainterReuseTest, AnAngleWithinHalfAPixelAtTheCornersReusesTheTurnedRasterCloseToTheTruth) {
    const Rect comet{{700, 400}, {480, 240}};
    Canvas kept(assets_->path(), ArtCache::Sharpness::Background);
    kept.paint({sprite("comet", comet, 30)});
    const auto reused = kept.paint({sprite("comet", comet, 30.05f)});
    const auto truth = Canvas(assets_->path()).paint({sprite("comet", comet, 30.05f)});
    Canvas exact(assets_->path());
    exact.paint({sprite("comet", comet, 30)});
    EXPECT_EQ(differing(exact.paint({sprite("comet", comet, 30.05f)}), truth), "") << "painting exactly, turned anew";
    const std::string difference = differing(reused, truth);
    EXPECT_NE(difference, "") << "the raster turned at 30 degrees is the one shown";
    EXPECT_NE(difference.find("by up to "), std::string::npos);
    EXPECT_LE(std::stoi(difference.substr(difference.find("by up to ") + 9)), 32) << difference;
}

TEST_F(PainterReuseTest, ABoxAPixelWiderAsItMovesReusesTheTurnedRasterCloseToTheTruth) {
    // 120.5 output pixels wide: its rounded edges make it 120 pixels wide here, 121 a little to the right;
    // 61 high, so its art's raster is the same for both.
    const Vec2 size{482, 244};
    const Rect comet{{700, 400}, size}, moved{{701, 400}, size}, pixelOn{{705, 400}, size};
    Canvas kept(assets_->path(), ArtCache::Sharpness::Background);
    kept.paint({sprite("comet", comet, 30)});
    const auto reused = kept.paint({sprite("comet", moved, 30)});
    const auto truth = Canvas(assets_->path()).paint({sprite("comet", moved, 30)});
    EXPECT_NE(differing(reused, truth), "") << "the raster turned for the box a pixel narrower is the one shown";
    EXPECT_LT(distance(reused, truth), distance(Canvas(assets_->path()).paint({sprite("comet", pixelOn, 30)}), truth))
        << "nearer the truth than the comet a whole pixel to the side";
}

TEST_F(PainterReuseTest, AStretchedMeadowOverTheEdgesShowsItsDetailWhereTheWholeOneWouldBe) {
    // A box twice the output and more, off its edges on every side, stretched a little from the
    // raster made for the frame before; its stripes stay in place.
    Canvas canvas(assets_->path(), ArtCache::Sharpness::Background);
    canvas.paint({sprite("meadow", {{960, 540}, {3840, 1600}})});
    const auto stretched = canvas.paint({sprite("meadow", {{960, 540}, {3900, 1625}})});
    // 3900 reference px over 2400 art units: the stripe at art x 1200..1260 is at reference
    // 960..1057, output 240..264 at a quarter scale, its middle row at output y 135.
    const auto at = [&](int x) { return stretched[135 * kWidth + x] & 0xFFFFFF; };
    EXPECT_EQ(at(246), 0x3A6B2Au);
    EXPECT_EQ(at(258), 0x3A6B2Au);
    EXPECT_EQ(at(234), 0x8BCB5Bu);
    EXPECT_EQ(at(271), 0x8BCB5Bu);
}

TEST_F(PainterReuseTest, AnOpaqueMeadowPastTheLargestRasterKeepsItsEdgeRowsOpaque) {
    // 4800 x 2000 output pixels, more than the largest raster: its scale is one at which the meadow's
    // 2400 x 1000 units come out whole, so no part-covered last row blends the clear colour in.
    Canvas canvas(assets_->path(), ArtCache::Sharpness::Background);
    const auto frame = canvas.paint({sprite("meadow", {{960, -3200}, {19200, 8000}})});
    for (int y = 190; y < 200; ++y) EXPECT_EQ(frame[std::size_t(y * kWidth + 240)] & 0xFFFFFF, 0x8BCB5Bu) << "row " << y;
    EXPECT_EQ(frame[std::size_t(200 * kWidth + 240)] & 0xFFFFFF, 0x203040u) << "below the meadow";
}

}  // namespace
}  // namespace mm::sdl
