// The tutorial video panels: preparing, playing, the scrub slider, closing at the
// end, and the player facility's sound routing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "platform/video.h"
#include "shell/slider_control.h"
#include "shell/stream_video.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

// A canvas with a button "HowToPlay" that opens the hidden panel "videoPanel": the
// player and its component, the picture "image" and the scrub slider "videoSlider".
// The component plays `file` and writes `extraLine` as the scenes set them.
template <class Player, class Scrubber>
void videoPanel(Scene& s, const char* file, const char* extraLine) {
    Object& canvas = s.create("Canvas");
    canvas.add<Canvas>();
    Object& panel = canvas.addChild("videoPanel");
    panel.size = {1920, 1080};
    // The component and the scrubber both work on this one player, so a seek from the slider shows
    // in what the component plays.
    auto& player = panel.add<VideoPlayer>();
    auto& component = panel.add<Player>();
    component.file = file;
    component.extraLine = extraLine;
    Object& image = panel.addChild("image");
    image.size = {1280, 720};
    component.image = image.add<RawImage>();
    Object& slider = panel.addChild("videoSlider");
    slider.localPosition = {0, -440};
    slider.size = {1200, 120};
    slider.add<Image>();
    slider.add<Slider>();
    slider.add<Scrubber>().video = player;
    // Hidden only once it is fully built. The tests count their seconds from the tap that shows
    // it, so nothing may start before that.
    panel.setActive(false);

    Object& open = canvas.addChild("HowToPlay");
    open.localPosition = {0, -200};
    open.size = {200, 200};
    open.add<Image>();
    // The click handler outlives this function, so it keeps its own copy of the Ref instead of
    // capturing the local by reference.
    Ref<Object> shown(panel);
    open.add<Button>().onClick.push_back([shown] { shown->setActive(true); });
}

// One row for each player and scrubber pair. extraLine must match the text its builder passes,
// because the expected log is made from it.
struct Copy {
    const char* name;
    SceneBuilder build;
    const char* extraLine;  // empty for none
};

const Copy kCopies[] = {
    {"StreamVideo", [](Scene& s) { videoPanel<StreamVideo, SliderControl>(s, "oppositekit.mp4", "Check for video player bool status"); },
     "Check for video player bool status"},
    {"StreamVideo1", [](Scene& s) { videoPanel<StreamVideo1, SliderControl1>(s, "hundredboard.mp4", ""); }, ""},
    {"StreamVideo2", [](Scene& s) { videoPanel<StreamVideo2, SliderControl2>(s, "SingleDigit.mp4", ""); }, ""},
};

// The app over an asset folder of its own, whose media folder holds the three
// video files (the test host only looks whether a file is there).
class VideoPanelTest : public ::testing::Test {
protected:
    VideoPanelTest() {
        // An ofstream makes no folders, so the media folder must be there before the files are
        // written.
        std::filesystem::create_directories(media());
        for (const char* file : {"oppositekit.mp4", "hundredboard.mp4", "SingleDigit.mp4"})
            std::ofstream(media() + "/" + file) << "video";
    }

    // Starts a new app on the given scene and runs its first frame, so that a script finds the
    // objects. Tests set host.video before calling it, and the same host serves each engine in
    // turn.
    void open(const SceneBuilder& build) {
        EngineOptions options;
        options.buildList = {{"VideoPanel", build}};
        options.dataDir = assets_.path() + "/data";
        options.assetDir = assets_.path();
        // The old engine is ended first; otherwise the new one would be built while the old one
        // still held the same host.
        engine_.reset();
        engine_ = std::make_unique<Engine>(host, std::move(options));
        engine_->frame(false);
    }

    // Returns what the queries printed. A failing script marks the test as failed with its error
    // text, but the test goes on.
    std::string script(const std::string& lines) {
        std::istringstream in(lines);
        std::ostringstream out, err;
        EXPECT_EQ(headless::runScript(in, *engine_, host, out, err), 0) << err.str();
        return out.str();
    }

    std::string media() const { return assets_.path() + "/media"; }
    VideoPlayer& player() { return *find("Canvas")->getInChildren<VideoPlayer>(); }  // found while hidden too

    // The order of these members matters: the host is built from the folder's path, and on the way
    // out the engine goes first, then the host, then the folder.
    test::TempDir assets_;
    headless::HeadlessHost host{assets_.path()};
    std::unique_ptr<Engine> engine_;
};

