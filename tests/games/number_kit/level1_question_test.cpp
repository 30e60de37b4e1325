// Level one's questions: the character's value from its template's name, the
// target, the three labelled boxes in their shuffled places and their tags.
#include <gtest/gtest.h>

#include <string>

#include "platform/object.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

TEST(NumberKitLevel1, DrawsTheCharacterTheTargetAndThreeDifferentBoxesOnlyTheOneShowingNCorrect) {
    struct Case {
        const char* draws;      // template, the three option draws, then the box shuffle
        const char* character;  // the copy on the board
        const char* value;      // V
        const char* target;     // R
        const char* labels[3];  // of Box0 (N), Box1, Box2
        const char* places[3];  // their x
    };
    const Case cases[] = {
        {"0 0 0 0 0 0 0", "2 (copy)", "2", "0", {"0", "1", "2"}, {"-0.9", "2.85", "6.6"}},   // N = 0: R is 0
        {"3 7 0 0 2 1 0", "5 (copy)", "5", "35", {"7", "0", "1"}, {"6.6", "2.85", "-0.9"}},  // N = 7, the largest
        {"1 3 5 3 1 1 0", "3 (copy)", "3", "9", {"3", "6", "4"}, {"6.6", "-0.9", "2.85"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draws);
        test::App app;
        std::string queries = "exists \"" + std::string(c.character) + "\"\ntext number1Text\ntext ResultText\n";
        std::string expected = "true\n\"" + std::string(c.value) + "\"\n\"" + c.target + "\"\n";
        for (int i = 0; i < 3; ++i) {
            std::string box = "\"Box" + std::to_string(i) + " (copy)";
            queries += "text " + box + "/Label\"\npos " + box + "\"\n";
            expected += "\"" + std::string(c.labels[i]) + "\"\n" + c.places[i] + " -3.25\n";
        }
        queries += "count correct\ncount wrong\nfield ControllerScriptLvl2 ControllerScriptLvl2.isForceApplied\n";
        expected += "1\n2\nfalse\n";
        EXPECT_EQ(app.script(std::string("load NumberKit_Level1\nrand ") + c.draws + "\ntap Play\n" + queries), expected);
        EXPECT_EQ(find("Box0 (copy)")->tag, "correct");
        EXPECT_EQ(find("Box1 (copy)")->tag, "wrong");
    }
}

TEST(NumberKitLevel1, WaitsForPlayThenSpeaksTheInstructionsOnTheSharedSource) {
    test::App app;
    app.script(
        "load NumberKit_Level1\nrun 2\nexpect exists \"2 (copy)\" == false\nplays\n"
        "rand 0 1 0 0 0 0 0\ntap Play\nexpect audio SoundManager2 == \"playing number_kit_level1 1\"\n");
    // A button click overlaps the voice; it does not cut it off.
    EXPECT_EQ(app.script("plays\ntap PauseButton\nplays\naudio SoundManager2\n"),
              "SoundManager2 click\nSoundManager2 number_kit_level1\nSoundManager2 click\nplaying number_kit_level1 1\n");
}

}  // namespace
}  // namespace mm
