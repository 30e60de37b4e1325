#include "games/common/life_bar_score.h"

#include <string>

#include "games/common/lives.h"

namespace mm::common {

namespace {
constexpr int kLives = 3;  // the third loss ends the game, whatever the bar's number of parts
}  // namespace

void LifeBarScore::addPoints(int points) {
    score += points;
    if (Scoretext) Scoretext->text = std::to_string(score);
}

void LifeBarScore::loseLife(float seconds, const std::function<void()>& onGameOver) {
    ++wrongCount;
    if (wrongCount > kLives) return;
    if (lifeBarImage) loseLifeOnBar(*lifeBarImage, noofLives, seconds);
    if (wrongCount == kLives) onGameOver();
}

}  // namespace mm::common
