// The tray of a shape level: a scroll view that drifts slowly from end to end
// by itself, and scrolls fifty times as fast while an arrow (Tess1ButtonScript)
// is held. The steps are per frame. Nothing moves while the game is paused.
#pragma once

#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

class Tess1ScrollRectScript : public Component {
public:
    MM_COMPONENT(Tess1ScrollRectScript)
    static constexpr float kFast = 0.005f, kSlow = 0.0001f;

    Ref<ScrollRect> sr;
    bool mouseDown = false;
    bool buttonRight = false;
    bool buttonLeft = false;
    bool goingRight = false;  // the drift's direction; true from the first frame

    void start() override;
    void update() override;
    void ButtonRightIsPressed();
    void ButtonLeftIsPressed();
    void ScrollRight();
    void ScrollLeft();
    void ScrollSlowRight();
    void ScrollSlowLeft();

    void fields(FieldVisitor& f) override {
        f("sr", sr);
        f("mouseDown", mouseDown);
        f("buttonRight", buttonRight);
        f("buttonLeft", buttonLeft);
        f("goingRight", goingRight);
    }

private:
    float position() const;
    // Moves the tray by `step`, unless the pointer was let go this frame: then the flags clear.
    void scroll(float step, bool& arrow);
};

// An arrow beside the tray: pressing it scrolls the tray until the pointer is let go anywhere.
class Tess1ButtonScript : public Component {
public:
    MM_COMPONENT(Tess1ButtonScript)
    Ref<Tess1ScrollRectScript> SRScript;
    bool isRightButton = false;

    bool handles(Pointer p) const override { return p == Pointer::Down; }
    void onPointer(Pointer, const PointerData&) override;
    void fields(FieldVisitor& f) override {
        f("SRScript", SRScript);
        f("isRightButton", isRightButton);
    }
};

}  // namespace mm
