// Level two's score keeper: the points, the life bar, and comets and ship sped up
// every fifth point.
#pragma once

#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

class ScoreManagerLvl3 : public Component {
public:
    MM_COMPONENT(ScoreManagerLvl3)
    static inline Ref<ScoreManagerLvl3> sm;  // the live score keeper
    int wrongCount = 0;
    int score = 0;
    float noofLives = 3;
    Ref<Image> lifeBarImage;
    Ref<Text> Scoretext;

    void start() override { sm = this; }
    void UpdateScore();  // every fifth point up to 20 speeds comets and turning up
    void ReduceLife();   // the third wrong hit ends the game
    void fields(FieldVisitor& f) override {
        f("wrongCount", wrongCount);
        f("score", score);
        f("noofLives", noofLives);
        f("lifeBarImage", lifeBarImage);
        f("Scoretext", Scoretext);
    }
};

}  // namespace mm