// Builds the text that a "log" query prints. Empty lines are dropped, so a copy without an extra
// line can share the same expectation: {"", "Preparing Video"} gives just "log: Preparing Video".
std::string logLines(std::initializer_list<std::string> lines) {
    std::string out;
    for (const auto& l : lines)
        if (!l.empty()) out += "log: " + l + "\n";
    return out;
}

TEST_F(VideoPanelTest, EachCopyPreparesAtMostOnceForTwoSecondsPlaysAndClosesItsPanel) {
    struct Case {
        double prepareSeconds;
        double closesAt;  // seconds after opening
    };
    // 60 frames at 30 fps: two seconds of video once it is both prepared and played.
    for (const Copy& copy : kCopies) {
        // Prepared at once, the video plays from 0 to 2 s. Prepared after 1 s, it still waits out
        // the two seconds and ends at 4. Prepared after 5 s, it is told to play at 2 s but can
        // only run from 5 to 7.
        for (Case c : {Case{0, 2}, Case{1, 4}, Case{5, 7}}) {
            SCOPED_TRACE(std::string(copy.name) + " prepared after " + std::to_string(c.prepareSeconds) + " s");
            host.video = {c.prepareSeconds, 60, 30, false};
            open(copy.build);
            script("tap HowToPlay\n");
            double at = 0;
            if (c.prepareSeconds == 0) {
                EXPECT_EQ(script("log\n"), logLines({"Done Preparing Video", "Playing Video"}));
            } else {
                EXPECT_EQ(script("log\n"), logLines({copy.extraLine, "Preparing Video"}));
                // Together these runs put the end of the wait between 1.9 and 2.1 s. The log lines
                // are the same for the 5 s case, where the video itself is not ready yet.
                EXPECT_EQ(script("run 1.9\nlog\n"), "");
                EXPECT_EQ(script("run 0.2\nlog\n"), logLines({"Done Preparing Video", "Playing Video"}));
                at = 2.1;
            }
            EXPECT_TRUE(player().isPlaying());
            // Stops 0.1 s short of the expected close, and the next run goes 0.1 s past it. With
            // closesAt 4 and at 2.1 this runs 1.8 s, to 3.9 s. The empty log shows that nothing
            // was written in between.
            EXPECT_EQ(script("run " + std::to_string(c.closesAt - at - 0.1) + "\nlog\nactive videoPanel\n"),
                      "true\n");
            EXPECT_EQ(script("run 0.2\nlog\nactive videoPanel\n"), logLines({"Done Playing Video"}) + "false\n");
        }
    }
}

TEST_F(VideoPanelTest, ThePictureIsShownOnTheRawImageOncePlaying) {
    // 300 frames at 30 fps last ten seconds, so the video is still playing when the second picture
    // is taken.
    host.video = {0, 300, 30, false};
    open(kCopies[0].build);
    script("tap HowToPlay\nframes 1\n");
    auto* raw = find("image")->get<RawImage>();
    ASSERT_TRUE(raw->texture);
    DrawImage picture = raw->texture();
    ASSERT_NE(picture.pixels, nullptr);
    EXPECT_GT(picture.width, 0);
    script("run 1\n");
    EXPECT_NE(raw->texture().serial, picture.serial);  // a new frame is a new picture
}

TEST_F(VideoPanelTest, TheSliderFollowsTheVideoAndAPressSeeksThere) {
    host.video = {0, 300, 30, false};
    open(kCopies[0].build);
    script("tap HowToPlay\nrun 2\n");
    // Two seconds at 30 fps make frame 60, and 60 of 300 is the slider's 0.2.
    EXPECT_EQ(player().frame(), 60);
    EXPECT_EQ(script("field videoSlider Slider.value\n"), "0.2\n");
    script("down videoSlider\n");  // the slider's middle: 0.5 of 300 frames
    EXPECT_EQ(player().frame(), 150);
    EXPECT_EQ(script("field videoSlider Slider.value\n"), "0.5\n");
    script("up\nrun 1\n");
    // Playing goes on from the sought frame: 150 and one second's 30 frames make 180, which is 0.6
    // of 300.
    EXPECT_EQ(player().frame(), 180);
    EXPECT_EQ(script("field videoSlider Slider.value\n"), "0.6\n");
}

