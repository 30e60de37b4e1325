// The measured object of a length question: the child drags it down onto the
// measuring strip, where it snaps into place (turning a quarter turn when it
// must lie the other way), or lets it go elsewhere and it goes back.
#pragma once

#include "platform/object.h"

namespace mm {

class Length2_ObjectMove : public Component {
public:
    MM_COMPONENT(Length2_ObjectMove)
    Vec2 originPos;          // where it goes back to when let go off the strip
    Vec2 endPos;             // where it lies on the strip
    bool rotateObj = false;  // it turns a quarter turn to lie along the strip
    bool Rotated = false;    // it is turned now
    bool selected = false;   // it is held now
    int value = 0;           // its length in the unit of its question: the right answer
    Vec2 grip;               // from the finger to the object's centre while it is held

    // The band of the strip: a release below this world y snaps the object onto it.
    static constexpr float kStripLine = -2.2f;

    // The pointer handlers do nothing while the game is paused or over. The
    // object keeps the place where the finger took it, so a touch that does
    // not move leaves it where it lies.
    void onTouched() override;
    void onTouchDrag() override;
    void onTouchReleased() override;
    // Back to originPos, upright, unless it is held.
    void resetPos();
    // Lies on the strip at endPos, turned if it must be, and takes no more touches.
    void lieStill();

    void fields(FieldVisitor& f) override {
        f("originPos", originPos);
        f("endPos", endPos);
        f("rotateObj", rotateObj);
        f("Rotated", Rotated);
        f("selected", selected);
        f("value", value);
        f("grip", grip);
    }

private:
    void turn(bool lieDown);
};

}  // namespace mm
