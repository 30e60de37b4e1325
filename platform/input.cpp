#include "platform/input.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace mm {

namespace {
constexpr float kDragThreshold = 10;  // reference pixels before a press becomes a drag

// UI elements that take pointer events.
bool takesPointer(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (auto* g = p->get<CanvasGroup>(); g && !g->blocksRaycasts) return false;
    if (auto* img = o.get<Image>(); img && img->enabled && img->raycastTarget) return true;
    if (auto* raw = o.get<RawImage>(); raw && raw->enabled && raw->raycastTarget) return true;
    return false;
}

// The topmost element under the point: later in depth-first order is on top.
// `skip` and its subtree are passed over; a scroll view's content is hit only inside it.
// Elements on top are passed over too, except the one the search starts at (`lifted`).
void collectTopmost(Object& o, Vec2 screen, const Object* skip, Object*& hit, const Object* lifted = nullptr) {
    if (!o.activeSelf() || o.destroyed() || &o == skip || (!lifted && ui::onTop(o))) return;
    bool inside = ui::screenRect(o).contains(screen);
    if (inside && takesPointer(o)) hit = &o;
    if (auto* view = o.get<ScrollRect>(); view && view->enabled && !inside) return;
    for (auto& child : o.children()) collectTopmost(*child, screen, skip, hit, lifted);
}

// The elements on top below o, in tree order (one inside another counts with it).
void collectOnTop(Object& o, std::vector<Object*>& out) {
    if (!o.activeSelf() || o.destroyed()) return;
    if (ui::onTop(o)) {
        out.push_back(&o);
        return;
    }
    for (auto& child : o.children()) collectOnTop(*child, out);
}

Object* raycastUI(Vec2 screen, const Object* skip = nullptr) {
    // The elements on top are hit before every canvas; the topmost is hit first.
    auto canvases = canvasesBottomToTop();
    std::vector<Object*> onTop;
    for (Canvas* c : canvases) collectOnTop(c->object(), onTop);
    for (auto it = onTop.rbegin(); it != onTop.rend(); ++it) {
        Object* hit = nullptr;
        collectTopmost(**it, screen, skip, hit, *it);
        if (hit) return hit;
    }
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Object* hit = nullptr;
        collectTopmost((*it)->object(), screen, skip, hit);
        if (hit) return hit;
    }
    return nullptr;
}

// A collider off the canvases takes touches over its shape; on a canvas, over its element's rect.
bool colliderHit(const Object& o, const Collider2D& col, Vec2 screen, Vec2 world) {
    if (!ui::onCanvas(o)) return col.contains(world);
    Rect clip;
    if (ui::clipRect(o, clip) && !clip.contains(screen)) return false;
    return ui::screenRect(o).contains(screen);
}

Object* raycastWorld(Vec2 screen) {
    Vec2 world = camera::screenToWorld(screen);
    Object* best = nullptr;
    int bestOrder = 0;
    std::vector<Object*> stack;
    for (Object* root : Engine::current().liveRoots()) stack.push_back(root);
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (!o->activeSelf() || o->destroyed()) continue;
        if (auto* col = o->get<Collider2D>(); col && col->enabled && colliderHit(*o, *col, screen, world)) {
            auto* sr = o->get<SpriteRenderer>();
            int order = sr ? sr->sortingOrder : 0;
            if (!best || order > bestOrder || (order == bestOrder && o->serial() > best->serial())) {
                best = o;
                bestOrder = order;
            }
        }
        for (auto& child : o->children()) stack.push_back(child.get());
    }
    return best;
}

// The element itself or its nearest ancestor with a component that handles the event.
Object* handlerFor(Object* o, Component::Pointer event) {
    for (; o; o = o->parent())
        for (auto& c : o->components())
            if (c->enabled && c->handles(event)) return o;
    return nullptr;
}

void send(Object* o, Component::Pointer event, const PointerData& data) {
    if (!o || o->destroyed()) return;
    auto components = o->components();
    for (auto& c : components)
        if (c->enabled && c->handles(event) && !o->destroyed()) c->onPointer(event, data);
}

// Calls one of the world-object pointer handlers on every component of the object.
void sendTouch(Object* o, void (Component::*handler)()) {
    if (!o || o->destroyed()) return;
    auto components = o->components();
    for (auto& c : components)
        if (c->enabled && !o->destroyed()) ((*c).*handler)();
}
}  // namespace

std::vector<Canvas*> canvasesBottomToTop() {
    // The world's canvases, then the overlays; higher orders and, among equal
    // orders, later canvases on top.
    auto canvases = ui::canvases();
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
        bool overA = a->renderMode == RenderMode::Overlay, overB = b->renderMode == RenderMode::Overlay;
        if (overA != overB) return overB;
        return a->sortingOrder < b->sortingOrder;
    });
    return canvases;
}

Object* clickTargetAt(Vec2 screen) { return handlerFor(raycastUI(screen), Component::Pointer::Click); }

void InputState::sceneLoaded(double realNow) {
    focused_ = nullptr;
    arrowsRead_ = false;
    guardEnd_ = realNow + kNewScreenGuard;
    if (pointer_.held) dropping_ = true;
    pointer_.held = false;
    gesture_ = {};
}

bool InputState::takesPressAt(double realNow) const { return realNow + kTimeEpsilon >= guardEnd_; }

