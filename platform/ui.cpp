/*
 * Works out where UI elements sit on the screen and turns pointer events into scroll, button and
 * slider state. An element's rect comes from its world position, accumulated scale and nearest
 * canvas; a World canvas adds the camera's projection. Scroll clipping and slider values are built
 * on that same rect. Pointer handlers only change fields or run bindings, and the slider's picture
 * follows later in update().
 */
#include "platform/ui.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"

namespace mm {

// ---- canvases ----

Camera* Canvas::camera() const { return worldCamera ? worldCamera.get() : Camera::main(); }

// World scale is in world units, so pixels per unit completes the conversion: scale 0.01 at 100
// pixels per unit gives 1 pixel per layout unit. With no camera, the reference height is taken to
// span ten world units.
float Canvas::scaleFactor() const {
    Vec2 s = object().lossyScale();
    if (renderMode != RenderMode::World) return s.y;
    Camera* cam = camera();
    return s.y * (cam ? cam->pixelsPerUnit() : kReferenceHeight / 10);
}

void Canvas::setRenderMode(RenderMode mode) {
    bool toWorld = mode == RenderMode::World && renderMode != RenderMode::World;
    bool fromWorld = mode != RenderMode::World && renderMode == RenderMode::World;
    Object& o = object();
    if (toWorld) {
        // The screen's centre is the camera's eye, and a reference pixel is 1/ppu world units.
        screenPosition_ = o.position();
        // Both values must be saved before they are overwritten below, since the way back restores
        // them and drops any movement made in the world.
        screenScale_ = o.localScale;
        Camera* cam = camera();
        Vec2 eye = cam ? cam->object().position() : Vec2{};
        float ppu = cam ? cam->pixelsPerUnit() : kReferenceHeight / 10;
        // With the eye at x 2 and 100 pixels per unit, a canvas at x 300 lands at 2 + 3 = 5.
        o.setPosition(eye + screenPosition_ * (1 / ppu));
        o.localScale = screenScale_ * (1 / ppu);
    } else if (fromWorld) {
        o.setPosition(screenPosition_);
        o.localScale = screenScale_;
    }
    renderMode = mode;
}

// ---- scroll views ----

namespace {
float along(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float& along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Half the distance the content's centre can travel along an axis (0 when it fits).
float halfRange(const Object& viewport, const Object& content, int axis) {
    // The absolute value lets mirrored content measure the same. A 1000 wide content in a 600 wide
    // viewport can move 200 either way.
    float c = along(content.size, axis) * std::fabs(along(content.localScale, axis));
    return std::max(0.0f, (c - along(viewport.size, axis)) / 2);
}
}  // namespace

float ScrollRect::normalized(int axis) const {
    Object* c = content.get();
    float r = c ? halfRange(object(), *c, axis) : 0;
    // With no travel the position says nothing, and dividing by r would fail, so the remembered
    // request is returned.
    if (r <= 0) return stored_[axis];
    // The left (bottom) end shows when the content's centre sits at +r (x) or +r (y):
    // moving the content towards -r reveals its right (top) end.
    return std::clamp((1 - along(c->localPosition, axis) / r) / 2, 0.0f, 1.0f);
}

void ScrollRect::setNormalized(int axis, float position) {
    float t = std::clamp(position, 0.0f, 1.0f);
    stored_[axis] = t;
    // Inverse of normalized(): with a half range of 200, 0.75 puts the centre at -100, and content
    // that fits is centred at 0.
    if (Object* c = content.get()) along(c->localPosition, axis) = halfRange(object(), *c, axis) * (1 - 2 * t);
}

float ScrollRect::horizontalNormalizedPosition() const { return normalized(0); }
void ScrollRect::setHorizontalNormalizedPosition(float p) { setNormalized(0, p); }
float ScrollRect::verticalNormalizedPosition() const { return normalized(1); }
void ScrollRect::setVerticalNormalizedPosition(float p) { setNormalized(1, p); }

void ScrollRect::onPointer(Pointer p, const PointerData& data) {
    Object* c = content.get();
    if (p != Pointer::Drag || !c) return;
    Vec2 scale = object().lossyScale();
    for (int axis = 0; axis < 2; ++axis) {
        // A zero scale would divide by zero below, so that axis is left alone.
        if (!(axis == 0 ? horizontal : vertical) || along(scale, axis) == 0) continue;
        float r = halfRange(object(), *c, axis);
        float& at = along(c->localPosition, axis);
        // halfRange() is never negative, which keeps the clamp bounds in order; at 0 the content
        // is pinned to the centre.
        at = std::clamp(at + along(data.delta, axis) / along(scale, axis), -r, r);
        if (r > 0) stored_[axis] = normalized(axis);
    }
}

// ---- controls ----

void Button::onPointer(Pointer p, const PointerData&) {
    if (p == Pointer::Down) pressed_ = interactable;
    // Cleared whatever interactable says, so a button disabled while held does not stay pressed.
    if (p == Pointer::Up) pressed_ = false;
    if (p != Pointer::Click || !interactable) return;
    auto bindings = onClick;  // a binding may load a scene or rebind
    for (auto& fn : bindings) fn();
}

float Slider::valueAt(Vec2 screen) const {
    Rect r = ui::screenRect(object());
    // A rect from 400 to 600 hit at 450 gives 0.25, which is 2 on a 0 to 8 slider. A rect without
    // positive width gives minValue.
    float t = r.size.x > 0 ? (screen.x - (r.center.x - r.size.x / 2)) / r.size.x : 0;
    return minValue + std::clamp(t, 0.0f, 1.0f) * (maxValue - minValue);
}

void Slider::onPointer(Pointer, const PointerData& data) { value = valueAt(data.position); }

void Slider::update() {
    float span = maxValue - minValue;
    // The fraction is clamped here but value itself is not, so code may set it out of range and
    // only the display is limited.
    float t = span != 0 ? std::clamp((value - minValue) / span, 0.0f, 1.0f) : 0;
    if (fillImage) {
        fillImage->fillMethod = FillMethod::Horizontal;
        fillImage->fillAmount = t;
    }
    // Measured from the slider's centre: at 0.25 on a width of 400 the handle sits at -100.
    if (handle) handle->localPosition.x = (t - 0.5f) * object().size.x;
}

namespace ui {

namespace {
// An inactive or destroyed object hides its whole subtree. An enabled canvas ends the descent,
// while a disabled one is passed through and canvases below it can still be found.
void collectCanvases(Object& o, std::vector<Canvas*>& out) {
    if (!o.activeSelf() || o.destroyed()) return;
    if (auto* c = o.get<Canvas>(); c && c->enabled) {
        out.push_back(c);
        return;
    }
    for (auto& child : o.children()) collectCanvases(*child, out);
}
}  // namespace

std::vector<Canvas*> canvases() {
    std::vector<Canvas*> out;
    for (Object* root : Engine::current().liveRoots()) collectCanvases(*root, out);
    return out;
}

// Unlike canvases(), this also accepts a disabled canvas.
Canvas* canvasOf(const Object& object) {
    for (const Object* o = &object; o; o = o->parent())
        if (auto* c = o->get<Canvas>()) return c;
    return nullptr;
}

Rect screenRect(const Object& element) {
    Vec2 p = element.position();
    Vec2 s = element.lossyScale();
    Vec2 size{element.size.x * s.x, element.size.y * s.y};
    Canvas* canvas = canvasOf(element);
    if (canvas && canvas->renderMode == RenderMode::World) {
        Camera* cam = canvas->camera();
        float ppu = cam ? cam->pixelsPerUnit() : kReferenceHeight / 10;
        return {cam ? cam->worldToScreen(p) : camera::worldToScreen(p), size * ppu};
    }
    // Moves the origin from the screen's centre to its bottom-left corner.
    return {{p.x + kReferenceWidth / 2, p.y + kReferenceHeight / 2}, size};
}

bool onCanvas(const Object& object) { return canvasOf(object) != nullptr; }

Rect intersect(const Rect& a, const Rect& b) {
    float left = std::max(a.center.x - a.size.x / 2, b.center.x - b.size.x / 2);
    float right = std::min(a.center.x + a.size.x / 2, b.center.x + b.size.x / 2);
    float bottom = std::max(a.center.y - a.size.y / 2, b.center.y - b.size.y / 2);
    float top = std::min(a.center.y + a.size.y / 2, b.center.y + b.size.y / 2);
    // Rects that merely touch pass this test and give a zero-width or zero-height overlap at the
    // shared edge.
    if (right < left || top < bottom) return {a.center, {0, 0}};
    return {{(left + right) / 2, (bottom + top) / 2}, {right - left, top - bottom}};
}

bool onTop(const Object& object) {
    auto* group = object.get<CanvasGroup>();
    return group && group->onTop;
}

bool clipRect(const Object& element, Rect& clip) {
    bool clipped = false;
    // The walk starts at the parent, so a scroll view does not clip itself. The test is on the
    // object just left: a lifted scroll view still clips its children, but nothing above it does.
    for (const Object *below = &element, *o = element.parent(); o && !onTop(*below); below = o, o = o->parent()) {
        auto* view = o->get<ScrollRect>();
        if (!view || !view->enabled) continue;
        Rect r = screenRect(*o);
        // A mirrored viewport has a negative size, which would swap the edges in intersect().
        r.size = {std::fabs(r.size.x), std::fabs(r.size.y)};
        clip = clipped ? intersect(clip, r) : r;
        clipped = true;
    }
    return clipped;
}

}  // namespace ui
}  // namespace mm
