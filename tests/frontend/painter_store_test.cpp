// The painter with rasters kept on disk: a later run draws the same picture from the
// store, and an edited art file is drawn afresh.
#include <gtest/gtest.h>

#include <fstream>

#include "frontend/sdl/painter.h"
#include "tests/support/harness.h"

namespace mm::sdl {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 800, kHeight = 450;  // the backdrop is large enough to be sharpened aside

void writeArt(const std::string& path, const char* fill) {
    std::ofstream(path) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="90">)"
                        << R"(<rect width="160" height="90" fill="#FFFFFF"/><circle cx="80" cy="45" r="40" fill=")"
                        << fill << R"("/></svg>)";
}

DrawItem sprite(const std::string& art) {
    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    item.sprite.sprite = art;
    item.sprite.rect = {{960, 540}, {1920, 1080}};
    item.sprite.color = rgb(0xFFFFFF);
    return item;
}

DrawItem words(const std::string& text) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.text = {text, {{960, 200}, {1600, 300}}, 96, rgb(0x2B2B3A), TextAlign::Center, true};
    return item;
}

class PainterStoreTest : public ::testing::Test {
protected:
    PainterStoreTest() {
        fs::create_directories(assets_.path() + "/art");
        fs::create_directory_symlink(MM_ASSET_DIR "/fonts", assets_.path() + "/fonts");
        writeArt(art(), "#FF0000");
    }
    std::string art() const { return assets_.path() + "/art/backdrop.svg"; }

    // One run's first frame: a fresh painter over a fresh canvas, pixels read back.
    std::vector<Uint32> firstFrame(const std::string& cacheDir, ArtCache::Sharpness sharpness = ArtCache::Sharpness::Background) {
        SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888));
        RendererPtr renderer(SDL_CreateSoftwareRenderer(canvas.get()));
        Painter painter(
            renderer.get(), assets_.path(), [this](const std::string& line) { log_.push_back(line); },
            sharpness, cacheDir);
        DrawList list;
        list.clear = rgb(0x000000);
        list.items = {sprite("backdrop"), words("Count the birds")};
        painter.paint(list, letterbox(kWidth, kHeight));
        SDL_RenderFlush(renderer.get());
        const auto* pixels = static_cast<const Uint32*>(canvas->pixels);
        return {pixels, pixels + kWidth * kHeight};
    }
    Uint32 middle(const std::vector<Uint32>& frame) const { return frame[kHeight / 2 * kWidth + kWidth / 2] & 0xFFFFFF; }

    test::TempDir assets_, cache_;
    std::vector<std::string> log_;
};

TEST_F(PainterStoreTest, ALaterRunDrawsTheSameFinishedFrameFromTheStore) {
    const auto unstored = firstFrame("", ArtCache::Sharpness::Now);
    const auto first = firstFrame(cache_.path());
    EXPECT_FALSE(fs::is_empty(cache_.path() + "/art"));
    EXPECT_FALSE(fs::is_empty(cache_.path() + "/text"));
    // The art is rewritten but keeps its size and time: only the store can still show red.
    const auto written = fs::last_write_time(art());
    writeArt(art(), "#0000FF");
    fs::last_write_time(art(), written);
    const auto later = firstFrame(cache_.path());

    EXPECT_EQ(first, unstored);  // the first frame is sharp, not a quick raster
    EXPECT_EQ(later, first);
    EXPECT_EQ(middle(later), 0xFF0000u);
    EXPECT_TRUE(log_.empty());
}

TEST_F(PainterStoreTest, AnEditedArtFileIsDrawnAfresh) {
    firstFrame(cache_.path());
    const auto written = fs::last_write_time(art());
    writeArt(art(), "#0000FF");
    fs::last_write_time(art(), written + std::chrono::seconds(1));
    EXPECT_EQ(middle(firstFrame(cache_.path())), 0x0000FFu);
}

TEST_F(PainterStoreTest, AZoomOfManyCopiesRastersAFewFixedSizesNotOneAFrame) {
    // Four signs growing together for 40 frames, then holding still: from fixed scales while they
    // grow (every copy alike, the first judging for all), then their own size once still.
    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(canvas.get()));
    Painter painter(renderer.get(), assets_.path(), {}, ArtCache::Sharpness::Background, cache_.path());
    auto frame = [&](float width) {
        DrawList list;
        for (int i = 0; i < 4; ++i) {
            DrawItem sign = sprite("backdrop");
            sign.sprite.rect = {{300 + 400.0f * float(i), 540}, {width, width * 9 / 16}};
            list.items.push_back(sign);
        }
        painter.paint(list, letterbox(kWidth, kHeight));
    };
    for (int step = 0; step <= 40; ++step) frame(160 + 8.0f * float(step));
    frame(480);
    frame(480);
    const auto stored = std::distance(fs::directory_iterator(cache_.path() + "/art"), fs::directory_iterator());
    EXPECT_LE(stored, 6) << "the first size, the fixed scales on the way, the last size";
}

TEST_F(PainterStoreTest, AZoomLetsGoOfTheRasterItLeftBehindEvenWhenItMakesNoOther) {
    // Its own raster, then one fixed scale serves the whole zoom: the first is not kept for later.
    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(canvas.get()));
    ArtCache cache(renderer.get(), assets_.path() + "/art", {}, ArtCache::Sharpness::Background);
    auto frame = [&](int width) {
        const auto serial = cache.texture("backdrop", width, width * 9 / 16).serial;
        cache.endFrame();
        return serial;
    };
    const auto own = frame(160);
    for (int width = 200; width <= 300; width += 10) frame(width);
    frame(300);
    frame(160);  // zooming back out: from the fixed scale
    EXPECT_NE(frame(160), own) << "held still, at a raster made anew";
}

}  // namespace
}  // namespace mm::sdl
