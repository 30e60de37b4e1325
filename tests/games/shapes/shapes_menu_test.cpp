// The shape game's menu: the sound switch takes the how-to-play video's sound
// with it, and the game's music object lives on through the game and back.
#include <gtest/gtest.h>

#include "games/shapes/home.h"
#include "platform/audio.h"
#include "platform/video.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

TEST(ShapesMenu, TheSoundSwitchMutesAndUnmutesTheMenuVideoWithTheMasterVolume) {
    test::App app;
    app.script("load Tess1Menu\n");
    VideoPlayer& video = *find("Tess1MainMenu")->get<Tess1MainMenu>()->vid;
    app.script("tap volOff\n");
    EXPECT_TRUE(video.directAudioMute(0));
    EXPECT_EQ(video.outputVolume(), 0);
    app.script("tap volOn\n");
    EXPECT_FALSE(video.directAudioMute(0));
    EXPECT_EQ(video.outputVolume(), 1);
    EXPECT_EQ(audio::masterVolume(), 1);
}

TEST(ShapesMenu, TheMenuMusicPlaysOnThroughTheGameAndBackWithoutARestart) {
    test::App app;
    app.script("load Tess1Menu\n");
    Object* music = findWithTag("Music");
    app.script("rand 3\ntap Tess1Play\nframes 1\nexpect scene == Tess1GameScene\nexpect count Music == 1\n");
    EXPECT_EQ(findWithTag("Music"), music);
    app.script("tap Pause\ntap pauseScreen/MainMenu\nframes 1\nexpect count Music == 1\n"
               "run 3\nexpect audio Music == \"playing music_meadow 0.7\"\n");
    EXPECT_EQ(findWithTag("Music"), music);
}

}  // namespace
}  // namespace mm
