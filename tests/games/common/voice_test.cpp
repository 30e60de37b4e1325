// The voice channel: numbers composed from clips, lines said clip after clip
// with the music lowered under them, a new line cutting the old, the prompt
// said again.
#include <gtest/gtest.h>

#include <filesystem>

#include "games/common/music.h"
#include "games/common/voice.h"
#include "platform/scene.h"
#include "scenes/ui_kit.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

using common::Line;

TEST(NumberClips, SayTheNumberInWords) {
    struct Case {
        long long n;
        Line clips;
    };
    // 345 is said as three, hundred, and, forty, five; 41 needs just the tens and the unit, and a
    // round 100 has no "and". From 1001 on every digit is a clip of its own, zeros included. A
    // negative number gives an empty line.
    const Case cases[] = {
        {0, {"num_0"}},
        {7, {"num_7"}},
        {15, {"num_15"}},
        {40, {"num_40"}},
        {41, {"num_40", "num_1"}},
        {100, {"num_1", "num_hundred"}},
        {345, {"num_3", "num_hundred", "num_and", "num_40", "num_5"}},
        {998, {"num_9", "num_hundred", "num_and", "num_90", "num_8"}},
        {1000, {"num_1", "num_thousand"}},
        {1001, {"num_1", "num_0", "num_0", "num_1"}},  // past a thousand: digit by digit
        {2147483647, {"num_2", "num_1", "num_4", "num_7", "num_4", "num_8", "num_3", "num_6", "num_4", "num_7"}},
        {-3, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(common::numberClips(c.n), c.clips) << c.n;
}

// Checks the composed names against the sound files on disk, so a clip that is renamed or missing
// shows up here and not as a silent gap in a line. Five clips is the longest, as for 345.
TEST(NumberClips, EveryNumberUpToAThousandIsMadeOfCommittedClips) {
    const std::filesystem::path sounds = std::filesystem::path(MM_ASSET_DIR) / "sounds";
    for (long long n = 0; n <= 1000; ++n) {
        Line clips = common::numberClips(n);
        ASSERT_FALSE(clips.empty()) << n;
        EXPECT_LE(clips.size(), 5u) << n;
        for (const auto& clip : clips) ASSERT_TRUE(std::filesystem::exists(sounds / (clip + ".ogg"))) << n << " " << clip;
    }
}

// Speak has music and a voice; Quiet has neither, for the case where nothing can be said.
std::vector<SceneEntry> voiceScenes() {
    return {{"Quiet", [](Scene&) {}},
            {"Speak", [](Scene& s) {
                 kit::musicWithoutKeeper(s, "music_meadow");
                 kit::voice(s);
             }}};
}

// Starts Speak and returns its voice, which must exist. The closing plays command clears the
// sounds logged so far, so a test sees just the ones it causes. The reference is good while this
// scene stays loaded.
common::Voice& speakScene(test::App& app) {
    app.script("load Speak\nrun 0.1\nplays");
    return *common::findVoice();
}

TEST(Voice, SaysALineClipAfterClipWithTheMusicLowered) {
    test::App app(voiceScenes());
    common::Voice& voice = speakScene(app);
    // A line may mix clip names and numbers: 345 becomes its five number clips, so six are played
    // in all.
    voice.say(common::line({"say_make", 345}));
    // Shortly after the start the music is down at 0.12; once the line has ended it must be back
    // at 0.7.
    app.script("run 0.05\nexpect audio Music == \"playing music_meadow 0.12\"\nrun 4");
    EXPECT_EQ(app.script("plays"),
              "Voice say_make\nVoice num_3\nVoice num_hundred\nVoice num_and\nVoice num_40\nVoice num_5\n");
    EXPECT_FALSE(voice.speaking());
    app.script("expect audio Music == \"playing music_meadow 0.7\"");
}

// The old line is dropped whole: its first clip had begun, and the num_14 that was to follow is
// never played. The music still comes back up after the new line.
TEST(Voice, ANewLineCutsTheOld) {
    test::App app(voiceScenes());
    common::Voice& voice = speakScene(app);
    voice.say(common::line({"say_start_from", 14}));
    app.script("run 0.1");
    voice.say({"say_try_again"});
    app.script("run 0.05\nexpect audio Voice == \"playing say_try_again 1\"\nrun 3");
    EXPECT_EQ(app.script("plays"), "Voice say_start_from\nVoice say_try_again\n");
    app.script("expect audio Music == \"playing music_meadow 0.7\"");
}

// A line given to ask is remembered as the prompt and one given to say is not, so the repeat is
// the question and not the later "try again". The volume of 0.5 must hold for the repeat too.
TEST(Voice, SaysThePromptAgainAtItsOwnLevel) {
    test::App app(voiceScenes());
    common::Voice& voice = speakScene(app);
    voice.sayAgain();  // no prompt yet: nothing
    voice.volume = 0.5f;
    voice.ask({"say_how_many_spots"});
    // Three seconds let the prompt end, so the next line cuts nothing and all three show up in
    // order.
    app.script("run 3");
    voice.say({"say_try_again"});
    app.script("run 3");
    voice.sayAgain();
    app.script("run 0.05\nexpect audio Voice == \"playing say_how_many_spots 0.5\"");
    EXPECT_EQ(app.script("plays"), "Voice say_how_many_spots\nVoice say_try_again\nVoice say_how_many_spots\n");
}

// What a new question does depends on what is being said. After kTimeUp it waits for the end, and
// there is room for one waiting question, so the first of the two is never heard. Over another
// prompt it starts at once.
TEST(Voice, AnEndingIsHeardOutBeforeTheNextPromptButAPromptIsCut) {
    test::App app(voiceScenes());
    common::Voice& voice = speakScene(app);
    voice.say(common::kTimeUp);
    app.script("run 0.1");
    voice.ask({"say_how_many_spots"});
    voice.ask({"say_put_every_piece"});  // the newer question waits in place of the older
    app.script("expect audio Voice == \"playing say_time_up 1\"\nrun 5");
    EXPECT_EQ(app.script("plays"), "Voice say_time_up\nVoice say_put_every_piece\n");
    voice.ask({"say_how_many_spots"});
    app.script("run 0.1");
    voice.ask(common::line({"say_make", 7}));
    app.script("run 3");
    EXPECT_EQ(app.script("plays"), "Voice say_how_many_spots\nVoice say_make\nVoice num_7\n");
}

// The praise comes in after 0.1 seconds, during the prompt's first clip. The prompt then starts
// over from that clip, since its remainder alone would make no sense; say_start_from is therefore
// logged twice.
TEST(Voice, APraiseSaysThePromptItCutAgainFromItsStart) {
    test::App app(voiceScenes());
    common::Voice& voice = speakScene(app);
    voice.ask(common::line({"say_start_from", 14, "say_jump_by", 4}));
    app.script("run 0.1");
    voice.interject(common::kWellDone);
    app.script("expect audio Voice == \"playing well_done 1\"\nrun 8");
    EXPECT_EQ(app.script("plays"), "Voice say_start_from\nVoice well_done\nVoice say_start_from\nVoice num_14\n"
                                   "Voice say_jump_by\nVoice num_4\n");
    voice.interject(common::kWellDone);  // the prompt was heard out: the praise alone
    app.script("run 3");
    EXPECT_EQ(app.script("plays"), "Voice well_done\n");
    // The praise did not take the prompt's place: saying it again still gives the whole question.
    voice.sayAgain();
    EXPECT_EQ(app.script("run 8\nplays"), "Voice say_start_from\nVoice num_14\nVoice say_jump_by\nVoice num_4\n");
}

// Switching the voice's object off stands for leaving the scene. No frame runs between the calls
// and the checks, so the music must be lowered as the line starts and restored as the object goes
// inactive, not on a later update.
TEST(Voice, LeavingTheSceneMidLineGivesTheMusicBack) {
    test::App app(voiceScenes());
    app.script("load Speak\nrun 0.1");
    AudioSource* music = common::findMusic();
    common::say(common::line({"say_you_got", 5, "say_points"}));
    EXPECT_EQ(music->volume, common::kMusicUnderVoice);
    common::findVoice()->object().setActive(false);
    EXPECT_EQ(music->volume, common::kMusicVolume);
}

// The free functions look for the scene's voice themselves. Without one they must do nothing, so a
// game can call them whether its scene has a voice or not.
TEST(Voice, ASceneWithoutAVoiceSaysNothing) {
    test::App app(voiceScenes());
    app.script("load Quiet\nrun 0.1\nplays");
    common::say({"well_done"});
    common::sayAgain();
    EXPECT_FALSE(common::speaking());
    EXPECT_EQ(app.script("run 1\nplays"), "");
}

}  // namespace
}  // namespace mm
