// The painter, seen through the screenshots it writes: a small canvas is painted
// and read back pixel by pixel.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "frontend/sdl/screenshot.h"
#include "tests/support/harness.h"
#include "tests/support/picture.h"

namespace mm::sdl {
namespace {

constexpr int kWidth = 320, kHeight = 180;  // a sixth of the reference canvas
constexpr unsigned kClear = 0x000000;

using test::alike;
using test::Picture;
using test::Pixel;
using test::pixelOf;

bool near(Pixel a, Pixel b) { return alike(a, b, 3); }

DrawItem sprite(const std::string& art, Rect rect, Color color, FillMethod fill = FillMethod::None, float amount = 1,
                float rotation = 0, bool flipX = false) {
    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    item.sprite = {art, rect, rotation, color, fill, amount, flipX};
    return item;
}

DrawItem text(const std::string& words, Rect rect, float size, TextAlign align, bool wrap = true) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.text = {words, rect, size, rgb(0xFFFFFF), align, wrap};
    return item;
}

const Rect kMiddle{{960, 540}, {960, 540}};  // output pixels 80..240 x 45..135

class PainterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        assets_ = new test::TempDir;
        std::filesystem::create_directories(assets_->path() + "/art");
        std::filesystem::create_directory_symlink(MM_ASSET_DIR "/fonts", assets_->path() + "/fonts");
        std::ofstream(assets_->path() + "/art/white.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#FFFFFF"/></svg>)";
        std::ofstream(assets_->path() + "/art/halves.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
            << R"(<rect width="100" height="100" fill="#FF0000"/><rect x="100" width="100" height="100" fill="#0000FF"/></svg>)";
    }
    static void TearDownTestSuite() { delete assets_; }

    Picture paint(const std::vector<DrawItem>& items, int width = kWidth, int height = kHeight) {
        DrawList list;
        list.clear = rgb(kClear);
        list.items = items;
        const std::string path = out_.path() + "/shot.png";
        std::string error;
        EXPECT_TRUE(writeScreenshot(list, path, width, height, assets_->path(), error,
                                    [this](const std::string& line) { log_.push_back(line); }))
            << error;
        return Picture(path);
    }

    static test::TempDir* assets_;
    test::TempDir out_;
    std::vector<std::string> log_;
};

test::TempDir* PainterTest::assets_ = nullptr;

struct FillCase {
    std::string art;  // "" paints flat, "white" tints art
    FillMethod fill;
    float amount;
    std::array<bool, 4> shown;  // quadrants of the box: top-left, top-right, bottom-left, bottom-right
};

class PainterFillTest : public PainterTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(PainterFillTest, TheFillShowsItsPartOfTheBox) {
    const FillCase& c = GetParam();
    const Picture picture = paint({sprite(c.art, kMiddle, rgb(0xFF0000), c.fill, c.amount)});
    ASSERT_TRUE(picture.valid());
    const std::array<std::pair<int, int>, 4> quadrants{{{120, 67}, {200, 67}, {120, 112}, {200, 112}}};
    for (int q = 0; q < 4; ++q) {
        const Pixel expected = pixelOf(c.shown[q] ? 0xFF0000 : kClear);
        EXPECT_PRED2(near, picture.at(quadrants[q].first, quadrants[q].second), expected) << "quadrant " << q;
    }
    EXPECT_EQ(picture.at(60, 90), pixelOf(kClear));  // outside the box
}

INSTANTIATE_TEST_SUITE_P(
    Fills, PainterFillTest,
    ::testing::Values(FillCase{"", FillMethod::None, 0.3f, {true, true, true, true}},
                      FillCase{"", FillMethod::Horizontal, 0.5f, {true, false, true, false}},
                      FillCase{"", FillMethod::Vertical, 0.5f, {false, false, true, true}},
                      FillCase{"", FillMethod::Radial, 0.25f, {false, true, false, false}},
                      FillCase{"", FillMethod::Radial, 0.75f, {false, true, true, true}},
                      FillCase{"", FillMethod::Radial, 0, {false, false, false, false}},
                      FillCase{"white", FillMethod::None, 1, {true, true, true, true}},
                      FillCase{"white", FillMethod::Horizontal, 0.5f, {true, false, true, false}},
                      FillCase{"white", FillMethod::Vertical, 0.5f, {false, false, true, true}},
                      FillCase{"white", FillMethod::Radial, 0.5f, {false, true, false, true}}));

