/*
 * Exercises the SQLite play history from outside: records go in as answers, game starts and game
 * ends, and come back as summaries, CSV text, log lines or a notice. The fixture gives each test
 * its own temporary folder, a UTC time zone and a clock the test moves by assigning a field. Every
 * database opened through the fixture shares that clock and one list of log lines, so an empty
 * list at the end means none of them complained. The remaining cases cover damaged and newer
 * files, two databases open on one folder, merging, and a folder that can't be created.
 */
#include "platform/history_db.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <unistd.h>

namespace mm {
namespace {

namespace fs = std::filesystem;
using history::Answer;

constexpr std::int64_t kDay = 86400;

class HistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array, not a
        // pointer to a literal.
        char tmpl[] = "/tmp/history_test.XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        root = tmpl;
        if (const char* tz = std::getenv("TZ")) oldTz = tz;
        ::setenv("TZ", "UTC", 1);  // the CSV's local times read the same on every machine
        ::tzset();
    }
    void TearDown() override {
        // The databases are locals of the test bodies, so they are already destroyed when their
        // folder goes.
        fs::remove_all(root);
        if (oldTz.empty()) ::unsetenv("TZ");
        else ::setenv("TZ", oldTz.c_str(), 1);
        ::tzset();
    }

    // The callbacks capture the fixture, not a copied time: assigning now changes the stamp of
    // later records even on a database opened earlier.
    std::unique_ptr<HistoryDb> open() {
        return std::make_unique<HistoryDb>(
            root, [this](const std::string& line) { logs.push_back(line); },
            [this] { return now; });
    }
    // A file that can't be opened reads as an empty string, so a missing file shows up as a failed
    // comparison.
    static std::string readFile(const std::string& path) {
        std::ostringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        return text.str();
    }

    std::string root, oldTz;
    std::vector<std::string> logs;
    std::int64_t now = 1'798'000'000;  // 2026-12-23 04:26:40 UTC
};

TEST_F(HistoryTest, TheSummaryGivesEachGamesDaysShareMedianBestAndWhatToPractise) {
    auto db = open();
    const std::int64_t today = now;
    now = today - 40 * kDay;  // before the chart's days: counted in the totals only
    db->answer({"Addition", "7+8", "14", false, 9, 0});
    now = today - 2 * kDay;
    db->gameStarted("Addition");
    for (const Answer& a : std::vector<Answer>{{"Addition", "7+8", "16", false, 6, 0},
                                               {"Addition", "3+4", "7", true, 2, 10},
                                               {"Addition", "6+7", "12", false, 5, 0}})
        db->answer(a);
    db->gameEnded("Addition", 10);
    now = today;
    db->gameStarted("Addition");
    db->answer({"Addition", "5+5", "9", false, 4, 0});
    db->answer({"Addition", "7+8", "15", true, 3, 10});
    db->gameEnded("Addition", 30);
    db->gameStarted("Skip counting");
    db->answer({"Skip counting", "14→30 by 4", "30", true, 1.5, 5});

    const auto games = db->summary();
    ASSERT_EQ(games.size(), 2u);
    const history::GameSummary& add = games[0];
    EXPECT_EQ(add.game, "Addition");
    EXPECT_EQ(add.answers, 6);
    EXPECT_EQ(add.right, 2);
    // The last slot is today and slots count back from it: today's two answers are in kDays - 1,
    // the three from two days ago in kDays - 3. A zero in slot 0 shows the answer from 40 days ago
    // isn't folded into the oldest day.
    EXPECT_EQ(add.answersPerDay[history::kDays - 1], 2);
    EXPECT_EQ(add.answersPerDay[history::kDays - 3], 3);
    EXPECT_EQ(add.answersPerDay[0], 0);
    // All six times count, the old one too: sorted they are 2, 3, 4, 5, 6, 9, and with an even
    // count the upper of the middle pair is taken, not the mean 4.5.
    EXPECT_DOUBLE_EQ(add.medianSeconds, 5);
    EXPECT_EQ(add.bestScore, 30);
    // 7+8 leads with two misses, though its latest answer was right; 5+5 and 6+7 have one each.
    // 3+4 was never missed and stays out.
    EXPECT_EQ(add.practise, (std::vector<std::string>{"7+8", "5+5", "6+7"}));
    EXPECT_EQ(games[1].bestScore, 0);  // a game not ended yet has no score
    EXPECT_TRUE(games[1].practise.empty());
    EXPECT_TRUE(logs.empty());
}

TEST_F(HistoryTest, TheCsvHoldsEveryRecordInTimeOrderWithFieldsQuoted) {
    auto db = open();
    db->gameStarted("Skip counting");
    db->answer({"Skip counting", "2, 4, \"6\"", "8", true, 1.25, 5});
    db->gameEnded("Skip counting", 5);
    const std::string path = db->exportCsv();
    EXPECT_EQ(path, root + "/history.csv");
    // All three records carry the same second, so their order here is the order of recording.
    // Fields that don't apply stay empty but keep their commas, eight columns in each row; an end
    // puts its score under points, and quotes inside a quoted field are doubled.
    EXPECT_EQ(readFile(path),
              "time,kind,game,question,given,right,seconds,points\n"
              "2026-12-23 04:26:40,start,Skip counting,,,,,\n"
              "2026-12-23 04:26:40,answer,Skip counting,\"2, 4, \"\"6\"\"\",8,yes,1.25,5\n"
              "2026-12-23 04:26:40,end,Skip counting,,,,,5\n");
}

