// The tortoise game's score and its three stars (lives).
#pragma once

#include <vector>

#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

class ScoreManagerScript : public Component {
public:
    MM_COMPONENT(ScoreManagerScript)
    static inline Ref<ScoreManagerScript> sm;  // the scene's one score manager, set when first active

    int score = 0;                   // right answers so far
    int wrongCount = 0;              // stars lost so far
    int gotAway = 0;                 // of them, to tortoises that reached the far end unnamed
    std::vector<Ref<Object>> stars;  // in the order they are lost
    Ref<Text> ScoreText;

    void start() override;
    void WrongAnswerSelected();
    void UpdateScore();
    void IncreaseScore();

    void fields(FieldVisitor& f) override {
        f("score", score);
        f("wrongCount", wrongCount);
        f("gotAway", gotAway);
        f("stars", stars);
        f("ScoreText", ScoreText);
    }
};

}  // namespace mm
