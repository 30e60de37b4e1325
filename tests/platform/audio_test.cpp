// Audio sources on the silent test device: clip lengths, pausing, replaying, missing clips.
#include <gtest/gtest.h>

#include "platform/audio.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

// Sets up the AudioSource on a named object without starting it. The object and its component must
// already exist, as both lookups are dereferenced unchecked, so call this only once the scene has
// been built.
AudioSource& source(const std::string& name, const std::string& clip, bool loop = false) {
    Object& o = *find(name);
    auto* a = o.get<AudioSource>();
    a->clip = clip;
    a->loop = loop;
    return *a;
}

// The sources start without a clip; each test picks one through source().
void twoSources(Scene& s) {
    s.create("a").add<AudioSource>();
    s.create("b").add<AudioSource>();
}

TEST(Audio, AClipPlaysForItsLengthAndALoopForever) {
    test::App app({{"S", twoSources}});
    auto& shortOne = source("a", "click");
    auto& tune = source("b", "music_meadow", true);
    shortOne.play();
    tune.play();
    EXPECT_TRUE(shortOne.isPlaying());
    app.script("run 0.2\n");
    EXPECT_FALSE(shortOne.isPlaying());
    app.script("run 30\n");
    EXPECT_TRUE(tune.isPlaying());
    // The record lists starts in order, not what sounds now: click is still there after it ended,
    // and the loop appears once although it ran for 30 seconds.
    EXPECT_EQ(app.script("plays\n"), "a click\nb music_meadow\n");
}

TEST(Audio, PlayResumesAPausedSourceAndRestartsAPlayingOne) {
    test::App app({{"S", twoSources}});
    auto& voice = source("a", "timeup");
    voice.play();
    app.script("run 1\n");
    voice.pause();
    EXPECT_EQ(app.script("audio a\n"), "paused timeup 1\n");
    // Time spent paused uses up none of the clip, however long it lasts.
    app.script("run 5\n");
    voice.play();  // resumes: half a second of the clip is left
    app.script("run 0.4\n");
    EXPECT_TRUE(voice.isPlaying());
    app.script("run 0.2\n");
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_EQ(app.script("audio a\n"), "stopped timeup 1\n");
    voice.play();
    app.script("run 1\n");
    voice.play();  // playing: starts over, so the whole clip is left again
    // Two seconds have now passed since the first of these two plays, more than the clip's second
    // and a half, so only a restart can leave it playing.
    app.script("run 1\n");
    EXPECT_TRUE(voice.isPlaying());
}

TEST(Audio, AMissingClipWritesOneLineAndStaysSilent) {
    test::App app({{"S", twoSources}});
    // Empties the log, so that the comparison below sees only what the plays write.
    app.host().takeLog();
    auto& ghost = source("a", "no_such_sound");
    ghost.play();
    // A second try must not repeat the line: the expected log holds exactly one.
    ghost.play();
    EXPECT_FALSE(ghost.isPlaying());
    EXPECT_EQ(app.host().takeLog(),
              std::vector<std::string>{"audio: sound clip \"no_such_sound\" stays silent: " MM_ASSET_DIR
                                       "/sounds/no_such_sound.ogg: No such file or directory"});
}

// A host that no driver reads, as the desktop app's and the browser's are.
class UndrivenHost final : public headless::HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    bool recordsPlays() const override { return false; }
};

TEST(Audio, SoundsStartedWhileNoDriverReadsThemLeaveNoRecord) {
    test::TempDir data;
    UndrivenHost host(MM_ASSET_DIR);
    EngineOptions options;
    options.buildList = {{"S", twoSources}};
    options.dataDir = data.path();
    options.assetDir = MM_ASSET_DIR;
    Engine engine(host, options);
    // No test::App here, so the test runs the first frame itself before looking up "a".
    engine.frame(false);
    auto& click = source("a", "click");
    for (int i = 0; i < 100; ++i) click.play();
    // Playback itself goes on as usual; it is only the record that stays empty.
    EXPECT_TRUE(click.isPlaying());
    EXPECT_TRUE(engine.takePlays().empty());
}

TEST(Audio, TheMasterVolumeIsAppWide) {
    test::App app({{"S", twoSources}});
    audio::setMasterVolume(0);
    EXPECT_EQ(app.script("volume\n"), "0\n");
    audio::setMasterVolume(1);
    EXPECT_EQ(app.script("volume\n"), "1\n");
}

}  // namespace
}  // namespace mm
