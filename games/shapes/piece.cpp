#include "games/shapes/piece.h"

#include "games/shapes/tags.h"

namespace mm {

namespace tags = shapes::tags;

void Tess1DragDrop::awake() {
    onShadow = findWithTag(tags::onShadow);
    onPanel = findWithTag(tags::onPanel);
    canvasGroup = object().get<CanvasGroup>();
    startPos = object().localPosition;
    cam = Camera::main();
}

void Tess1DragDrop::onPointer(Pointer p, const PointerData& data) {
    switch (p) {
    case Pointer::BeginDrag:
        if (canvasGroup) {
            canvasGroup->alpha = 0.6f;
            canvasGroup->blocksRaycasts = false;  // so the slot under the pointer gets the drop
            canvasGroup->onTop = true;            // held above everything, not clipped by the tray
        }
        object().tag = tags::Untagged;
        break;
    case Pointer::Drag: {
        float scale = canvas ? canvas->scaleFactor() : 1;
        if (scale != 0) object().localPosition = object().localPosition + data.delta * (1 / scale);
        break;
    }
    case Pointer::EndDrag: endDrag(data); break;
    default: break;
    }
}

// Runs after any drop: a locked piece already sits on its slot here.
void Tess1DragDrop::endDrag(const PointerData& data) {
    if (data.dragged && data.dragged->tag == tags::Panel) return;
    CurrentPos = viewportPoint();
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        canvasGroup->blocksRaycasts = true;
        canvasGroup->onTop = false;
    }
    Object& self = object();
    if (self.localPosition.y < kTrayLine) {
        if (onPanel) self.setParent(onPanel.get());
        self.localPosition = startPos;
    }
    if (self.localPosition.y > kTrayLine) startSequence(moveBack());
    if (CurrentPos.x > 0.9f || CurrentPos.x < 0.1f || CurrentPos.y > 1) {
        if (onPanel) self.setParent(onPanel.get());
        self.localPosition = startPos;
    }
}

Sequence Tess1DragDrop::moveBack() {
    co_await wait(0.01);
    if (object().tag != tags::atPlace) goHome();
}

void Tess1DragDrop::goHome() {
    Object& self = object();
    if (onPanel) self.setParent(onPanel.get());
    self.localPosition = startPos;
    self.tag = tags::Untagged;
    if (auto* image = self.get<Image>()) image->raycastTarget = true;
}

// Where the piece is in the camera's view, from 0 to 1 across and up.
Vec2 Tess1DragDrop::viewportPoint() const {
    Vec2 screen = ui::screenRect(object()).center;
    if (Camera* c = cam.get()) return c->worldToViewport(c->screenToWorld(screen));
    return {screen.x / kReferenceWidth, screen.y / kReferenceHeight};
}

}  // namespace mm