TEST_F(PainterTest, RotationTurnsCounterClockwiseAboutTheWholeBox) {
    const Rect bar{{960, 540}, {960, 180}};
    const Picture turned = paint({sprite("", bar, rgb(0xFF0000), FillMethod::None, 1, 90)});
    EXPECT_EQ(turned.at(160, 20), pixelOf(0xFF0000));
    EXPECT_EQ(turned.at(100, 90), pixelOf(kClear));

    // The left half of the bar, turned a quarter counter-clockwise, hangs below the centre.
    for (const std::string art : {"", "white"}) {
        const Picture half = paint({sprite(art, bar, rgb(0xFF0000), FillMethod::Horizontal, 0.5f, 90)});
        EXPECT_PRED2(near, half.at(160, 150), pixelOf(0xFF0000)) << "art '" << art << "'";
        EXPECT_PRED2(near, half.at(160, 30), pixelOf(kClear)) << "art '" << art << "'";
    }
}

TEST_F(PainterTest, FlipMirrorsTheArtAndAFillStillShowsTheLeftOfTheBox) {
    const Rect box{{960, 540}, {960, 480}};  // output pixels 80..240 x 50..130
    const Picture plain = paint({sprite("halves", box, rgb(0xFFFFFF))});
    EXPECT_PRED2(near, plain.at(120, 90), pixelOf(0xFF0000));
    EXPECT_PRED2(near, plain.at(200, 90), pixelOf(0x0000FF));

    const Picture flipped = paint({sprite("halves", box, rgb(0xFFFFFF), FillMethod::None, 1, 0, true)});
    EXPECT_PRED2(near, flipped.at(120, 90), pixelOf(0x0000FF));
    EXPECT_PRED2(near, flipped.at(200, 90), pixelOf(0xFF0000));

    const Picture half = paint({sprite("halves", box, rgb(0xFFFFFF), FillMethod::Horizontal, 0.5f, 0, true)});
    EXPECT_PRED2(near, half.at(120, 90), pixelOf(0x0000FF));
    EXPECT_PRED2(near, half.at(200, 90), pixelOf(kClear));
}

TEST_F(PainterTest, ColourTintsTheArtAndAlphaBlendsItOverWhatIsBehind) {
    const Picture tinted = paint({sprite("white", kMiddle, rgb(0x3CB371))});
    EXPECT_PRED2(near, tinted.at(160, 90), pixelOf(0x3CB371));

    const Picture faded = paint({sprite("", kMiddle, rgb(0xFFFFFF)), sprite("white", kMiddle, rgb(0x0000FF, 0.5f))});
    EXPECT_PRED2(near, faded.at(160, 90), (Pixel{128, 128, 255}));

    // The same opaque art copied straight at full alpha, then blended at half.
    const Picture both = paint({sprite("white", kMiddle, rgb(0x0000FF)), sprite("white", kMiddle, rgb(0xFF0000, 0.5f))});
    EXPECT_PRED2(near, both.at(160, 90), (Pixel{128, 0, 127}));
}

TEST_F(PainterTest, AClippedItemShowsOnlyInsideItsClipAndTheNextItemIsFreeAgain) {
    DrawItem clipped = sprite("", kMiddle, rgb(0xFF0000));
    clipped.clipped = true;
    clipped.clip = {{720, 540}, {480, 1080}};  // the middle box's left half: output pixels 80..160
    const Picture picture = paint({clipped, sprite("", {{1440, 900}, {240, 120}}, rgb(0x0000FF))});
    EXPECT_EQ(picture.at(120, 90), pixelOf(0xFF0000));
    EXPECT_EQ(picture.at(200, 90), pixelOf(kClear));
    EXPECT_EQ(picture.at(240, 150), pixelOf(0x0000FF));  // unclipped, outside the first item's clip
}

