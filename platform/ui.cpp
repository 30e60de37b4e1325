#include "platform/ui.h"

#include <algorithm>

namespace mm {

void Button::onPointer(Pointer p, const PointerData&) {
    if (p == Pointer::Down) pressed_ = interactable;
    if (p == Pointer::Up) pressed_ = false;
    if (p != Pointer::Click || !interactable) return;
    auto bindings = onClick;  // a binding may load a scene or rebind
    for (auto& fn : bindings) fn();
}

float Slider::valueAt(Vec2 screen) const {
    Rect r = ui::screenRect(object());
    float t = r.size.x > 0 ? (screen.x - (r.center.x - r.size.x / 2)) / r.size.x : 0;
    return minValue + std::clamp(t, 0.0f, 1.0f) * (maxValue - minValue);
}

void Slider::onPointer(Pointer, const PointerData& data) { value = valueAt(data.position); }

void Slider::update() {
    float span = maxValue - minValue;
    float t = span != 0 ? std::clamp((value - minValue) / span, 0.0f, 1.0f) : 0;
    if (fillImage) {
        fillImage->fillMethod = FillMethod::Horizontal;
        fillImage->fillAmount = t;
    }
    if (handle) handle->localPosition.x = (t - 0.5f) * object().size.x;
}

namespace ui {

Rect screenRect(const Object& element) {
    Vec2 p = element.position();
    Vec2 s = element.lossyScale();
    return {{p.x + kReferenceWidth / 2, p.y + kReferenceHeight / 2}, {element.size.x * s.x, element.size.y * s.y}};
}

bool onCanvas(const Object& object) {
    for (const Object* o = &object; o; o = o->parent())
        if (o->get<Canvas>()) return true;
    return false;
}

}  // namespace ui
}  // namespace mm
