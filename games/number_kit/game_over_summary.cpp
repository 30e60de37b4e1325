/*
 * Fills the game-over panel each time it is enabled, taking the score from whichever level's
 * keeper is live, and speaks the result.
 */
#include "games/number_kit/game_over_summary.h"

#include "games/common/voice.h"
#include "games/number_kit/level1_score.h"
#include "games/number_kit/level2_score.h"

namespace mm {

void GameOverSummary::onEnable() {
    int score = 0;
    bool threeWrong = true;  // level one ends no other way
    if (auto* level1 = ScoreManagerLvl2::sm.get()) {
        score = level1->score;
    } else if (auto* level2 = ScoreManagerLvl3::sm.get()) {
        score = level2->score;
        // Level two can end in two ways: with fewer than three wrong answers, say 2, the comet
        // must be the cause.
        threeWrong = level2->wrongCount >= 3;
    }
    if (scoreText) scoreText->text = "Score: " + std::to_string(score);
    if (reasonText) reasonText->text = threeWrong ? "Three wrong answers" : "A comet reached the rocket";
    if (reasonPicture) reasonPicture->sprite = threeWrong ? wrongPicture : cometPicture;
    common::say(common::gameOver(score));
}

}  // namespace mm
