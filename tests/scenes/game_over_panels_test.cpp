// A game-over panel shows this game's score first and the best score under it.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/harness.h"

namespace mm {
namespace {

TEST(GameOverPanels, ShowThisGamesScoreAboveTheBest) {
    struct Case {
        const char* lose;  // script lines that end a game
        const char* score;
        const char* best;
    };
    const Case cases[] = {
        {"rand 345\nload PlaceValue_Game\nrun 2.2\ntap Submit\nrun 2.2\ntap Submit\nrun 2.2\ntap Submit\nrun 2.1\n"
         "expect active gameoverscreen == true\n",
         "GameOverScore", "HighScore"},
        {"set Length2_lives 1\nrand 0 4 6 1\nload Length2_Game\ntap Button2\nrun 1.6\n"
         "expect active GameOverPanel == true\n",
         "GO_Score", "GO_Highscore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        test::App app;
        app.script(c.lose);
        Object* score = find(c.score);
        Object* best = find(c.best);
        ASSERT_TRUE(score && best);
        EXPECT_GT(score->position().y, best->position().y);
    }
}

}  // namespace
}  // namespace mm
