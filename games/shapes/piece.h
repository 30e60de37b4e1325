// A piece of a shape picture: dragged out of the tray, it locks on a shadow
// with its own picture (Tess1ItemSlot) and goes back to its home in the tray
// in every other case.
#pragma once

#include "platform/camera.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

class Tess1DragDrop : public Component {
public:
    MM_COMPONENT(Tess1DragDrop)
    static constexpr float kTrayLine = -125;  // below this anchored y a release goes home at once

    Ref<Canvas> canvas;  // turns pointer movement into layout units
    Vec2 startPos;       // home: the anchored position in the tray at creation
    Ref<CanvasGroup> canvasGroup;
    Ref<Object> onShadow;  // the frame of the slots
    Ref<Object> onPanel;   // the tray's content
    Ref<Camera> cam;
    Vec2 CurrentPos;  // viewport point (0..1) at the end of the last drag

    void awake() override;
    bool handles(Pointer p) const override {
        return p == Pointer::Down || p == Pointer::BeginDrag || p == Pointer::Drag || p == Pointer::EndDrag;
    }
    void onPointer(Pointer p, const PointerData& data) override;
    Sequence moveBack();
    // Back in the tray at its home, free to be picked up again.
    void goHome();

    void fields(FieldVisitor& f) override {
        f("canvas", canvas);
        f("startPos", startPos);
        f("canvasGroup", canvasGroup);
        f("onShadow", onShadow);
        f("onPanel", onPanel);
        f("cam", cam);
        f("CurrentPos", CurrentPos);
    }

private:
    void endDrag(const PointerData& data);
    Vec2 viewportPoint() const;
};

}  // namespace mm
