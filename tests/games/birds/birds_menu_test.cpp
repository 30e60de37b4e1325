// The birds menus: what starting each mode writes, the high scores they show,
// and the sound switch that also mutes the menu's video.
#include <gtest/gtest.h>

#include "platform/object.h"
#include "platform/video.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

const char* const kMenus[] = {"Menu_Add", "Menu_Minus", "Menu_AddMinus"};

// randLevel begins at 2, so the 0 expected afterwards has to come from loading the menu. The high
// score keys are first missing, which shows as 0, and the second load must pick up the values set
// in between. They all differ, so a label reading another mode's key would fail.
TEST(BirdsMenu, EveryVisitShowsTheThreeHighScoresAndGoesBackToSingleMode) {
    for (const char* menu : kMenus) {
        SCOPED_TRACE(menu);
        test::App app;
        app.script(std::string("set randLevel 2\nload ") + menu +
                   "\nexpect store randLevel == 0\nexpect timescale == 1\nexpect active sureScreen == false\n"
                   "expect active HTPScreen == false\n"
                   "expect text AddHS == \"High Score: 0\"\nexpect text SubHS == \"High Score: 0\"\n"
                   "expect text BothHS == \"High Score: 0\"\n"
                   "set HighscoreAddition 12\nset HighscoreSubtraction 7\nset HighscoreBoth 30\nload " +
                   menu +
                   "\nexpect text AddHS == \"High Score: 12\"\nexpect text SubHS == \"High Score: 7\"\n"
                   "expect text BothHS == \"High Score: 30\"\n");
    }
}

// Score and ScoreBoth start at 40 and 5 so that a reset can be told from a key left alone. The
// single modes end with 0 and 5, the mixed mode with 40 and 0.
TEST(BirdsMenu, EachPlayButtonStartsItsModeAndResetsItsScore) {
    struct Case {
        const char* menu;
        const char* button;
        const char* draw;  // for the mixed mode's first kind, or empty
        const char* scene;
        int birdsLevel, randLevel, score, scoreBoth;
    };
    const Case cases[] = {
        {"Menu_Add", "PlayAddition", "", "Addition", 1, 0, 0, 5},
        {"Menu_Minus", "PlaySubtraction", "", "Subtraction", 2, 0, 0, 5},
        {"Menu_AddMinus", "PlayBoth", "1", "Addition", 3, 1, 40, 0},
        {"Menu_AddMinus", "PlayBoth", "2", "Subtraction", 3, 2, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.menu) + " " + c.button + " " + c.draw);
        test::App app;
        // The draw is queued after the menu has loaded and just before the tap, so the tap is what
        // takes it. A draw of 1 gives Addition with randLevel 1, and 2 gives Subtraction with
        // randLevel 2.
        std::string draw = *c.draw ? std::string("rand ") + c.draw + "\n" : "";
        app.script(std::string("set Score 40\nset ScoreBoth 5\nload ") + c.menu + "\n" + draw + "tap " + c.button +
                   "\nexpect scene == " + c.scene + "\nexpect store BirdsLevel == " + std::to_string(c.birdsLevel) +
                   "\nexpect store randLevel == " + std::to_string(c.randLevel) + "\nexpect store Score == " +
                   std::to_string(c.score) + "\nexpect store ScoreBoth == " + std::to_string(c.scoreBoth) + "\n");
    }
}

// The visible button names what a tap will do: volOff shows while the sound is on and volOn while
// it is off, and a tap swaps the two.
TEST(BirdsMenu, TheSoundSwitchSetsTheMasterVolumeAndMutesTheMenuVideo) {
    test::App app;
    app.script("load Menu_Minus\nexpect active volOff == true\nexpect active volOn == false\n");
    // The video is looked up at every call because the scene changes on the way: the first two
    // calls read Menu_Minus, the last one Menu_Add.
    auto vidMuted = [] { return find("vid")->get<VideoPlayer>()->directAudioMute(0); };
    EXPECT_FALSE(vidMuted());

    app.script("tap volOff\nexpect volume == 0\nexpect active volOff == false\nexpect active volOn == true\n");
    EXPECT_TRUE(vidMuted());
    // The volume holds across scenes, and the next menu shows the switch as it is.
    app.script("load Menu_Add\nexpect volume == 0\nexpect active volOn == true\nexpect active volOff == false\n");

    app.script("tap volOn\nexpect volume == 1\nexpect active volOn == false\nexpect active volOff == true\n");
    EXPECT_FALSE(vidMuted());
}

}  // namespace
}  // namespace mm
