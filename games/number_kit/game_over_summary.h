// What a level's game-over panel says when it opens: the score, and in words
// and a picture why the game ended.
#pragma once

#include <string>

#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

class GameOverSummary : public Component {
public:
    MM_COMPONENT(GameOverSummary)
    Ref<Text> scoreText;
    Ref<Text> reasonText;
    Ref<Image> reasonPicture;
    std::string wrongPicture;  // three wrong answers
    std::string cometPicture;  // a comet reached the rocket

    void onEnable() override;
    void fields(FieldVisitor& f) override {
        f("scoreText", scoreText);
        f("reasonText", reasonText);
        f("reasonPicture", reasonPicture);
        f("wrongPicture", wrongPicture);
        f("cometPicture", cometPicture);
    }
};

}  // namespace mm