TEST_F(HistoryTest, ADamagedDatabaseIsMovedAsideOnceAndANewOneBegun) {
    // These bytes lack the header an SQLite file starts with, so it can't be read as a database.
    std::ofstream(root + "/history.db", std::ios::binary) << std::string(8192, 'x');
    auto db = open();
    db->answer({"Addition", "1+1", "2", true, 1, 10});
    const std::string notice = db->takeNotice();
    EXPECT_NE(notice.find("history.db.damaged." + std::to_string(now)), std::string::npos) << notice;
    EXPECT_EQ(db->takeNotice(), "");
    EXPECT_EQ(readFile(root + "/history.db.damaged." + std::to_string(now)), std::string(8192, 'x'));
    ASSERT_EQ(db->summary().size(), 1u);
    EXPECT_EQ(logs.size(), 1u);
    // Closes the replacement first, so that the next line opens it afresh from disk.
    db.reset();
    EXPECT_EQ(open()->takeNotice(), "");  // the new one is sound
}

TEST_F(HistoryTest, ADatabaseOfANewerVersionIsLeftAsItIsAndPlayGoesOn) {
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open((root + "/history.db").c_str(), &raw), SQLITE_OK);
        // Creating a table makes SQLite write the file out, with the version stored in its header.
        sqlite3_exec(raw, "CREATE TABLE later(x); PRAGMA user_version=99;", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
    auto db = open();
    db->answer({"Addition", "1+1", "2", true, 1, 10});
    db->answer({"Addition", "1+2", "3", true, 1, 10});
    EXPECT_TRUE(db->summary().empty());
    EXPECT_FALSE(fs::exists(root + "/history.db.damaged." + std::to_string(now)));
    // Two answers were offered, yet the refusal is logged once, not per record.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("newer version"), std::string::npos);
}

TEST_F(HistoryTest, TwoCopiesOnOneFolderBothRecordEveryAnswer) {
    auto first = open();
    auto second = open();
    for (int i = 0; i < 20; ++i) {
        // The writes alternate while both connections stay open, so neither may keep the file
        // locked between its records.
        first->answer({"Addition", std::to_string(i) + "+1", "0", false, 1, 0});
        second->answer({"Subtraction", std::to_string(i) + "-1", "0", false, 1, 0});
    }
    const auto games = open()->summary();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].answers + games[1].answers, 40);
    EXPECT_TRUE(logs.empty());
}

TEST_F(HistoryTest, TwoCopiesOfOneHistoryMergeIntoOneWithEveryAnswerOnce) {
    {
        auto base = open();
        base->answer({"Addition", "1+1", "2", true, 1, 10});
        base->gameStarted("Addition");
    }
    const std::string other = root + "/other";
    fs::create_directories(other);
    // Copied after the block above has closed the database; both sides now share one answer and
    // one start.
    fs::copy_file(root + "/history.db", other + "/history.db");
    {
        HistoryDb theirs(other, {}, [this] { return now; });
        theirs.answer({"Addition", "2+2", "4", true, 1.5, 10});
        theirs.gameEnded("Addition", 10);
    }
    auto ours = open();  // open all the while, as the app's own is
    ours->answer({"Addition", "3+3", "5", false, 2, 0});
    ours->answer({"Addition", "3+3", "5", false, 2, 0});  // the same again in the same second: twice
    ASSERT_TRUE(HistoryDb::merge(root + "/history.db", other + "/history.db"));
    ASSERT_TRUE(HistoryDb::merge(root + "/history.db", other + "/history.db"));  // again: nothing more
    const auto games = ours->summary();
    ASSERT_EQ(games.size(), 1u);
    // One shared answer, one from the other copy and the two equal ones made here. Dropping
    // duplicates by content alone would give 3, and adding the shared one again would give 5.
    EXPECT_EQ(games[0].answers, 4);
    EXPECT_EQ(games[0].right, 2);
    EXPECT_EQ(games[0].bestScore, 10);
    const std::string csv = ours->csv();
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 4 + 2) << csv;  // the header, the answers, a start and its end

    std::ofstream(other + "/history.db", std::ios::binary) << std::string(8192, 'x');
    EXPECT_FALSE(HistoryDb::merge(root + "/history.db", other + "/history.db"));
    EXPECT_EQ(ours->csv(), csv);
    EXPECT_TRUE(logs.empty());
}

TEST_F(HistoryTest, AFolderThatCannotBeMadeIsSaidOnceAndNothingElseHappens) {
    // /dev/null is not a directory, so nothing can be created beneath it, whatever rights the test
    // runs with.
    HistoryDb db(
        "/dev/null/history", [this](const std::string& line) { logs.push_back(line); }, [] { return 0; });
    db.answer({"Addition", "1+1", "2", true, 1, 10});
    db.gameStarted("Addition");
    EXPECT_TRUE(db.summary().empty());
    EXPECT_EQ(logs.size(), 1u);
}

}  // namespace
}  // namespace mm
