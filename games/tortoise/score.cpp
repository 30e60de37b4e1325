/*
 * Counts right and wrong answers and passes their consequences to the controller: faster tortoises
 * at some scores, game over at the third lost star.
 */
#include "games/tortoise/score.h"

#include <string>

#include "games/tortoise/controller.h"
#include "platform/tween.h"

namespace mm {

namespace {
constexpr int kStars = 3;
constexpr int kLastSpeedUp = 23;  // 20 is the last multiple of 5 that speeds the tortoises up
constexpr float kScoreBeat = 0.5f;
}  // namespace

void ScoreManagerScript::start() { sm = this; }

void ScoreManagerScript::WrongAnswerSelected() {
    wrongCount += 1;
    // Shrinks all stars lost so far, not just the newest; the bounds cover a short list and counts
    // past three.
    for (int i = 0; i < wrongCount && i < kStars && i < static_cast<int>(stars.size()); ++i)
        if (stars[i]) tween::scale(*stars[i], {0, 0}, 1);
    // Tested for equality, so a fourth wrong answer does not end the game again.
    if (wrongCount == kStars)
        if (auto* cs = ControllerScript::cs.get()) cs->GameOver();
}

void ScoreManagerScript::UpdateScore() {
    if (ScoreText) tween::scale(ScoreText->object(), {0, 0}, kScoreBeat);
    // The score itself rises only once the text has shrunk, half a second later.
    invoke(
        "IncreaseScore", [this] { IncreaseScore(); }, kScoreBeat);
}

void ScoreManagerScript::IncreaseScore() {
    score += 1;
    if (score <= kLastSpeedUp && score % 5 == 0)
        if (auto* cs = ControllerScript::cs.get()) cs->IncreaseTurtleSpeed();
    if (ScoreText) {
        tween::scale(ScoreText->object(), {1, 1}, kScoreBeat);
        ScoreText->text = std::to_string(score);
    }
}

}  // namespace mm
