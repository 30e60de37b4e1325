// The length game's instructions ("Length2_HowToPlay"), which run themselves:
// after a second the object glides onto the strip, a hand presses the right
// answer at 3 s, "Correct" shows at 4 s, and at 5 s the question opens.
#pragma once

#include "games/common/pointing_hand.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

class Length2_PlayController : public Component {
public:
    MM_COMPONENT(Length2_PlayController)
    int count = 0;           // steps taken
    Ref<Object> obj;         // the object that glides onto the strip
    bool objMove = false;    // the glide has started
    Ref<PointingHand> hand;  // presses the right answer once the object lies on the strip
    Ref<Object> answer;      // the right answer's button
    Ref<Object> OptionPanel;
    Ref<Text> Result;

    static constexpr Vec2 kGlideEnd{-6.34f, -2.57f};
    static constexpr float kGlideSpeed = 7;  // world units a second

    void start() override;
    void update() override;  // the glide
    void Instruction();      // one step, every second from the start
    void SkipButton();

    void fields(FieldVisitor& f) override {
        f("count", count);
        f("obj", obj);
        f("objMove", objMove);
        f("hand", hand);
        f("answer", answer);
        f("OptionPanel", OptionPanel);
        f("Result", Result);
    }

private:
    void answered();
};

}  // namespace mm