TEST_F(VideoPanelTest, OpeningThePanelAgainStartsAfreshWithANewPreparation) {
    host.video = {0.5, 60, 30, false};
    open(kCopies[1].build);
    // The wait and the video take two seconds each, so the panel has closed by about 4 s and 4.6 s
    // is well past it.
    script("tap HowToPlay\nrun 4.6\n");
    EXPECT_EQ(script("active videoPanel\nlog\n"),
              "false\n" + logLines({"Preparing Video", "Done Preparing Video", "Playing Video", "Done Playing Video"}));
    script("tap HowToPlay\n");
    EXPECT_EQ(script("log\n"), logLines({"Preparing Video"}));
    // The first showing left the player prepared; opening the panel again must undo that.
    EXPECT_FALSE(player().isPrepared());
    script("run 2.1\n");
    EXPECT_TRUE(player().isPlaying());
    EXPECT_LE(player().frame(), 3);  // a tenth of a second in, not where the last showing ended
}

TEST_F(VideoPanelTest, AVideoThatCannotBeOpenedWritesOneLineAndThePanelClosesAsIfItHadEnded) {
    // First the file is there but the host refuses it, then the host is willing but the file is
    // gone. The order counts, as the removed file is not put back.
    for (bool absent : {false, true}) {
        SCOPED_TRACE(absent ? "file absent" : "host cannot open it");
        if (absent) std::filesystem::remove(media() + "/oppositekit.mp4");
        host.video = {0.5, 60, 30, !absent};
        open(kCopies[0].build);
        script("tap HowToPlay\n");
        EXPECT_EQ(script("log\n"), logLines({"video: cannot open \"" + media() + "/oppositekit.mp4\": no such video file",
                                             "Check for video player bool status", "Preparing Video"}));
        // The two-second wait is kept even with nothing to play; the end then follows at once.
        EXPECT_EQ(script("run 2.1\nlog\nactive videoPanel\n"),
                  logLines({"Done Preparing Video", "Playing Video", "Done Playing Video"}) + "false\n");
    }
}

TEST_F(VideoPanelTest, SwitchingThePanelOffWhilePlayingEndsTheSequence) {
    host.video = {0, 300, 30, false};
    open(kCopies[2].build);
    // The log is read here so that the last query sees only lines written after the panel is
    // switched off.
    script("tap HowToPlay\nrun 1\nlog\n");
    find("videoPanel")->setActive(false);
    EXPECT_FALSE(player().isPlaying());
    // Twelve seconds is more than the nine left of the video, so a sequence still running would
    // have written its closing line.
    EXPECT_EQ(script("run 12\nlog\n"), "");
}

TEST(VideoPlayer, SoundFollowsItsRoutingTheTargetAndTheMasterVolume) {
    using Out = VideoPlayer::AudioOutput;
    struct Case {
        const char* what;
        Out mode;
        bool target, targetMute, directMute, trackOn;
        float master, expected;
    };
    // The columns after the name are the mode, whether there is a target, target mute, direct
    // mute, track on, the master volume and the expected output.
    const Case cases[] = {
        {"target's volume", Out::AudioSource, true, false, false, true, 1, 0.5f},
        {"target's volume and the master", Out::AudioSource, true, false, false, true, 0, 0},
        {"target muted", Out::AudioSource, true, true, false, true, 1, 0},
        {"direct mute does not reach a target", Out::AudioSource, true, false, true, true, 1, 0.5f},
        {"no target: out directly", Out::AudioSource, false, false, false, true, 1, 1},
        {"direct", Out::Direct, true, false, false, true, 1, 1},
        {"direct, muted", Out::Direct, false, false, true, true, 1, 0},
        {"direct, sound off", Out::Direct, false, false, false, true, 0, 0},
        {"track disabled", Out::AudioSource, true, false, false, false, 1, 0},
        {"no output", Out::None, true, false, false, true, 1, 0},
    };
    test::App app({{"Blank", [](Scene& s) { s.create("video"); }}});
    Object& o = *find("video");
    auto& player = o.add<VideoPlayer>();
    auto& target = o.add<AudioSource>();
    // Half volume tells the two routes apart: at full master, sound through the target comes out
    // at 0.5 and direct sound at 1.
    target.volume = 0.5f;
    for (const Case& c : cases) {
        // Each pass sets every input of the case again, so no row depends on the one before it.
        player.audioOutputMode = c.mode;
        player.setTargetAudioSource(0, c.target ? &target : nullptr);
        target.mute = c.targetMute;
        player.setDirectAudioMute(0, c.directMute);
        player.enableAudioTrack(0, c.trackOn);
        audio::setMasterVolume(c.master);
        EXPECT_FLOAT_EQ(player.outputVolume(), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace mm
