// The skip-counting score and life bar: adds the points of each correct leaf and
// ends the game with the third lost life.
#pragma once

#include "games/common/life_bar_score.h"

namespace mm {

class ScoreManagerfrogGame : public common::LifeBarScore {
public:
    MM_COMPONENT(ScoreManagerfrogGame)
    static inline Ref<ScoreManagerfrogGame> sm;  // the scene's one score manager, set when first active

    int addScore = 0;  // what the next correct leaf earns; the leaf timer keeps it

    void start() override { sm = this; }
    void UpdateScore();
    void ReduceLife();

    void fields(FieldVisitor& f) override {
        f("wrongCount", wrongCount);
        f("score", score);
        f("addScore", addScore);
        f("noofLives", noofLives);
        f("lifeBarImage", lifeBarImage);
        f("Scoretext", Scoretext);
    }
};

}  // namespace mm
