// The place value tutorial ("PlaceValue_HowToPlay"), which plays itself: the
// bear walks in and greets, three panels show ones, tens and hundreds, 111 is
// built one drop of each kind until the pot is full, then the question opens.
// A pointing hand presses the button of each drop and Submit as they happen.
#pragma once

#include "games/common/pointing_hand.h"
#include "platform/animation.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

class PlayController : public Component {
public:
    MM_COMPONENT(PlayController)
    Ref<Animator> animator1;             // the bear: "bearmove" is true while it walks in
    Ref<Object> Panel1, Panel2, Panel3;  // ones, tens, hundreds
    Ref<Text> Scoretxt1, Scoretxt2, Scoretxt3;
    Ref<Text> txt;  // the tutorial's message line
    Ref<Text> Total;
    Ref<Object> Honey, Honey1, Honey2;  // the question's drop templates
    Ref<Object> PotEmpty, PotFull;
    int Timer = 0;                             // step counter of the script
    Ref<PointingHand> hand;                    // presses each place's button as its drop falls, then Submit
    Ref<Object> once, tens, hundreds, Submit;  // the buttons it presses

    void awake() override;
    void start() override;
    void stopanim();
    void Instruction();  // one step of the script
    void SkipBut();
    void fields(FieldVisitor& f) override;
};

}  // namespace mm
