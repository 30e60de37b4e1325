// A tutorial's pointing hand: it glides to a button and presses it, so a child
// sees which button does what the tutorial shows. It only shows the press; the
// tutorial itself does what the press stands for, at the same moment.
#pragma once

#include "platform/object.h"

namespace mm {

class PointingHand : public Component {
public:
    MM_COMPONENT(PointingHand)
    Vec2 tip;  // from the hand's centre to its fingertip, the point it presses with

    void awake() override;  // hidden until it first points
    // Shows the hand, glides its fingertip onto the button's centre in `seconds`
    // and presses there on arrival: the hand and the button dip for a moment.
    void pressAt(Object& button, float seconds);

    void fields(FieldVisitor& f) override { f("tip", tip); }

    static constexpr float kPress = 0.12f;  // seconds of the dip, down and up again each

private:
    void press(const Ref<Object>& button);
};

}  // namespace mm
