// Every game keeps its answers in the child's history through the kit: each
// game's walk through its real scene (tests/scripts), then the history it left:
// what was asked and answered, and when, on the simulated clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "tests/support/harness.h"

namespace mm {
namespace {

const std::filesystem::path kScripts = std::filesystem::path(MM_ASSET_DIR) / ".." / "tests" / "scripts";

// The header, then the rows as the driver's `history` query prints them.
std::vector<std::string> csvAfter(const std::string& script) {
    std::ifstream file(kScripts / (script + ".txt"));
    std::ostringstream text;
    text << file.rdbuf();
    test::App app;
    app.script(text.str());
    std::istringstream out(app.script("history\n"));
    std::vector<std::string> rows;
    for (std::string line; std::getline(out, line);) rows.push_back(line);
    return rows;
}

// The rows without their time, and with S for the seconds taken.
std::vector<std::string> historyAfter(const std::string& script) {
    std::vector<std::string> rows = csvAfter(script);
    for (std::size_t i = 1; i < rows.size(); ++i)
        rows[i] = std::regex_replace(rows[i].substr(rows[i].find(',') + 1), std::regex(",(yes|no),[0-9.]+,"), ",$1,S,");
    return rows;
}

TEST(HistoryRecording, EveryGameKeepsItsQuestionsAnswersAndEnds) {
    struct Case {
        const char* script;
        std::vector<std::string> rows;  // after the header
    };
    const Case cases[] = {
        {"addition_right_answer", {"start,Addition,,,,,", "answer,Addition,1+1,2,yes,S,3", "answer,Addition,20+30,50,yes,S,3"}},
        {"addition_game_over", {"start,Addition,,,,,", "answer,Addition,2+3,,no,S,0", "end,Addition,,,,,0"}},
        {"place_value_walk",
         {"start,PlaceValue_Game,,,,,", "start,PlaceValue_Game,,,,,", "answer,PlaceValue_Game,345,345,yes,S,3",
          "answer,PlaceValue_Game,120,1,no,S,0", "answer,PlaceValue_Game,998,,no,S,0", "answer,PlaceValue_Game,500,0,no,S,0",
          "end,PlaceValue_Game,,,,,3"}},
        {"shapes_walk",
         {"start,Tess1GameScene,,,,,", "start,Tess1GameScene,,,,,", "answer,Tess1GameScene,picture 6,7 of 7,yes,S,3",
          "answer,Tess1GameScene,picture 1,0 of 10,no,S,0", "answer,Tess1GameScene,picture 1,,no,S,0",
          "end,Tess1GameScene,,,,,3"}},
        {"tortoise_game",
         {"start,Tortoise_Game,,,,,", "start,Tortoise_Game,,,,,", "answer,Tortoise_Game,3 spots,3,yes,S,1",
          "answer,Tortoise_Game,8 spots,9,no,S,0", "answer,Tortoise_Game,10 spots,,no,S,0",
          "answer,Tortoise_Game,6 spots,7,no,S,0", "end,Tortoise_Game,,,,,1"}},
        {"number_kit_level1",
         {"start,NumberKit_Level1,,,,,", "start,NumberKit_Level1,,,,,", "answer,NumberKit_Level1,9÷3,3,yes,S,1",
          "answer,NumberKit_Level1,9÷3,6,no,S,0", "answer,NumberKit_Level1,9÷3,6,no,S,0",
          "answer,NumberKit_Level1,9÷3,6,no,S,0", "end,NumberKit_Level1,,,,,1"}},
        {"number_kit_level2",
         {"start,NumberKit_Level2,,,,,", "start,NumberKit_Level2,,,,,", "answer,NumberKit_Level2,?X?=12,3X4,yes,S,1",
          "answer,NumberKit_Level2,?X?=1,9X9,no,S,0", "answer,NumberKit_Level2,?X?=1,7X3,no,S,0",
          "answer,NumberKit_Level2,?X?=1,1X9,no,S,0", "end,NumberKit_Level2,,,,,1", "end,NumberKit_Level2,,,,,0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::vector<std::string> rows = historyAfter(c.script);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front(), "time,kind,game,question,given,right,seconds,points");
        // Rows of one second may come in either order: compared as sets.
        std::vector<std::string> got(rows.begin() + 1, rows.end()), expected = c.rows;
        std::sort(got.begin(), got.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(got, expected);
    }
}

TEST(HistoryRecording, EachLeafOfASkipCountingTaskIsAnAnswer) {
    const std::vector<std::string> all = historyAfter("skip_counting_game");
    std::vector<std::string> rows;  // the answers alone keep the order they were given in
    std::copy_if(all.begin(), all.end(), std::back_inserter(rows), [](const std::string& r) { return r.starts_with("answer,"); });
    const auto first = std::find(rows.begin(), rows.end(), "answer,Game_SkipCounting,12→20 by 2,12,yes,S,5");
    ASSERT_LE(first + 5, rows.end());
    EXPECT_EQ(std::vector<std::string>(first, first + 5),
              (std::vector<std::string>{"answer,Game_SkipCounting,12→20 by 2,12,yes,S,5", "answer,Game_SkipCounting,12→20 by 2,14,yes,S,5",
                                        "answer,Game_SkipCounting,12→20 by 2,16,yes,S,5", "answer,Game_SkipCounting,12→20 by 2,18,yes,S,5",
                                        "answer,Game_SkipCounting,12→20 by 2,20,yes,S,5"}));
    EXPECT_NE(std::find(rows.begin(), rows.end(), "answer,Game_SkipCounting,18→30 by 3,18,yes,S,5"), rows.end());
    EXPECT_NE(std::find_if(all.begin(), all.end(), [](const std::string& r) { return r.starts_with("end,Game_SkipCounting,"); }),
              all.end());
}

// The day's time of a row ("2026-12-23 05:26:40,..."), in seconds.
double timeOfDay(const std::string& row) {
    return std::stod(row.substr(11, 2)) * 3600 + std::stod(row.substr(14, 2)) * 60 + std::stod(row.substr(17, 2));
}

// The seconds a row's answer took.
double secondsOf(const std::string& row) {
    std::smatch m;
    return std::regex_search(row, m, std::regex(",(?:yes|no),([0-9.]+),")) ? std::stod(m[1]) : -1;
}

TEST(HistoryRecording, TimesComeFromTheEnginesClockAndATimeOutRestartsTheCount) {
    const std::vector<std::string> rows = csvAfter("skip_counting_game");
    const auto timeOut = std::find_if(rows.begin(), rows.end(), [](const std::string& r) { return r.find(",answer,Game_SkipCounting,18→30 by 3,,no,") != std::string::npos; });
    ASSERT_NE(timeOut, rows.end());
    ASSERT_NE(timeOut + 1, rows.end());
    const std::string& after = *(timeOut + 1);
    ASSERT_NE(after.find(",answer,Game_SkipCounting,18→30 by 3,77,no,"), std::string::npos) << after;
    // The script plays about half a minute of simulated time before the time-out (a
    // moment of the wall clock), with 8 s and more of it from the leaf before.
    EXPECT_GE(timeOfDay(*timeOut) - timeOfDay(rows[1]), 25) << *timeOut;
    EXPECT_GE(secondsOf(*timeOut), 8) << *timeOut;
    // The miss after the time-out took the time since the time-out, not since the question.
    EXPECT_LE(secondsOf(after), timeOfDay(after) - timeOfDay(*timeOut) + 1) << after;
}

}  // namespace
}  // namespace mm
