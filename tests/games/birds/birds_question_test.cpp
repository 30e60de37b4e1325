// What the two question scenes share and where subtraction differs: its texts,
// its answer, the music on leaving, and the way back to the right menu.
#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace mm {
namespace {

// The script's output is compared as one string, so the order of the printing commands in the
// script must match the order in which the expected text is built.
TEST(SubtractionQuestion, SaysHowManySatAndHowManyFlewAndWantsTheDifference) {
    struct Case {
        const char* draws;  // a, b, two wrong answers, the button of the right one
        const char* aText;
        const char* bText;
        const char* labels;  // buttons 1 to 3
    };
    // In the second case 35 - 12 = 23 goes to button 2, and the wrong answers 4 and 5 fill the
    // other buttons in the order drawn. The first case also pins the singular, "1 bird flew".
    const Case cases[] = {
        {"10 1 4 5 1", "10 birds on the tree", "1 bird flew", "9 4 5"},
        {"35 12 4 5 2", "35 birds on the tree", "12 birds flew", "4 23 5"},
        {"50 50 1 2 3", "50 birds on the tree", "50 birds flew", "2 1 0"},    // all gone: the answer is 0
        {"20 20 0 7 8 1", "20 birds on the tree", "20 birds flew", "0 7 8"},  // 0 is redrawn, it is the answer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draws);
        test::App app;
        // The text about the birds that flew is hidden right after loading and shown five seconds
        // later; the two active commands print the false and true that open the expected output.
        std::string out = app.script(std::string("rand ") + c.draws +
                                     "\nload Subtraction\nactive bText\nrun 5\nactive bText\nrun 2\n"
                                     "text aText\ntext bText\ntext choice1Text\ntext choice2Text\ntext choice3Text\n");
        std::string labels = c.labels, expected = "false\ntrue\n\"" + std::string(c.aText) + "\"\n\"" + c.bText + "\"\n";
        // Cuts the labels at spaces. After the last one find returns npos, which min brings down
        // to the string's size, so from ends one past it and the loop stops. For "9 4 5" from
        // takes 0, 2 and 4, then 6, which is past the size of 5.
        for (std::size_t from = 0; from <= labels.size();) {
            std::size_t to = std::min(labels.find(' ', from), labels.size());
            expected += "\"" + labels.substr(from, to - from) + "\"\n";
            from = to + 1;
        }
        EXPECT_EQ(out, expected);
    }
}

// The answer 20 - 5 = 15 is on button 1. It earns 3 points, so ScoreBoth goes from 5 to 8, and 8
// becomes the mixed best because none was stored. Score and HighscoreSubtraction have values
// beforehand to show that they are not written.
TEST(SubtractionQuestion, InMixedModeScoresIntoTheMixedKeysAndLeavesItsOwnHighScore) {
    test::App app;
    app.script(
        "set randLevel 2\nset ScoreBoth 5\nset Score 40\nset HighscoreSubtraction 7\n"
        "rand 20 5 1 2 1\nload Subtraction\nrun 7\ntap choice1butt\n"
        "expect store ScoreBoth == 8\nexpect store HighscoreBoth == 8\n"
        "expect store HighscoreSubtraction == 7\nexpect store Score == 40\n"
        "expect text correctHS == \"Highscore: 8\"\n");
}

// With randLevel not set the 3 points go to Score, 4 + 3 = 7, and 7 becomes the first subtraction
// best. ScoreBoth must not even be created, hence none rather than 0.
TEST(SubtractionQuestion, InSingleModeScoresIntoScoreAndItsOwnHighScore) {
    test::App app;
    app.script(
        "set Score 4\nset HighscoreAddition 30\n"
        "rand 20 5 1 2 2\nload Subtraction\nrun 7\ntap choice2butt\n"
        "expect store Score == 7\nexpect store HighscoreSubtraction == 7\n"
        "expect store HighscoreAddition == 30\nexpect store ScoreBoth == none\n");
}

// Answered once every flight is over: a bird in flight takes a draw every frame.
TEST(BirdsQuestions, NextInMixedModeDrawsTheNextKindAndKeepsTheScore) {
    struct Case {
        const char* from;
        int randLevel;
        int drawn;
        const char* to;
    };
    // From either scene the draw can change the kind or repeat it, so the scene that is left must
    // not decide the next one.
    for (Case c : {Case{"Addition", 1, 2, "Subtraction"}, Case{"Addition", 1, 1, "Addition"},
                   Case{"Subtraction", 2, 1, "Addition"}, Case{"Subtraction", 2, 2, "Subtraction"}}) {
        SCOPED_TRACE(std::string(c.from) + " draws " + std::to_string(c.drawn));
        test::App app;
        // The draw for the next kind is queued after the answer, by which time twelve seconds have
        // ended the flights that would have used it up. Button 1 is right in both scenes, for 15
        // or for 5, and its 3 points take ScoreBoth from 5 to 8.
        app.script("set randLevel " + std::to_string(c.randLevel) + "\nset ScoreBoth 5\nrand 10 5 1 2 1\nload " +
                   c.from + "\nrun 12\ntap choice1butt\nrand " + std::to_string(c.drawn) + "\ntap correctScreen/Next\n" +
                   "expect scene == " + c.to + "\nexpect store randLevel == " + std::to_string(c.drawn) +
                   "\nexpect store ScoreBoth == 8\n");
    }
}

// Restart is offered once the game is over (three wrong answers here).
TEST(BirdsQuestions, RestartPlaysTheMusicAndNextDoesNot) {
    struct Case {
        const char* scene;
        const char* answers;
        const char* button;
        const char* plays;
    };
    // The fifth draw puts the right answer on button 1, so button 2 is wrong. The first two panels
    // are closed with again; the third is left open because it is the one that offers restart.
    const char* gameOver = "tap choice2butt\ntap again\ntap choice2butt\ntap again\ntap choice2butt\n";
    const Case cases[] = {
        {"Addition", "tap choice1butt\n", "correctScreen/Next", ""},
        {"Addition", gameOver, "incorrectScreen/restart", "\"Music music_meadow\""},
        {"Subtraction", "tap choice1butt\n", "correctScreen/Next", ""},
        {"Subtraction", gameOver, "incorrectScreen/restart", "\"Music music_meadow\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.button);
        test::App app;
        // The plays command prints the sounds started so far and clears them, so the later check
        // sees just what the tap on the button started. An empty expectation has to be written as
        // a pair of quotes for the script.
        app.script(std::string("set Score 9\nrand 10 5 1 2 1\nload ") + c.scene + "\nrun 7\n" + c.answers + "plays\n" +
                   "tap " + c.button + "\nexpect scene == " + c.scene + "\nexpect plays == " +
                   (*c.plays ? c.plays : "\"\"") + "\n");
    }
}

// The game over is judged once, as its panel opens; behind it nothing more is lost or recorded.
TEST(BirdsQuestions, TheGameIsOverOnceWhileItsPanelShows) {
    struct Case {
        const char* scene;
        const char* ending;
    };
    const char* wrongAnswers = "run 7\ntap choice2butt\ntap again\ntap choice2butt\ntap again\ntap choice2butt\n";
    // No answer is given here: the clock alone uses up the lives within these 68 seconds.
    const char* timeOuts = "run 68\n";
    for (const Case& c : {Case{"LevelManager", wrongAnswers}, Case{"LevelManager", timeOuts},
                          Case{"LevelManSub", wrongAnswers}, Case{"LevelManSub", timeOuts}}) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.ending);
        test::App app;
        // The cases name the controller, because the field command needs it as both object and
        // component; the scene to load follows from it.
        std::string scene = std::string(c.scene) == "LevelManager" ? "Addition" : "Subtraction";
        std::string life = std::string("field ") + c.scene + " " + c.scene + ".life\n";
        app.script("rand 10 5 1 2 1\nload " + scene + "\n" + c.ending + "expect active restart == true\n");
        EXPECT_EQ(app.script(life), "0\n");
        // Thirty more frames pass behind the open panel. A game over judged again in them would
        // take life below 0 or add a second end to the history.
        app.script("frames 30\n");
        EXPECT_EQ(app.script(life), "0\n");
        std::string history = app.script("history\n");
        std::size_t ends = 0;
        // Each search starts one character after the last hit, so every ",end," entry is counted
        // once.
        for (std::size_t at = history.find(",end,"); at != std::string::npos; at = history.find(",end,", at + 1)) ++ends;
        EXPECT_EQ(ends, 1u);
    }
}

TEST(BirdsQuestions, MainMenuGoesBackToTheMenuOfTheModeLastStarted) {
    // The empty first entry lets BirdsLevel, which runs from 1 to 3, index the list directly.
    const char* menus[] = {"", "Menu_Add", "Menu_Minus", "Menu_AddMinus"};
    // Both scenes are tried with all three levels because the stored level decides, not the scene:
    // Subtraction with level 1 goes back to Menu_Add.
    for (const char* scene : {"Addition", "Subtraction"}) {
        for (int level = 1; level <= 3; ++level) {
            SCOPED_TRACE(std::string(scene) + " BirdsLevel " + std::to_string(level));
            test::App app;
            // Leaving goes through the pause panel, so the time scale must be back at 1 in the
            // menu. The score is kept, and a single Music object may remain after the change of
            // scene.
            app.script("set BirdsLevel " + std::to_string(level) + "\nset Score 6\nrand 10 5 1 2 1\nload " + scene +
                       "\nrun 1\ntap Pause\ntap pauseScreen/MainMenu\nexpect scene == " + menus[level] +
                       "\nexpect timescale == 1\nexpect store Score == 6\nexpect count Music == 1\n");
        }
    }
}

}  // namespace
}  // namespace mm