TEST_F(PainterTest, BarsAroundTheCanvasStayBlackWhateverIsDrawn) {
    DrawList list;
    list.clear = rgb(0xCFEFFF);
    list.items = {sprite("", {{960, 540}, {5000, 5000}}, rgb(0xFF0000, 0.5f))};
    const std::string path = out_.path() + "/square.png";
    std::string error;
    ASSERT_TRUE(writeScreenshot(list, path, 400, 400, assets_->path(), error));
    const Picture square(path);
    EXPECT_EQ(square.at(200, 40), (Pixel{0, 0, 0}));
    EXPECT_EQ(square.at(200, 360), (Pixel{0, 0, 0}));
    EXPECT_PRED2(near, square.at(200, 200), (Pixel{231, 120, 128}));
}

TEST_F(PainterTest, MissingArtDrawsNothingAndIsReportedOnceByName) {
    const Picture first = paint({sprite("no_such_art", kMiddle, rgb(0xFFFFFF))});
    paint({sprite("no_such_art", kMiddle, rgb(0xFFFFFF)), sprite("no_such_art", kMiddle, rgb(0xFFFFFF))});
    EXPECT_EQ(first.at(160, 90), pixelOf(kClear));
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("no_such_art.svg"), std::string::npos) << log_[0];
}

TEST_F(PainterTest, DamagedArtDrawsNothingAndIsReportedOnceEach) {
    const std::string art = assets_->path() + "/art/";
    std::filesystem::create_directory(art + "damaged_dir.svg");
    ASSERT_EQ(::mkfifo((art + "damaged_fifo.svg").c_str(), 0600), 0);
    std::ofstream(art + "damaged_bytes.svg") << "\x13\x88 <<>> \xff\xfe garbage";
    std::ofstream(art + "damaged_box.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 -10 -10"><rect width="5" height="5"/></svg>)";
    std::ofstream(art + "damaged_nan.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="nan" height="nan"><rect width="5" height="5"/></svg>)";
    const std::vector<std::string> names{"damaged_dir", "damaged_fifo", "damaged_bytes", "damaged_box", "damaged_nan"};
    std::vector<DrawItem> items;
    for (const auto& name : names) items.push_back(sprite(name, kMiddle, rgb(0xFFFFFF)));
    const Picture first = paint(items);
    paint(items);
    EXPECT_EQ(first.at(160, 90), pixelOf(kClear));
    ASSERT_EQ(log_.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_NE(log_[i].find(names[i] + ".svg"), std::string::npos) << log_[i];
}

struct AlignCase {
    TextAlign align;
    int minLeft, maxRight;  // where the ink may lie, in output pixels
};

class PainterTextTest : public PainterTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(PainterTextTest, TextIsAlignedInItsBoxAndCentredVertically) {
    const Picture picture = paint({text("Hi", {{960, 540}, {1800, 300}}, 96, GetParam().align)});
    const auto ink = picture.ink();
    EXPECT_GE(ink[0], GetParam().minLeft);
    EXPECT_LE(ink[2], GetParam().maxRight);
    EXPECT_NEAR((ink[1] + ink[3]) / 2.0, 90, 5);
}

INSTANTIATE_TEST_SUITE_P(Alignments, PainterTextTest,
                         ::testing::Values(AlignCase{TextAlign::Left, 10, 40}, AlignCase{TextAlign::Center, 145, 175},
                                           AlignCase{TextAlign::Right, 280, 310}));

TEST_F(PainterTest, TextIsDrawnInItsColourAndFadesWithItsAlpha) {
    // The fullest pixel of the ink: the one most unlike the black clear colour.
    auto fullest = [](const Picture& picture) {
        Pixel best{0, 0, 0};
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const Pixel p = picture.at(x, y);
                if (p.r + p.g + p.b > best.r + best.g + best.b) best = p;
            }
        }
        return best;
    };
    for (const auto& [colour, expected] : {std::pair{rgb(0x3CB371), Pixel{0x3C, 0xB3, 0x71}},
                                           std::pair{rgb(0xFF0000, 0.5f), Pixel{128, 0, 0}}}) {
        DrawItem words = text("Hi", {{960, 540}, {1800, 300}}, 96, TextAlign::Center);
        words.text.color = colour;
        EXPECT_PRED2(near, fullest(paint({words})), expected);
    }
}

