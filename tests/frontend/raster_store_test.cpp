/*
 * Saves small test rasters under string keys in a temporary folder, loads them back as textures,
 * draws those through a software renderer and compares the pixels with what was saved. The fixture
 * holds the folder, one store, the canvas and its renderer, and several tests open a second store
 * over the same folder to show that entries live on disk. Further tests damage an entry's file or
 * push the store past its budget. The last ones check the stamp taken of a file and the cache
 * folder worked out from environment variables, which are put back afterwards.
 */
#include "frontend/sdl/raster_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <tuple>

#include <sys/stat.h>

#include "tests/support/harness.h"

namespace mm::sdl {
namespace {

namespace fs = std::filesystem;

// 1,048,576 bytes, far above what a test using it stores: the largest raster, 3 x 150 pixels of 4
// bytes, is 1,800 bytes, so nothing is dropped for lack of room.
constexpr std::uint64_t kRoomy = 1 << 20;

// A small raster whose every pixel differs, in the layout given.
SurfacePtr pattern(int width, int height, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The casts wrap modulo 256: at x = 2, y = 6 the green is 300 - 256 = 44, beside red
            // 80, blue 8 and alpha 253. Alpha is below 255 from the second column on, so the round
            // trips cover translucent pixels too.
            const Uint32 pixel = SDL_MapRGBA(surface->format, Uint8(x * 40), Uint8(y * 50), Uint8(x + y), Uint8(255 - x));
            // The pitch counts bytes and may exceed width * 4, so the row is found through a byte
            // pointer before it is indexed as pixels.
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x] = pixel;
        }
    }
    return surface;
}

// Every pixel as ARGB8888, so rasters of any layout compare.
std::vector<Uint32> pixelsOf(SDL_Surface& surface) {
    SurfacePtr argb(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
    std::vector<Uint32> out;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        // Copies only the w pixels of the row; padding up to the pitch has no defined content and
        // would spoil a comparison.
        out.insert(out.end(), row, row + argb->w);
    }
    return out;
}

std::vector<fs::path> entries(const std::string& dir) {
    std::vector<fs::path> found;
    std::error_code ignored;
    // With the error code given, a folder that does not exist yields an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(dir, ignored)) found.push_back(entry.path());
    return found;
}

// Member order matters: dir() reads temp_ while store_ is being initialised, and the renderer
// draws into canvas_, so it is declared after the canvas and destroyed before it.
class RasterStoreTest : public ::testing::Test {
protected:
    std::string dir() const { return temp_.path() + "/art"; }

    // The raster loaded under key as a texture and drawn back onto a canvas; null when missed.
    SurfacePtr load(const RasterStore& store, const std::string& key) {
        TexturePtr texture = store.load(key, *renderer_).texture;
        if (!texture) return nullptr;
        int width = 0, height = 0;
        SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height);
        // Copies alpha as it is; blending would mix translucent pixels with whatever an earlier
        // load left on the canvas.
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
        const SDL_Rect area{0, 0, width, height};
        SDL_RenderCopy(renderer_.get(), texture.get(), nullptr, &area);
        // SDL may queue render commands, so they are flushed before the canvas surface is read
        // directly.
        SDL_RenderFlush(renderer_.get());
        SurfacePtr drawn(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        // A blit follows the source surface's blend mode, so the canvas needs blending off as well
        // for alpha to reach the result unchanged.
        SDL_SetSurfaceBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(canvas_.get(), &area, drawn.get(), nullptr);
        return drawn;
    }
    SurfacePtr load(const std::string& key) { return load(store_, key); }

    test::TempDir temp_;
    RasterStore store_{dir(), kRoomy};
    // A raster to be loaded must fit in 64 x 160 pixels, since it is drawn at full size from the
    // top left corner; the tallest here has 150 rows.
    SurfacePtr canvas_{SDL_CreateRGBSurfaceWithFormat(0, 64, 160, 32, SDL_PIXELFORMAT_ARGB8888)};
    RendererPtr renderer_{SDL_CreateSoftwareRenderer(canvas_.get())};
};

TEST_F(RasterStoreTest, ASavedRasterComesBackPixelForPixelUnderItsKeyOnly) {
    const SurfacePtr small = pattern(5, 3, SDL_PIXELFORMAT_RGBA32);
    const SurfacePtr tall = pattern(3, 150);  // read in several strips, the last one short
    store_.save("art sun 5x3", *small);
    store_.save("art tree 3x150", *tall);

    // A second store over the same folder, so the rasters can only come from what the first one
    // wrote there.
    const RasterStore later(dir(), kRoomy);
    for (SDL_Surface* raster : {small.get(), tall.get()}) {
        const std::string key = raster == small.get() ? "art sun 5x3" : "art tree 3x150";
        const SurfacePtr loaded = load(later, key);
        ASSERT_TRUE(loaded) << key;
        EXPECT_EQ(pixelsOf(*loaded), pixelsOf(*raster)) << key;
    }
    EXPECT_FALSE(load("art sun 5x4"));
    EXPECT_FALSE(load("art moon 5x3"));
}

