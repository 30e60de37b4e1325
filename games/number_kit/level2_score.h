// Level two's score keeper: the points, the life bar, and comets and ship sped up
// every fifth point.
#pragma once

#include "games/common/life_bar_score.h"

namespace mm {

class ScoreManagerLvl3 : public common::LifeBarScore {
public:
    MM_COMPONENT(ScoreManagerLvl3)
    static inline Ref<ScoreManagerLvl3> sm;  // the live score keeper

    void start() override { sm = this; }
    void UpdateScore();  // every fifth point up to 20 speeds comets and turning up
    void ReduceLife();   // the third wrong hit ends the game
};

}  // namespace mm
