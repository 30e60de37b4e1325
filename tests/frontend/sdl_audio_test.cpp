/*
 * Drives the audio player through the time before, during and after the opening of its sound
 * device. The outcome of opening reaches the player as a string through a future, which the
 * fixture fulfils when a test asks, so tests can hold the player in the waiting state. Voices
 * asked for in that state get handles at once and can be paused or stopped by them. A derived
 * fixture opens SDL's dummy device and delivers its real outcome, for the tests about channels and
 * decoded clips.
 */
#include "frontend/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace mm::sdl {
namespace {

const std::string kSounds = std::string(MM_ASSET_DIR) + "/sounds";
constexpr const char* kClip = "click";

bool loads(SdlAudio& audio, const std::string& clip) {
    std::string why;
    return audio.load(clip, why);
}

class SdlAudioTest : public ::testing::Test {
protected:
    // Gives an outcome to tests that delivered none, while audio and its log are still alive.
    void TearDown() override { deliver("the test is over"); }
    // Hands the audio the outcome of opening the device (once; later calls do nothing).
    void deliver(const std::string& outcome) {
        // Setting a promise twice throws, and TearDown calls this again after a test that has
        // already delivered.
        if (delivered) return;
        delivered = true;
        device.set_value(outcome);
    }
    bool delivered = false;
    std::promise<std::string> device;
    std::vector<std::string> log;
    // Declared last because it takes the future from device and its callback writes to log; both
    // are built before it and destroyed after it.
    SdlAudio audio{kSounds, [this](const std::string& line) { log.push_back(line); }, device.get_future()};
};

TEST_F(SdlAudioTest, WithNoSoundDeviceEveryCallIsQuietAndLoadStillChecksTheFile) {
    deliver("no device here");
    EXPECT_TRUE(loads(audio, kClip));
    EXPECT_FALSE(loads(audio, "no_such_clip"));
    // The clip itself is good, as the load above showed, so the -1 comes from the missing device
    // alone.
    EXPECT_EQ(audio.play(kClip, 1, true), -1);
    audio.stop(0);
    EXPECT_FALSE(audio.isActive(0));
    // The failure is reported once, however many calls follow it.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("no device here"), std::string::npos) << log[0];
}

TEST_F(SdlAudioTest, VoicesAskedForBeforeTheDeviceOpensWaitAndCanBeStopped) {
    EXPECT_TRUE(loads(audio, kClip));
    // An unknown clip is refused at once, even though no device is there yet to play it.
    EXPECT_EQ(audio.play("no_such_clip", 1, false), -1);
    const int kept = audio.play(kClip, 0.5f, true);
    const int dropped = audio.play(kClip, 0.5f, true);
    ASSERT_GE(kept, 0);
    ASSERT_GE(dropped, 0);
    EXPECT_NE(kept, dropped);
    audio.stop(dropped);
    EXPECT_TRUE(audio.isActive(kept));
    EXPECT_FALSE(audio.isActive(dropped));
    EXPECT_TRUE(log.empty());
}

TEST(SdlAudioStartTest, TheDeviceIsNotOpenedUntilAskedSoVoicesWaitMeanwhile) {
    SdlAudio audio{kSounds, {}};
    const int voice = audio.play(kClip, 1, false);
    ASSERT_GE(voice, 0);
    // Polling alone must not open the device when no future was handed over.
    audio.poll();
    EXPECT_FALSE(audio.deviceOpen());
    EXPECT_TRUE(audio.isActive(voice));
}

// Runs on SDL's dummy sound device, which plays nothing audible.
class SdlAudioDeviceTest : public SdlAudioTest {
protected:
    void SetUp() override {
        // SDL reads this variable when its audio starts, so it is set just around the opening and
        // does not leak into other tests.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        opened = openSoundDevice();
        unsetenv("SDL_AUDIODRIVER");
    }
    std::string opened;
};

TEST_F(SdlAudioDeviceTest, AWaitingVoiceStartsWhenTheDeviceOpensAsItWasLeft) {
    ASSERT_EQ(opened, "");
    const int paused = audio.play(kClip, 1, true);
    audio.pause(paused);
    const int stopped = audio.play(kClip, 1, true);
    audio.stop(stopped);
    deliver(opened);
    // The poll after the outcome is where waiting voices meet the open device; the paused one has
    // to stay paused and the stopped one must not start.
    audio.poll();

    EXPECT_TRUE(audio.isActive(paused));
    EXPECT_FALSE(audio.isActive(stopped));
    audio.resume(paused);
    EXPECT_TRUE(audio.isActive(paused));
    audio.stop(paused);
    EXPECT_FALSE(audio.isActive(paused));
}

TEST_F(SdlAudioDeviceTest, AVoiceWhoseChannelWentToANewerOneAnswersForNothing) {
    ASSERT_EQ(opened, "");
    deliver(opened);
    const int old = audio.play(kClip, 1, true);
    ASSERT_GE(old, 0);
    audio.stop(old);
    const int current = audio.play(kClip, 1, true);  // takes the channel the old voice had
    ASSERT_GE(current, 0);

    // A handle names a voice and not a channel: the old one must neither seem active nor stop or
    // pause the voice now on that channel.
    EXPECT_FALSE(audio.isActive(old));
    audio.stop(old);
    audio.pause(old);
    EXPECT_TRUE(audio.isActive(current));
    audio.pause(current);
    EXPECT_TRUE(audio.isActive(current));
    audio.stop(current);
    EXPECT_FALSE(audio.isActive(current));
}

TEST_F(SdlAudioDeviceTest, DecodedClipsBeyondTheBudgetGoOldestFirstButNeverWhileSounding) {
    ASSERT_EQ(opened, "");
    deliver(opened);
    // A single byte is less than a clip needs, so a decoded clip can stay only because it is
    // sounding.
    audio.limitDecodedBytes(1);
    const int click = audio.play(kClip, 1, true);
    ASSERT_GE(click, 0);
    // The size of this clip alone, the yardstick for the last check.
    const std::size_t clickBytes = audio.decodedBytes();
    const int correct = audio.play("correct", 1, true);
    ASSERT_GE(correct, 0);
    EXPECT_GT(audio.decodedBytes(), clickBytes) << "both are sounding, so both are kept";

    audio.stop(click);
    const int bounce = audio.play("bounce", 1, true);
    ASSERT_GE(bounce, 0);
    EXPECT_TRUE(audio.isActive(correct));
    // With both stopped nothing protects their decoded data, so the next play has to drop it to
    // get back to clickBytes.
    audio.stop(correct);
    audio.stop(bounce);
    ASSERT_GE(audio.play(kClip, 1, true), 0);
    EXPECT_EQ(audio.decodedBytes(), clickBytes) << "only the clip sounding now is kept";
}

TEST_F(SdlAudioDeviceTest, EveryChannelBusyMeansNoVoice) {
    ASSERT_EQ(opened, "");
    deliver(opened);
    // Fills each channel; the one voice more must be refused with -1.
    for (int i = 0; i < SdlAudio::kChannels; ++i) ASSERT_GE(audio.play(kClip, 1, true), 0);
    EXPECT_EQ(audio.play(kClip, 1, true), -1);
}

}  // namespace
}  // namespace mm::sdl
