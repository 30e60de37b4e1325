// Level one's score keeper: points, the life bar, and the aim swing quickening
// every third point.
#pragma once

#include <memory>

#include "platform/animation.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

class ScoreManagerLvl2 : public Component {
public:
    MM_COMPONENT(ScoreManagerLvl2)
    static inline Ref<ScoreManagerLvl2> sm;  // the live score keeper
    int wrongCount = 0;
    int score = 0;
    float noofLives = 3;
    Ref<Image> lifeBarImage;  // full at the start
    Ref<Text> Scoretext;
    std::shared_ptr<AnimationClip> ShooterAnim;  // the aim clip every character shares

    void start() override;
    void UpdateScore();
    void ReduceLife();  // the third wrong landing ends the game
    void fields(FieldVisitor& f) override;
};

}  // namespace mm
