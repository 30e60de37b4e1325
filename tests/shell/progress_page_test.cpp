// The grown-ups' progress page ("Progress") through its real scene: a card for
// each game the child played, the chart's bars, a picture for each child, and
// the export of a child's history.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/history.h"
#include "platform/profiles.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

// A part of the first game's card, quoted for a script.
std::string card(const std::string& part = "") {
    // The name holds a space, so it goes to the script in quotes. An empty part names the card
    // itself; "title" gives "gameCard (copy)/title".
    return "\"gameCard (copy)" + (part.empty() ? "" : "/" + part) + "\"";
}

// Records one whole game: its start, the answers in the given order, then its end with the score.
// Each answer is copied and its game set here, so whatever a caller puts in that field is
// overwritten.
void play(const std::string& game, const std::vector<history::Answer>& answers, int score) {
    history::gameStarted(game);
    for (history::Answer a : answers) {
        a.game = game;
        history::answer(a);
    }
    history::gameEnded(game, score);
}

TEST(ProgressPage, ACardShowsTheGamesFiguresAndTheChartTodaysAnswers) {
    test::App app({}, true);
    // One right answer of four gives the 25%. The times in order are 2, 3, 6 and 9, and the
    // expected 6.0 is the upper of the two middle ones, not their mean of 4.5. The pencil, missed
    // twice, is listed before the key, missed once.
    play("Length2_Game",
         {{"", "pencil in Handspan", "2", false, 6, 0},
          {"", "pencil in Handspan", "1", true, 2, 1},
          {"", "key in Finger", "5", false, 3, 0},
          {"", "pencil in Handspan", "3", false, 9, 0}},
         1);
    // The printed values come back in the order of these queries, so the two lists must change
    // together. bar29 is 0.8 full: four answers against a chart top of 5.
    const std::string out = app.script("load GrownUps_Progress\nframes 2\n"
                                       "text " +
                                       card("title") + "\ntext " + card("share") + "\ntext " + card("median") + "\n"
                                                                                                                "text " +
                                       card("best") + "\ntext " + card("practise") + "\n"
                                                                                     "fill " +
                                       card("bar29") + "\nfill " + card("bar28") + "\ntext " + card("top") + "\n"
                                                                                                             "active empty\nactive Child0\ntext Heading\n");
    EXPECT_EQ(out,
              "\"How long?\"\n\"25% right of 4 answers\"\n\"6.0 seconds an answer\"\n\"Best score 1\"\n"
              "\"Practise next:\\npencil in Handspan\\nkey in Finger\"\n"
              "0.8\n0\n\"5\"\nfalse\nfalse\n\"Progress\"\n");
}

TEST(ProgressPage, EachChildHasAPictureThatShowsTheirGamesAlone) {
    test::App app({}, true);
    // Played before Mia is added, so the card belongs to the first child and Mia's page is empty.
    play("Addition", {{"", "3+4", "7", true, 2, 3}}, 3);
    const int mia = profiles::add("Mia", 1);
    ASSERT_NE(mia, 0);
    app.script("load GrownUps_Progress\nframes 2\n"
               "expect active Child0 == true\nexpect active Child1 == true\nexpect active Child2 == false\n"
               "expect text " +
               card("title") + " == \"Birds come\"\n"
                               "tap Child1\nframes 2\n"
                               "expect text Heading == \"Progress: Mia\"\nexpect active empty == true\n"
                               "expect exists " +
               card() + " == false\n"
                        "tap Child0\nframes 2\nexpect text " +
               card("title") + " == \"Birds come\"\n");
    EXPECT_EQ(profiles::chosen(), 1);  // looking at a child's progress chooses nobody
}

TEST(ProgressPage, TheExportSaysWhereTheFileWentOrThatItFailed) {
    test::App app({}, true);
    play("Addition", {{"", "3+4", "7", true, 2, 3}}, 3);
    const std::string folder = app.dataDir() + "/data/profiles/1";
    app.script("load GrownUps_Progress\ntap Export\nexpect text message == \"Saved as " + folder + "/history.csv\"\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/history.csv"));

    // The saved file has to go first, since a directory cannot be made under a name that a file
    // holds.
    std::filesystem::remove(folder + "/history.csv");
    std::filesystem::create_directory(folder + "/history.csv");  // nothing can be written there
    // The page is not loaded again, so the failure must replace the earlier "Saved as" message.
    app.script("tap Export\nexpect text message == \"The file could not be saved.\"\n");
}

}  // namespace
}  // namespace mm
