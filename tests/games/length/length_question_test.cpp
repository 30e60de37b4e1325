// The length question "Length2_Game" through its real scene: which object and
// unit, the options on the buttons, dragging the object onto the strip, and
// how right and wrong answers carry the score and lives through the reloads.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "games/length/controller.h"
#include "games/length/measured_object.h"
#include "platform/random.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

// Draws for one question: the object, the two wrong options, the right answer's button.
std::string question(int object, int d, int e, int button) {
    // The draws are queued ahead of the load because the scene takes them while it opens, in this
    // order. For example, question(0, 4, 6, 2) asks about object 0 with wrong options 4 and 6 and
    // the right answer on the second button.
    return "rand " + std::to_string(object) + " " + std::to_string(d) + " " + std::to_string(e) + " " +
           std::to_string(button) + "\nload Length2_Game\n";
}

// Gives the part of an expect line that names a field of the controller, whose object and
// component share one name. Callers put "expect " before it and the comparison after it.
std::string field(const char* name) {
    return std::string("field Length2_GameController Length2_GameController.") + name;
}

TEST(LengthQuestion, ObjectsUpToElevenAskInHandSpansAndTheRestInFingers) {
    struct Case {
        int object;
        const char* name;
        const char* unit;
        bool hand;
    };
    // Objects 11 and 12 sit on either side of the change of unit; 0 and 17 stand for the far ends.
    const Case cases[] = {{0, "pencil", "Handspan", true},
                          {11, "broom", "Handspan", true},
                          {12, "eraser", "Fingers", false},
                          {17, "lollipop", "Fingers", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::App app;
        std::string h = c.hand ? "true" : "false", f = c.hand ? "false" : "true";
        // The wrong options 6 and 5 are within the range of both units, so one set of draws serves
        // each row. The expected type starts with a space because it is appended to the number to
        // make a label such as "1 Handspan".
        app.script(question(c.object, 7 - 1, 5, 1) + "expect exists \"" + c.name + " (copy)\" == true\n" +
                   "expect active Hands == " + h + "\nexpect active Fingers == " + f + "\n" + "expect " +
                   field("hand") + " == " + h + "\nexpect " + field("type") + " == \" " + c.unit + "\"\n" +
                   "expect count Player == 1\n");
    }
}

// The first wrong option belongs on button 2 and the second on button 3; the one whose place the
// right answer takes moves to button 1. With the right answer on button 3 the labels therefore
// read 6, 4, 1.
TEST(LengthQuestion, TheRightAnswerSitsOnTheDrawnButtonAndTheWrongOnesInTheFixedPattern) {
    // The pencil is 1 hand span; the wrong options are drawn as 4 and 6.
    const char* labels[][3] = {{"1", "4", "6"}, {"4", "1", "6"}, {"6", "4", "1"}};
    for (int button = 1; button <= 3; ++button) {
        SCOPED_TRACE(button);
        test::App app;
        std::string s = question(0, 4, 6, button);
        // The row is picked by the drawn button, which counts from 1, and the column by the label
        // being checked, which counts from 0 here but from 1 in its name.
        for (int i = 0; i < 3; ++i)
            s += "expect text button" + std::to_string(i + 1) + "text == \"" + labels[button - 1][i] + " Handspan\"\n";
        app.script(s + "expect " + field("buttonRand") + " == " + std::to_string(button) + "\n");
    }
}

TEST(LengthQuestion, TheThreeOptionsAlwaysDifferAndTheWrongOnesStayInTheirUnitsRange) {
    test::App app;
    // No draws are queued in this test, so the questions come from the generator itself; the fixed
    // seed makes a failing question come up again on the next run.
    random::seed(7);
    for (int i = 0; i < 120; ++i) {
        app.script("load Length2_Game\n");
        // The controller is looked up again after each load, because the load replaces the scene
        // it belonged to.
        auto* gc = find("Length2_GameController")->get<Length2_GameController>();
        const int upper = gc->hand ? 6 : 9;
        // A set drops duplicates, so three entries mean that the right answer c and the wrong
        // options d and e all differ. The range below is checked for d and e alone.
        EXPECT_EQ(std::set<int>({gc->c, gc->d, gc->e}).size(), 3u);
        for (int wrong : {gc->d, gc->e}) {
            EXPECT_GE(wrong, 1);
            EXPECT_LE(wrong, upper);
        }
        // Ties the unit to the object in both directions: hand spans for 0 to 11, fingers from 12
        // on.
        EXPECT_EQ(gc->hand, gc->randomVal < 12);
    }
}

TEST(LengthQuestion, OnlyAReleaseBelowTheLineSnapsTheObjectOntoTheStrip) {
    test::App app;
    // Releases at -2.3 and -2.1 fall just below and just above the line. Where the release is
    // sideways does not matter: x -3 and x 5 both end at the same place on the strip.
    app.script(question(2, 1, 3, 1) +  // the shoe, 2 hand spans
               "drag \"shoe (copy)\" world -3 -2.3\nexpect pos \"shoe (copy)\" ~ -6.34 -2.57 0.001\n"
               "drag \"shoe (copy)\" world 0 -2.1\nexpect pos \"shoe (copy)\" ~ -3.3 0 0.001\n"
               "drag \"shoe (copy)\" world 5 -4\nexpect pos \"shoe (copy)\" ~ -6.34 -2.57 0.001\n");
    // Exactly on the line counts as off the strip.
    auto* move = find("shoe (copy)")->get<Length2_ObjectMove>();
    // The position is set directly and the release called by hand, as a simulated drag might miss
    // the exact height by a rounding error. Equality must send the object back to the spawn point,
    // so the comparison is a strict one.
    move->object().setPosition({-3, Length2_ObjectMove::kStripLine});
    move->onTouchReleased();
    EXPECT_EQ(move->object().position(), Length2_GameController::kSpawnPoint);
}

// Lying on the strip, every object stays where it lies when touched there:
// a tap, or a finger held still a little off its middle line.
TEST(LengthQuestion, EveryObjectLyingOnTheStripStaysThereWhenTouched) {
    for (int object = 0; object < Length2_GameController::kObjects; ++object) {
        SCOPED_TRACE(object);
        test::App app;
        app.script(question(object, 1, 2, 1));
        auto* gc = find("Length2_GameController")->get<Length2_GameController>();
        // The object is found by its tag because its name differs from one question to the next.
        // The name is then quoted for the script, since it contains a space.
        auto* move = findWithTag("Player")->get<Length2_ObjectMove>();
        const std::string name = "\"" + move->object().name + "\"";
        const Vec2 lying = move->endPos;
        // A touch that ends where the object lies is judged by the same line as a drag, so a
        // resting point on or above the line would send the object back at the first tap.
        EXPECT_LT(lying.y, Length2_ObjectMove::kStripLine);
        const std::string at = std::to_string(lying.x) + " " + std::to_string(lying.y);
        const std::string above = std::to_string(lying.x + 0.2f) + " " + std::to_string(lying.y + 0.25f);
        // Three touches in turn: the drag that lays the object down, a tap on it, and a press held
        // for 12 frames slightly right of and above its centre. After each one it must be at its
        // own end point.
        app.script("drag " + name + " world -3 -4\nexpect pos " + name + " ~ " + at + " 0.001\n"
                                                                                      "tap " +
                   name + "\nexpect pos " + name + " ~ " + at + " 0.001\n"
                                                                "down world " +
                   above + "\nframes 12\nup\nexpect pos " + name + " ~ " + at + " 0.001\n");
        // After three releases on the strip, an object that needs turning is still turned and one
        // that does not has stayed as it was.
        EXPECT_EQ(move->Rotated, move->rotateObj);
        EXPECT_EQ(gc->randomVal, object);
    }
}

TEST(LengthQuestion, AnUprightObjectTurnsOnceOnTheStripAndStandsUpAgainOffIt) {
    test::App app;
    // The second drag starts and ends on the strip and must leave the angle at -90; turning on
    // each release would give -180. Leaving the strip undoes the turn and clears Rotated, so that
    // the next landing can turn the bottle again.
    app.script(question(3, 1, 3, 1) +  // the bottle, 2 hand spans, upright
               "expect rot \"bottle (copy)\" == 0\n"
               "drag \"bottle (copy)\" world -3 -3\nexpect rot \"bottle (copy)\" == -90\n"
               "expect field \"bottle (copy)\" Length2_ObjectMove.Rotated == true\n"
               "expect pos \"bottle (copy)\" ~ -6.34 -2.5 0.001\n"
               "drag \"bottle (copy)\" world -5 -4\nexpect rot \"bottle (copy)\" == -90\n"
               "drag \"bottle (copy)\" world -2 1\nexpect rot \"bottle (copy)\" == 0\n"
               "expect field \"bottle (copy)\" Length2_ObjectMove.Rotated == false\n"
               "expect pos \"bottle (copy)\" ~ -3.3 0 0.001\n");
}

// The press at x -5.1 is inside the lying bottle but to the right of where its upright box would
// end. It picks the bottle up only if the touch area turns along with the picture.
TEST(LengthQuestion, ALyingObjectIsPickedUpWhereItIsDrawn) {
    test::App app;
    // The lying bottle reaches from x -7.84 to -4.84; its upright box would end at -5.74.
    app.script(question(3, 1, 3, 1) + "drag \"bottle (copy)\" world -3 -3\n"
                                      "down world -5.1 -2.5\nmove world -2 1\nup\nexpect pos \"bottle (copy)\" ~ -3.3 0 0.001\n"
                                      "expect rot \"bottle (copy)\" == 0\n");
}

TEST(LengthQuestion, ResetPosPutsALyingObjectBackUprightButLeavesAHeldOneAlone) {
    test::App app;
    app.script(question(3, 1, 3, 1) + "drag \"bottle (copy)\" world -3 -3\n");
    auto* move = find("bottle (copy)")->get<Length2_ObjectMove>();
    // Setting selected by hand stands in for a finger on the object. While it is set, resetPos
    // must change nothing; once it is cleared, the same call restores position, angle and Rotated
    // together.
    move->selected = true;
    move->resetPos();
    EXPECT_TRUE(move->Rotated);
    move->selected = false;
    move->resetPos();
    EXPECT_EQ(move->object().position(), Length2_GameController::kSpawnPoint);
    EXPECT_FALSE(move->Rotated);
    EXPECT_EQ(move->object().localRotation, 0);
}

TEST(LengthQuestion, ThePausedGameIgnoresTheObjectAndResumeGoesOn) {
    test::App app;
    // The same drag is tried during the pause and after it, so its failure the first time is due
    // to the pause and not to the drag. Escape is pressed twice to show that it both opens and
    // closes the panel.
    app.script(question(2, 1, 3, 1) +
               "tap PauseGame\nexpect active PausePanel == true\nexpect timescale == 0\n"
               "drag \"shoe (copy)\" world -3 -3\nexpect pos \"shoe (copy)\" ~ -3.3 0 0.001\n"
               "tap Resume\nexpect active PausePanel == false\nexpect timescale == 1\n"
               "key escape\nexpect active PausePanel == true\nkey escape\nexpect timescale == 1\n"
               "drag \"shoe (copy)\" world -3 -3\nexpect pos \"shoe (copy)\" ~ -6.34 -2.57 0.001\n");
}

// A pause lets go of the object held, as a release would, and the rest of that press moves nothing.
TEST(LengthQuestion, AnObjectHeldWhenTheGamePausesIsLetGo) {
    test::App app;
    // The pause comes while the shoe is held at y 1, above the line, so letting go returns it to
    // the spawn point. The finger then moves on to -3 -3, which would land the shoe on the strip
    // if it were still held. A new press after the pause works as usual.
    app.script(question(2, 1, 3, 1) +
               "down \"shoe (copy)\"\nmove world 0 1\nkey escape\nexpect active PausePanel == true\n"
               "expect pos \"shoe (copy)\" ~ -3.3 0 0.001\nexpect field \"shoe (copy)\" Length2_ObjectMove.selected == false\n"
               "move world -3 -3\nup\nkey escape\nexpect timescale == 1\nframes 2\n"
               "expect pos \"shoe (copy)\" ~ -3.3 0 0.001\n"
               "drag \"shoe (copy)\" world -3 -3\nexpect pos \"shoe (copy)\" ~ -6.34 -2.57 0.001\n");
}

TEST(LengthQuestion, ARightAnswerScoresAndTheNextQuestionKeepsScoreAndLives) {
    test::App app;
    // The next question opens between 1.4 and 1.6 s after the answer. Its draws are queued only at
    // 1.4 s, once the old object is confirmed to be still there, and object 12 then proves that a
    // new question was drawn. Two lives show as life0 and life1, so life2 stays off before and
    // after the change.
    app.script("set Length2_lives 2\nset Length2_score 4\nset Length2_highscore 9\n" + question(0, 4, 6, 2) +
               "expect text Score == \"4\"\nexpect active life2 == false\nplays\n"
               "tap Button2\nexpect text Result == \"Correct\"\nexpect active OptionPanel == false\n"
               "expect text Score == \"5\"\nexpect store Length2_score == 5\nexpect store Length2_highscore == 9\n"
               "plays\nrun 1.4\nexpect " +
               field("randomVal") + " == 0\n"
                                    "rand 12 1 3 1\nrun 0.2\nexpect " +
               field("randomVal") + " == 12\n"
                                    "expect text Score == \"5\"\nexpect active life1 == true\nexpect active life2 == false\n"
                                    "expect text Result == \"\"\nexpect active OptionPanel == true\n");
}

TEST(LengthQuestion, TheHighScoreRisesTheMomentTheScorePassesIt) {
    test::App app;
    // Score and high score start level at 3, so one right answer makes 4 of both. No time is run
    // after the tap: the store and the controller's own field must already agree.
    app.script("set Length2_score 3\nset Length2_highscore 3\n" + question(0, 4, 6, 1) +
               "tap Button1\nexpect store Length2_highscore == 4\nexpect " + field("hscore") + " == 4\n");
}

TEST(LengthQuestion, AWrongAnswerCostsALifeAndAFreshUprightObjectComesBackForAnotherTry) {
    test::App app;
    // The right answer, 2, is on button 1, so button 3 is wrong. At 1.4 s the bottle still lies
    // turned; by 1.6 s a single upright one stands at the spawn point. The question stays the
    // same, with the same label on button 1 and the same buttonRand.
    std::string out = app.script(question(3, 1, 3, 1) +
                                 "drag \"bottle (copy)\" world -3 -3\nplays\ntap Button3\nplays\n"
                                 "expect text Result == \"Try Again\"\nexpect active OptionPanel == false\n"
                                 "expect store Length2_lives == 2\nexpect active life2 == false\n"
                                 "expect active life1 == true\nrun 1.4\nexpect rot \"bottle (copy)\" == -90\n"
                                 "run 0.2\nexpect count Player == 1\nexpect scene == Length2_Game\n"
                                 "expect pos \"bottle (copy)\" ~ -3.3 0 0.001\nexpect rot \"bottle (copy)\" == 0\n"
                                 "expect field \"bottle (copy)\" Length2_ObjectMove.Rotated == false\n"
                                 "expect active OptionPanel == true\nexpect text Result == \"\"\n"
                                 "expect text button1text == \"2 Handspan\"\n" +
                                 "expect " + field("buttonRand") + " == 1\n");
    // The text searched is what the plays lines printed; it is shown in full if the sound is
    // missing.
    EXPECT_NE(out.find("Length2_SoundManager wrong"), std::string::npos) << out;
}

// Until the next try the object lies still on the strip with its right count
// numbered on the units under it; then all is as before.
TEST(LengthQuestion, AWrongAnswerShowsTheRightCountUnderTheObject) {
    struct Case {
        int object;
        const char* name;
        const char* numbers;  // the numbers of its strip, and of the other one
        const char* others;
        int count, units;
    };
    // One object for each unit: the guitar covers 3 of the 7 hand spans on its strip, the crayon 6
    // of the 10 fingers. The other strip's numbers must stay hidden.
    const Case cases[] = {{7, "guitar", "handCount", "fingerCount", 3, 7}, {16, "crayon", "fingerCount", "handCount", 6, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::App app;
        const std::string name = std::string("\"") + c.name + " (copy)\"", numbers = c.numbers;
        app.script(question(c.object, 1, 2, 1) + "expect active " + numbers + "0 == false\ntap Button2\n");
        auto* move = findWithTag("Player")->get<Length2_ObjectMove>();
        const std::string lying = std::to_string(move->endPos.x) + " " + std::to_string(move->endPos.y);
        // The object was never dragged in this test, so it is the wrong answer itself that lays it
        // on the strip.
        std::string s = "expect text Result == \"Try Again\"\nexpect pos " + name + " ~ " + lying + " 0.001\n";
        // Names count from 0, so for the guitar handCount0 to handCount2 show and handCount3 to
        // handCount6 do not.
        for (int i = 0; i < c.units; ++i)
            s += "expect active " + numbers + std::to_string(i) + " == " + (i < c.count ? "true" : "false") + "\n";
        // The last number showing carries the count itself: handCount2 reads "3". A drag tried
        // while the numbers show must not move the object; once they are gone it is back at the
        // spawn point and can be dragged again.
        s += "expect text " + numbers + std::to_string(c.count - 1) + " == \"" + std::to_string(c.count) + "\"\n" +
             "expect active " + c.others + "0 == false\n"
                                           "drag " +
             name + " world -2 1\nexpect pos " + name + " ~ " + lying + " 0.001\n"
                                                                        "run 1.3\nexpect active " +
             numbers + "0 == true\nrun 0.3\nexpect active " + numbers + "0 == false\n"
                                                                        "expect pos " +
             name + " ~ -3.3 0 0.001\nexpect rot " + name + " == 0\n"
                                                            "drag " +
             name + " world -3 -4\nexpect pos " + name + " ~ " + lying + " 0.001\n";
        app.script(s);
    }
}

TEST(LengthQuestion, EachAnswerAndTheGameAreKeptInTheChildsHistory) {
    test::App app;
    // The pencil is 1 hand span: right on button 1, then a wrong 4 ends the last life.
    const std::string out = app.script("set Length2_lives 1\n" + question(0, 4, 6, 1) + "tap Button1\nrun 1.6\n" +
                                       question(0, 4, 6, 1) + "tap Button2\nrun 1.6\nhistory\n");
    std::vector<std::string> rows;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) rows.push_back(line.substr(line.find(',') + 1));  // the time left out
    const std::vector<std::string> expected = {
        "kind,game,question,given,right,seconds,points",
        "start,Length2_Game,,,,,",
        "answer,Length2_Game,pencil in Handspan,1 Handspan,yes,S,1",
        "answer,Length2_Game,pencil in Handspan,4 Handspan,no,S,0",
        "end,Length2_Game,,,,,1",
    };
    // The sizes must match before the loop, which uses one index for both lists.
    ASSERT_EQ(rows.size(), expected.size()) << out;
    // The seconds taken are replaced by S, so ",yes,0.4,1" would become ",yes,S,1". The header,
    // start and end rows have no yes or no followed by a number and pass through unchanged.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(std::regex_replace(rows[i], std::regex(",(yes|no),[0-9.]+,"), ",$1,S,"), expected[i]);
}

TEST(LengthQuestion, AWrongAnswerWithTheLowestStoredLivesEndsTheGameWithoutWrapping) {
    test::App app;
    // Taking one from the lowest 32-bit value would overflow. The stored lives must therefore stay
    // as they are, and the game must still end.
    app.script("set Length2_lives -2147483648\n" + question(0, 4, 6, 1) +
               "tap Button2\nrun 1.6\nexpect active GameOverPanel == true\nexpect store Length2_lives == -2147483648\n");
}

TEST(LengthQuestion, TheLastLifeEndsTheGameAndFreezesIt) {
    test::App app;
    // The life is taken at the tap, but the panel waits until between 1.4 and 1.6 s. After that
    // escape must not open the pause panel over it, and 3 more seconds bring neither a retry nor a
    // new question.
    app.script("set Length2_lives 1\nset Length2_score 6\nset Length2_highscore 8\n" + question(0, 4, 6, 1) +
               "tap Button2\nexpect store Length2_lives == 0\nexpect active life0 == false\n"
               // The right count shows for its moment, then the game is over.
               "expect active handCount0 == true\nrun 1.4\nexpect active GameOverPanel == false\n"
               "run 0.2\nexpect active GameOverPanel == true\nexpect timescale == 0\n"
               "expect text GO_Score == \"Score: 6\"\nexpect text GO_Highscore == \"HighScore: 8\"\n"
               "expect store Length2_lives == 0\nexpect active life0 == false\n"
               "key escape\nexpect active PausePanel == false\n"
               "run 3\nexpect scene == Length2_Game\nexpect active GameOverPanel == true\n");
}

TEST(LengthQuestion, EveryWayOutStartsTheNextGameAfresh) {
    struct Case {
        const char* path;
        const char* scene;
    };
    const Case cases[] = {{"GameOverPanel/RestartLevel", "Length2_Game"},
                          {"GameOverPanel/Home", "Length2_Home"},
                          {"GameOverPanel/HowToPlay", "Length2_HowToPlay"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        test::App app;
        // Each way out is taken from a game that is over, with 6 points, no lives and time
        // stopped, so all three have to be restored. The full path picks the button on this panel.
        app.script("set Length2_lives 1\nset Length2_score 6\n" + question(0, 4, 6, 1) + "tap Button2\nrun 1.6\ntap " +
                   c.path + "\nrun 0.1\nexpect scene == " + c.scene + "\nexpect timescale == 1\n" +
                   "expect store Length2_score == 0\nexpect store Length2_lives == 3\n");
    }
    // The pause menu is a way out in the middle of a game: no answer has been given, and the 6
    // points must still be dropped.
    test::App paused;
    paused.script("set Length2_score 6\n" + question(0, 4, 6, 1) +
                  "tap PauseGame\ntap PausePanel/MainMenu\nrun 0.1\nexpect scene == Length2_Home\n"
                  "expect store Length2_score == 0\n");
}

TEST(LengthQuestion, AnyButtonNumberButTheDrawnOneCountsAsWrong) {
    test::App app;
    app.script(question(0, 4, 6, 2));
    auto* gc = find("Length2_GameController")->get<Length2_GameController>();
    // No button has the number 7, so the call is made directly. It must cost one of the three
    // lives just as a wrong button would.
    gc->checkButton(7);
    EXPECT_EQ(gc->lives, 2);
}

}  // namespace
}  // namespace mm