TEST_F(RasterStoreTest, ARasterSavedInBandsComesBackAsTheWholeOne) {
    // Bands of 40, 70 and 40 rows, one in another layout: the strips a load reads cross their edges.
    const SurfacePtr whole = pattern(3, 150);
    std::vector<SurfacePtr> bands;
    for (const auto& [top, rows, format] : {std::tuple{0, 40, SDL_PIXELFORMAT_ARGB8888}, std::tuple{40, 70, SDL_PIXELFORMAT_RGBA32},
                                            std::tuple{110, 40, SDL_PIXELFORMAT_ARGB8888}}) {
        SDL_Rect part{0, top, 3, rows};
        bands.emplace_back(SDL_CreateRGBSurfaceWithFormat(0, 3, rows, 32, format));
        // Without this the blit would blend the translucent pixels into the new band, and the
        // bands would no longer add up to the whole.
        SDL_SetSurfaceBlendMode(whole.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(whole.get(), &part, bands.back().get(), nullptr);
    }
    EXPECT_TRUE(store_.save("art tree 3x150", {bands[0].get(), bands[1].get(), bands[2].get()}));
    const SurfacePtr loaded = load("art tree 3x150");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(pixelsOf(*loaded), pixelsOf(*whole));
    EXPECT_FALSE(store_.save("art uneven", {bands[0].get(), pattern(4, 10).get()})) << "bands of two widths";
}

TEST_F(RasterStoreTest, ARasterKeptAsideIsThereOnceTheStoreThatKeptItIsGone) {
    const SurfacePtr tall = pattern(3, 150);
    Bands bands;
    // An equal copy, because saveLater is handed the bands by move and tall is still needed for
    // the comparison.
    bands.push_back(pattern(3, 150));
    {
        // The closing brace destroys this store, and the entry must be readable by then: the load
        // that follows goes through store_, which shares nothing with it but the folder.
        RasterStore aside(dir(), kRoomy);
        aside.saveLater("art tree 3x150", std::move(bands));
    }
    const SurfacePtr loaded = load("art tree 3x150");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(pixelsOf(*loaded), pixelsOf(*tall));
}

TEST_F(RasterStoreTest, AnOpaqueRasterIsToldFromOneWithSeeThroughPixels) {
    // The alphas in a row are 255, 254, 253 and 252, so a check of the first column alone would
    // take this raster for opaque.
    const SurfacePtr see = pattern(4, 4);  // alpha falls along each row
    const SurfacePtr opaque = pattern(4, 4);
    SDL_SetSurfaceBlendMode(see.get(), SDL_BLENDMODE_NONE);
    SDL_FillRect(opaque.get(), nullptr, SDL_MapRGBA(opaque->format, 10, 20, 30, 255));
    EXPECT_FALSE(isOpaque(*see));
    EXPECT_TRUE(isOpaque(*opaque));

    store_.save("see", *see);
    store_.save("opaque", *opaque);
    // The answer has to survive the trip to disk, as it comes with the loaded texture rather than
    // from the surface.
    EXPECT_FALSE(store_.load("see", *renderer_).opaque);
    EXPECT_TRUE(store_.load("opaque", *renderer_).opaque);
}

struct Damage {
    const char* what;
    std::function<void(const fs::path&)> apply;
    // GoogleTest finds this by argument lookup and prints the name of the damage where it would
    // otherwise dump the object's bytes.
    friend void PrintTo(const Damage& d, std::ostream* out) { *out << d.what; }
};

class RasterStoreDamageTest : public RasterStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(RasterStoreDamageTest, ADamagedEntryIsAMissAndTheNextSaveReplacesIt) {
    const SurfacePtr raster = pattern(6, 4);
    store_.save("art tree 6x4", *raster);
    const auto files = entries(dir());
    // One raster makes exactly one file, so files[0] is the entry to damage.
    ASSERT_EQ(files.size(), 1u);
    GetParam().apply(files[0]);

    EXPECT_FALSE(load("art tree 6x4"));
    // Saving under the same key must write anew although something is still at that path, even
    // when it is a fifo.
    store_.save("art tree 6x4", *raster);
    const SurfacePtr loaded = load("art tree 6x4");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(pixelsOf(*loaded), pixelsOf(*raster));
}

void rewrite(const fs::path& path, const std::function<void(std::string&)>& change) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reading is finished and the file closed before it is opened again with truncation.
    in.close();
    change(bytes);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Each damage targets another check. "pixel" flips one bit and keeps the length; "size" writes 3
// and 8 into two bytes, whose product is the 24 pixels of the 6 x 4 raster, so a pixel count would
// still agree. "fifo" puts a pipe at the path, where a plain blocking open for reading would wait
// for a writer.
INSTANTIATE_TEST_SUITE_P(
    Damages, RasterStoreDamageTest,
    ::testing::Values(Damage{"empty", [](const fs::path& p) { rewrite(p, [](std::string& b) { b.clear(); }); }},
                      Damage{"short", [](const fs::path& p) { rewrite(p, [](std::string& b) { b.pop_back(); }); }},
                      Damage{"long", [](const fs::path& p) { rewrite(p, [](std::string& b) { b += '\0'; }); }},
                      Damage{"pixel", [](const fs::path& p) { rewrite(p, [](std::string& b) { b[b.size() - 5] ^= 1; }); }},
                      Damage{"magic", [](const fs::path& p) { rewrite(p, [](std::string& b) { b[0] = 'X'; }); }},
                      Damage{"size", [](const fs::path& p) { rewrite(p, [](std::string& b) { b[8] = 3; b[12] = 8; }); }},
                      Damage{"fifo", [](const fs::path& p) { fs::remove(p); ::mkfifo(p.c_str(), 0600); }}),
    [](const auto& test) { return std::string(test.param.what); });

TEST_F(RasterStoreTest, PastTheBudgetTheEntriesUsedLongestAgoGo) {
    const SurfacePtr raster = pattern(16, 16);  // a little over 1 KiB an entry
    // Two entries of 1,024 pixel bytes plus a little fit in 2,500 bytes; a third brings the pixels
    // alone to 3,072, so one has to go.
    const RasterStore small(dir(), 2500);
    small.save("a", *raster);
    small.save("b", *raster);
    ASSERT_EQ(entries(dir()).size(), 2u);
    // Both made long ago (set outright: the file clock may not tick between two saves);
    // reading "a" is a use, so "b" is the one used longest ago when "c" needs room.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
    for (const auto& file : entries(dir())) fs::last_write_time(file, longAgo);
    ASSERT_TRUE(load(small, "a"));
    small.save("c", *raster);
    EXPECT_TRUE(load(small, "a"));
    EXPECT_FALSE(load(small, "b"));
    EXPECT_TRUE(load(small, "c"));
}

TEST_F(RasterStoreTest, WithoutAFolderNothingIsKept) {
    const RasterStore none("", kRoomy);
    none.save("art sun 5x3", *pattern(5, 3));
    EXPECT_FALSE(load(none, "art sun 5x3"));
    EXPECT_TRUE(entries(dir()).empty());
}

TEST(FileStampTest, ChangesWhenTheFileIsRewrittenOrTouched) {
    test::TempDir temp;
    const std::string path = temp.path() + "/art.svg";
    EXPECT_EQ(fileStamp(path), "");
    // The temporary stream closes at the end of the statement, so the bytes and the time are
    // settled before the next line reads them.
    std::ofstream(path) << "<svg/>";
    const auto written = fs::last_write_time(path);
    const std::string first = fileStamp(path);
    EXPECT_NE(first, "");

    std::ofstream(path) << "<svg></svg>";
    // Puts the old time back, so that only the size, 11 bytes instead of 6, tells the files apart.
    fs::last_write_time(path, written);
    EXPECT_NE(fileStamp(path), first);  // another size
    std::ofstream(path) << "<svg/>";
    // The reverse case: the same 6 bytes again, with only the time moved by a second.
    fs::last_write_time(path, written + std::chrono::seconds(1));
    EXPECT_NE(fileStamp(path), first);  // another time
    // With size and time both as at first the stamp is the first one again, although the file was
    // rewritten twice.
    fs::last_write_time(path, written);
    EXPECT_EQ(fileStamp(path), first);
}

struct CacheDirCase {
    // No value means the variable is unset, which put() keeps apart from one that is set.
    std::optional<std::string> xdg, home;
    std::string expected;
};

class UserCacheDirTest : public ::testing::TestWithParam<CacheDirCase> {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_CACHE_HOME", "HOME"}) {
            // Copies the value into a string, as the pointer from getenv may not survive a later
            // setenv.
            if (const char* v = std::getenv(name)) saved_.emplace_back(name, v);
        }
    }
    void TearDown() override {
        // Both are removed first, so a variable that was not set before the test is not left
        // behind by it.
        unsetenv("XDG_CACHE_HOME");
        unsetenv("HOME");
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    }
    static void put(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_P(UserCacheDirTest, FollowsTheDesktopsCacheConvention) {
    put("XDG_CACHE_HOME", GetParam().xdg);
    put("HOME", GetParam().home);
    EXPECT_EQ(userCacheDir(), GetParam().expected);
}

// An absolute XDG_CACHE_HOME wins; a relative one is ignored in favour of .cache under HOME.
INSTANTIATE_TEST_SUITE_P(
    Variables, UserCacheDirTest,
    ::testing::Values(CacheDirCase{"/x/cache", "/home/kid", "/x/cache/mathmeadow"},
                      CacheDirCase{"", "/home/kid", "/home/kid/.cache/mathmeadow"},
                      CacheDirCase{"relative/cache", "/home/kid", "/home/kid/.cache/mathmeadow"},
                      CacheDirCase{std::nullopt, "/home/kid", "/home/kid/.cache/mathmeadow"},
                      CacheDirCase{std::nullopt, std::nullopt, ""}));

}  // namespace
}  // namespace mm::sdl
