// The desktop window: it opens at a 16:9 size that fits the screen's work area,
// and starts full screen again when F11 left it so.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "frontend/sdl/sdl_host.h"
#include "frontend/sdl/window_setup.h"
#include "platform/store_file.h"
#include "tests/support/harness.h"

namespace mm::sdl {
namespace {

// Either side of the work area can be the limit. At 1024x740 the width is, and 1024 * 9 / 16 gives
// 576; at 1366x740 the height is, and 691 leaves 49 pixels of the 740 for the window's frame. A
// side of zero gives no usable area, so the full 1280x720 is expected.
TEST(WindowSetup, TheWindowIsTheLargest16By9ThatFitsTheWorkAreaUpTo1280By720) {
    struct Case {
        int areaWidth, areaHeight;
        WindowSize size;
    };
    for (Case c : {Case{1920, 1050, {1280, 720}}, Case{3840, 2130, {1280, 720}}, Case{1024, 740, {1024, 576}},
                   Case{1366, 740, {1230, 691}}, Case{1280, 800, {1280, 720}}, Case{800, 600, {800, 450}},
                   Case{1024, 0, {1280, 720}}, Case{0, 0, {1280, 720}}}) {
        WindowSize got = windowSizeFor(c.areaWidth, c.areaHeight);
        EXPECT_EQ(got, c.size) << c.areaWidth << "x" << c.areaHeight << " gave " << got.width << "x" << got.height;
        // With a side of zero the expected size is larger than the area, so the bounds are checked
        // for real areas alone.
        if (c.areaWidth > 0 && c.areaHeight > 0) {
            EXPECT_LE(got.width, c.areaWidth);
            EXPECT_LE(got.height + kFrameAllowance, c.areaHeight);
        }
    }
}

constexpr std::pair<const char*, const char*> kDrivers[] = {
    {"SDL_VIDEODRIVER", "offscreen"}, {"SDL_RENDER_DRIVER", "software"}, {"SDL_AUDIODRIVER", "dummy"}};

// F11 through SDL's own event queue, on its offscreen driver (no display needed).
TEST(WindowSetup, FullScreenChosenWithF11IsKeptForTheNextStart) {
    // Software drawing and no sound device: nothing for the test to load but SDL itself.
    struct OffscreenVideo {
        // The final 1 makes setenv replace a value already in the environment, so a developer's
        // own display settings don't reach the test.
        OffscreenVideo() {
            for (auto [name, value] : kDrivers) setenv(name, value, 1);
        }
        // Locals are destroyed in reverse order, so this runs after the hosts and the temporary
        // directory are gone.
        ~OffscreenVideo() {
            for (auto [name, value] : kDrivers) unsetenv(name);
        }
    } offscreen;
    test::TempDir data;
    // The offscreen window may not have keyboard focus, so ids 1 to 63 are tried as well. With no
    // window found the result is 0, which reads as not full screen.
    auto windowFlags = [] {
        SDL_Window* window = SDL_GetKeyboardFocus();
        for (Uint32 id = 1; !window && id < 64; ++id) window = SDL_GetWindowFromID(id);
        return window ? SDL_GetWindowFlags(window) : 0;
    };
    // The key press waits in SDL's queue until beginFrame handles it; the input batch is filled
    // and dropped.
    auto f11 = [](Host& host) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = SDL_SCANCODE_F11;
        SDL_PushEvent(&e);
        InputBatch input;
        host.beginFrame(input);
    };
    std::string whyNot;
    {
        // The inner scope destroys this host before the next one starts, so the choice can reach
        // it just through data.path(), which all three share.
        auto host = makeSdlHost({MM_ASSET_DIR, "", false, false, data.path(), [](const std::string&) {}}, whyNot);
        if (!host) GTEST_SKIP() << "no offscreen video: " << whyNot;
        EXPECT_FALSE(windowFlags() & SDL_WINDOW_FULLSCREEN);
        f11(*host);
        EXPECT_TRUE(windowFlags() & SDL_WINDOW_FULLSCREEN);
    }
    {
        auto host = makeSdlHost({MM_ASSET_DIR, "", false, false, data.path(), [](const std::string&) {}}, whyNot);
        ASSERT_TRUE(host) << whyNot;
        EXPECT_TRUE(windowFlags() & SDL_WINDOW_FULLSCREEN);
        // The second press must be kept too: the third start has to be windowed again.
        f11(*host);
    }
    auto host = makeSdlHost({MM_ASSET_DIR, "", false, false, data.path(), [](const std::string&) {}}, whyNot);
    ASSERT_TRUE(host) << whyNot;
    EXPECT_FALSE(windowFlags() & SDL_WINDOW_FULLSCREEN);
}

}  // namespace
}  // namespace mm::sdl
