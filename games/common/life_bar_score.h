// The score keeper of a game with a life bar (skip counting, both levels of the
// number kit): its score, shown in a text, and the bar that each of the first
// three lost lives empties by a part, the third ending the game. Each game's own
// class keeps its name and adds what else its points do.
#pragma once

#include <functional>

#include "platform/object.h"
#include "platform/ui.h"

namespace mm::common {

class LifeBarScore : public Component {
public:
    int wrongCount = 0;  // lives lost so far
    int score = 0;
    float noofLives = 3;      // parts of the life bar
    Ref<Image> lifeBarImage;  // fill = share of lives left; full at the start
    Ref<Text> Scoretext;

    // The fields in the order the game's design gives them.
    void fields(FieldVisitor& f) override {
        f("wrongCount", wrongCount);
        f("score", score);
        f("noofLives", noofLives);
        f("lifeBarImage", lifeBarImage);
        f("Scoretext", Scoretext);
    }

protected:
    // Adds the points and shows the new score.
    void addPoints(int points);
    // One lost life: the first three each take a part off the bar over `seconds`
    // of scaled time, and the third then calls onGameOver; later ones change nothing.
    void loseLife(float seconds, const std::function<void()>& onGameOver);
};

}  // namespace mm::common
