// The skip-counting score and life bar: adds the points of each correct leaf and
// ends the game with the third lost life.
#pragma once

#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

class ScoreManagerfrogGame : public Component {
public:
    MM_COMPONENT(ScoreManagerfrogGame)
    static inline Ref<ScoreManagerfrogGame> sm;  // the scene's one score manager, set when first active

    int wrongCount = 0;  // lives lost so far
    int score = 0;
    int addScore = 0;    // what the next correct leaf earns; the leaf timer keeps it
    float noofLives = 3;  // parts of the life bar
    Ref<Image> lifeBarImage;  // fill = share of lives left
    Ref<Text> Scoretext;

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
