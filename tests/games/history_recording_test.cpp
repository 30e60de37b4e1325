// Every game keeps its answers in the child's history through the kit: each
// game's walk through its real scene (tests/scripts), then the history it left,
// without the times (the wall clock's) and seconds taken.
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

std::vector<std::string> historyAfter(const std::string& script) {
    std::ifstream file(kScripts / (script + ".txt"));
    std::ostringstream text;
    text << file.rdbuf();
    test::App app;
    app.script(text.str());
    std::istringstream out(app.script("history\n"));
    std::vector<std::string> rows;
    std::getline(out, rows.emplace_back());  // the header as it is
    for (std::string line; std::getline(out, line);)
        rows.push_back(std::regex_replace(line.substr(line.find(',') + 1), std::regex(",(yes|no),[0-9.]+,"), ",$1,S,"));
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
        // Rows of one wall-clock second may come in either order: compared as sets.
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

}  // namespace
}  // namespace mm