TEST_F(PainterTest, WrappingBreaksBetweenWordsAtTheBoxWidthButNeverInsideAWord) {
    const Rect narrow{{960, 540}, {300, 1000}};  // 50 output pixels wide: one word a line
    const auto oneLine = paint({text("Count", narrow, 96, TextAlign::Center)}).ink();
    const auto wrapped = paint({text("Count the birds", narrow, 96, TextAlign::Center)}).ink();
    const auto longWord = paint({text("Countingbirds", narrow, 96, TextAlign::Center)}).ink();
    const int lineHeight = oneLine[3] - oneLine[1];

    EXPECT_GT(wrapped[3] - wrapped[1], 2 * lineHeight);
    EXPECT_LE(wrapped[2] - wrapped[0], 50);
    EXPECT_LT(longWord[3] - longWord[1], 2 * lineHeight);  // a word wider than the box stands whole on its line
    EXPECT_GT(longWord[2] - longWord[0], 50);
}

TEST_F(PainterTest, AOneLineTextWiderThanItsBoxIsSetSmallerToFitAndAShorterOneIsLeftAlone) {
    const Rect narrow{{960, 540}, {300, 1000}};  // 50 output pixels wide
    const auto oneLine = paint({text("Count", narrow, 96, TextAlign::Center)}).ink();
    const int lineHeight = oneLine[3] - oneLine[1];
    for (const char* words : {"Count the birds", "Countingbirds", "2147483647"}) {
        const auto unwrapped = paint({text(words, narrow, 96, TextAlign::Center, false)}).ink();
        EXPECT_LE(unwrapped[2] - unwrapped[0], 50) << words;
        EXPECT_LT(unwrapped[3] - unwrapped[1], lineHeight) << words;  // smaller than the size asked for
    }
    const Rect wide{{960, 540}, {1800, 1000}};
    EXPECT_EQ(paint({text("Count the birds", wide, 96, TextAlign::Center, false)}).ink(),
              paint({text("Count the birds", wide, 96, TextAlign::Center)}).ink());
}

TEST_F(PainterTest, ImagesShowTheirPixelsAndChangeWhenTheSerialDoes) {
    std::vector<unsigned char> pixels{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    DrawItem item;
    item.kind = DrawItem::Kind::Image;
    item.image = {&pixels, 2, 2, 1, {{960, 540}, {1920, 1080}}, rgb(0xFFFFFF)};

    const Picture first = paint({item});
    EXPECT_PRED2(near, first.at(2, 2), pixelOf(0xFF0000));
    EXPECT_PRED2(near, first.at(317, 2), pixelOf(0x00FF00));
    EXPECT_PRED2(near, first.at(2, 177), pixelOf(0x0000FF));
    EXPECT_PRED2(near, first.at(317, 177), pixelOf(0xFFFFFF));

    pixels[0] = 0;  // same serial: the picture on screen is still the old one
    EXPECT_PRED2(near, paint({item}).at(2, 2), pixelOf(0xFF0000));
    item.image.serial = 2;
    EXPECT_PRED2(near, paint({item}).at(2, 2), pixelOf(0x000000));
}

TEST_F(PainterTest, AScreenshotThatCannotBeWrittenSaysWhere) {
    std::string error;
    EXPECT_FALSE(writeScreenshot(DrawList{}, out_.path() + "/no/such/dir/shot.png", kWidth, kHeight, assets_->path(), error));
    EXPECT_NE(error.find("/no/such/dir/shot.png"), std::string::npos) << error;
    EXPECT_FALSE(writeScreenshot(DrawList{}, out_.path() + "/shot.png", 0, kHeight, assets_->path(), error));
}

}  // namespace
}  // namespace mm::sdl
