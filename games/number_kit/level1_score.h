// Level one's score keeper: points, the life bar, and the aim swing quickening
// every third point.
#pragma once

#include <memory>

#include "games/common/life_bar_score.h"
#include "platform/animation.h"

namespace mm {

class ScoreManagerLvl2 : public common::LifeBarScore {
public:
    MM_COMPONENT(ScoreManagerLvl2)
    static inline Ref<ScoreManagerLvl2> sm;      // the live score keeper
    std::shared_ptr<AnimationClip> ShooterAnim;  // the aim clip every character shares

    void start() override;
    void UpdateScore();
    void ReduceLife();  // the third wrong landing ends the game
    void fields(FieldVisitor& f) override;
};

}  // namespace mm
