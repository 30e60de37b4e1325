// The place value home screen ("PlaceValue_Home"): the first Play ever goes
// through the tutorial; later ones go straight to the question.
#pragma once

#include "platform/object.h"

namespace mm {

class HoneController : public Component {
public:
    MM_COMPONENT(HoneController)
    int PlayedBefore = 0;  // "PlaceValue_PlayedBefore" as read when the screen starts

    void start() override;
    void PlayBut();
    void HowToPlayBut();
    void ExitBut();
    void fields(FieldVisitor& f) override { f("PlayedBefore", PlayedBefore); }
};

}  // namespace mm
