// The desktop host's video files: what opens, what does not, and why.
#include <gtest/gtest.h>

#include "frontend/sdl/video_decoder.h"
#include "frontend/sdl/video_module.h"

namespace mm {
namespace {

TEST(FfmpegVideo, TheShippedVideosOpenWithTheirLengthsKnownAtOnce) {
    struct Case {
        const char* path;
        long frames;
    };
    // The counts are asked for right after opening, with no frame played first.
    for (Case c : {Case{MM_ASSET_DIR "/media/oppositekit.mp4", 140},  // 14 s at 10 fps
                   Case{MM_ASSET_DIR "/media/SingleDigit.mp4", 150}}) {
        // Names the file in a failure, as both cases run through the same checks.
        SCOPED_TRACE(c.path);
        std::string error;
        auto video = sdl::openFfmpegVideo(c.path, false, error);
        ASSERT_NE(video, nullptr) << error;
        EXPECT_EQ(video->frameCount(), c.frames);
        EXPECT_FALSE(video->playing());  // until asked
    }
}

TEST(FfmpegVideo, FilesThatAreNotVideosDoNotOpenAndSayWhy) {
    struct Case {
        const char* path;
        const char* reason;
    };
    // Two ways to fail: a path with nothing there, and a file that exists but holds only sound.
    for (Case c : {Case{MM_ASSET_DIR "/media/none.mp4", "No such file"},
                   Case{MM_ASSET_DIR "/sounds/click.ogg", "no video"}}) {
        std::string error;
        EXPECT_EQ(sdl::openFfmpegVideo(c.path, false, error), nullptr) << c.path;
        // The message has to name the file as well as the reason, so it makes sense on its own in
        // a log.
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// The same failure by way of the separately built module: the decoder's text must come through its
// boundary instead of being replaced by a general one.
TEST(FfmpegVideo, TheModuleHandsOnTheDecodersReason) {
    std::string why;
    EXPECT_EQ(sdl::openVideoThroughModule(MM_VIDEO_MODULE, MM_ASSET_DIR "/media/none.mp4", false, {}, why), nullptr);
    EXPECT_NE(why.find("No such file"), std::string::npos) << why;
}

}  // namespace
}  // namespace mm