void InputState::deliver(const InputBatch& batch, const Clock& clock) {
    const long frame = clock.frame;
    std::vector<PointerEvent> events = batch.pointer;
    // A touch takes over from the keyboard: the ring goes.
    for (const auto& e : events)
        if (e.type == PointerEvent::Type::Down) focused_ = nullptr;
    pressed_.clear();
    for (const auto& k : batch.keys) {
        if (keyboardAccess_ && k.down && focusKey(k.key, events)) continue;
        if (k.down) pressed_.push_back(k.key);
        auto& state = keys_[static_cast<int>(k.key)];
        if (k.down && !state.held) state.downFrame = frame;
        if (!k.down && state.held) state.upFrame = frame;
        state.held = k.down;
    }
    for (const auto& e : events) {
        Vec2 screen{e.position.x, kReferenceHeight - e.position.y};
        PointerData data{screen, screen - pointer_.position, gesture_.downAt, gesture_.dragging ? gesture_.dragTarget : nullptr};
        pointer_.position = screen;
        if (e.type == PointerEvent::Type::Down && !takesPressAt(clock.realNow)) dropping_ = true;
        if (dropping_) {
            if (e.type == PointerEvent::Type::Up || e.type == PointerEvent::Type::Cancel) dropping_ = false;
            continue;
        }
        switch (e.type) {
        case PointerEvent::Type::Down: {
            pointer_.held = true;
            pointer_.downFrame = frame;
            gesture_ = {};
            gesture_.downAt = data.pressPosition = screen;
            if (Object* hit = raycastUI(screen)) {
                Object* target = handlerFor(hit, Component::Pointer::Down);
                if (!target) target = handlerFor(hit, Component::Pointer::Click);
                gesture_.pressTarget = target;
                gesture_.dragTarget = handlerFor(hit, Component::Pointer::Drag);
                selected = target;
                send(handlerFor(hit, Component::Pointer::Down), Component::Pointer::Down, data);
            } else if (Object* touched = raycastWorld(screen)) {
                gesture_.touched = touched;
                sendTouch(touched, &Component::onTouched);
            } else {
                selected = nullptr;
            }
            break;
        }
        case PointerEvent::Type::Move:
            if (!pointer_.held) break;
            if (Object* drag = gesture_.dragTarget.get()) {
                data.dragged = drag;
                if (!gesture_.dragging && (screen - gesture_.downAt).length() >= kDragThreshold) {
                    gesture_.dragging = true;
                    send(handlerFor(drag, Component::Pointer::BeginDrag), Component::Pointer::BeginDrag, data);
                }
                if (gesture_.dragging) send(drag, Component::Pointer::Drag, data);
            }
            break;
        case PointerEvent::Type::Up:
        case PointerEvent::Type::Cancel: letGo(data, e.type == PointerEvent::Type::Up, frame); break;
        }
    }
    if (pointer_.held && pointer_.downFrame != frame) sendTouch(gesture_.touched.get(), &Component::onTouchDrag);
}

void InputState::letGo(const PointerData& data, bool released, long frame) {
    // A cancelled press lets go like a release, but clicks nothing and drops nothing.
    pointer_.held = false;
    pointer_.upFrame = frame;
    Object* press = gesture_.pressTarget.get();
    send(handlerFor(press, Component::Pointer::Up), Component::Pointer::Up, data);
    if (released && press && !gesture_.dragging) {
        Object* under = raycastUI(data.position);
        if (under && handlerFor(under, Component::Pointer::Click) == press) send(press, Component::Pointer::Click, data);
    }
    if (gesture_.dragging) {
        // The drop goes first, to what lies under the dragged element, then the drag ends.
        Object* dragged = gesture_.dragTarget.get();
        Object* under = raycastUI(data.position, dragged);
        Object* receiver = released ? handlerFor(under, Component::Pointer::Drop) : nullptr;
        if (receiver && receiver != dragged) send(receiver, Component::Pointer::Drop, data);
        send(gesture_.dragTarget.get(), Component::Pointer::EndDrag, data);
    }
    sendTouch(gesture_.touched.get(), &Component::onTouchReleased);
    gesture_ = {};
}

void InputState::cancelPress(long frame) {
    if (!pointer_.held) return;
    PointerData data{pointer_.position, {}, gesture_.downAt, gesture_.dragging ? gesture_.dragTarget : nullptr};
    letGo(data, false, frame);
    dropping_ = true;  // the rest of the press, up to its release, reaches nothing
}

namespace input {

namespace {
InputState& state() { return Engine::current().input(); }
const InputState::KeyState& state(Key k) {
    if (k == Key::Left || k == Key::Right) state().arrowsRead();
    return state().key(k);
}
long frame() { return Engine::current().clock().frame; }
}  // namespace

bool keyDown(Key k) { return state(k).downFrame == frame(); }
bool keyUp(Key k) { return state(k).upFrame == frame(); }
bool keyHeld(Key k) { return state(k).held; }
const std::vector<Key>& keysPressed() { return state().keysPressed(); }
float horizontalAxis() { return (keyHeld(Key::Right) ? 1.0f : 0.0f) - (keyHeld(Key::Left) ? 1.0f : 0.0f); }
bool pointerPressed() { return state().pointer().downFrame == frame(); }
bool pointerReleased() { return state().pointer().upFrame == frame(); }
bool pointerHeld() { return state().pointer().held; }
Vec2 pointerPosition() { return state().pointer().position; }
Object* selected() { return state().selected.get(); }
void setSelected(Object* element) { state().selected = element; }
void setKeyboardAccess(bool on) { state().setKeyboardAccess(on); }
bool keyboardAccess() { return state().keyboardAccess(); }
Object* focused() { return state().focused(); }
void cancelPress() { state().cancelPress(frame()); }

}  // namespace input
}  // namespace mm
