#include "platform/input.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace mm {

namespace {
constexpr float kDragThreshold = 10;  // reference pixels before a press becomes a drag

// UI elements that take pointer events, topmost first.
bool hitsElement(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (auto* g = p->get<CanvasGroup>(); g && !g->blocksRaycasts) return false;
    if (auto* img = o.get<Image>(); img && img->enabled && img->raycastTarget) return true;
    if (auto* raw = o.get<RawImage>(); raw && raw->enabled && raw->raycastTarget) return true;
    return false;
}

void collectTopmost(Object& o, Vec2 screen, Object*& hit) {
    if (!o.activeSelf() || o.destroyed()) return;
    if (hitsElement(o) && ui::screenRect(o).contains(screen)) hit = &o;  // later in depth-first order is on top
    for (auto& child : o.children()) collectTopmost(*child, screen, hit);
}

Object* raycastUI(Vec2 screen) {
    std::vector<Canvas*> canvases;
    for (Object* root : Engine::current().liveRoots())
        if (root->activeSelf() && !root->destroyed())
            if (auto* c = root->get<Canvas>()) canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    // Among equal orders the later canvas draws on top, so it is hit first.
    for (std::size_t i = 0; i < canvases.size();) {
        std::size_t j = i;
        while (j < canvases.size() && canvases[j]->sortingOrder == canvases[i]->sortingOrder) ++j;
        for (std::size_t k = j; k-- > i;) {
            Object* hit = nullptr;
            collectTopmost(canvases[k]->object(), screen, hit);
            if (hit) return hit;
        }
        i = j;
    }
    return nullptr;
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
        if (auto* col = o->get<Collider2D>(); col && col->enabled && col->contains(world)) {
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
        if (c->enabled && c->handles(event)) c->onPointer(event, data);
}
}  // namespace

void Engine::deliverInput(const InputBatch& batch) {
    for (const auto& k : batch.keys) {
        auto& state = keys[static_cast<int>(k.key)];
        if (k.down && !state.held) state.downFrame = clock.frame;
        if (!k.down && state.held) state.upFrame = clock.frame;
        state.held = k.down;
    }
    for (const auto& e : batch.pointer) {
        Vec2 screen{e.position.x, kReferenceHeight - e.position.y};
        PointerData data{screen, screen - pointer.position};
        pointer.position = screen;
        switch (e.type) {
        case PointerEvent::Type::Down: {
            pointer.held = true;
            pointer.downFrame = clock.frame;
            events_ = {};
            events_.downAt = screen;
            if (Object* hit = raycastUI(screen)) {
                Object* target = handlerFor(hit, Component::Pointer::Down);
                if (!target) target = handlerFor(hit, Component::Pointer::Click);
                events_.pressTarget = target;
                events_.dragTarget = handlerFor(hit, Component::Pointer::Drag);
                selected = target;
                send(handlerFor(hit, Component::Pointer::Down), Component::Pointer::Down, data);
            } else if (Object* touched = raycastWorld(screen)) {
                events_.touched = touched;
                auto components = touched->components();
                for (auto& c : components)
                    if (c->enabled && !touched->destroyed()) c->onTouched();
            } else {
                selected = nullptr;
            }
            break;
        }
        case PointerEvent::Type::Move:
            if (!pointer.held) break;
            if (Object* drag = events_.dragTarget.get()) {
                if (!events_.dragging && (screen - events_.downAt).length() >= kDragThreshold) {
                    events_.dragging = true;
                    send(handlerFor(drag, Component::Pointer::BeginDrag), Component::Pointer::BeginDrag, data);
                }
                if (events_.dragging) send(drag, Component::Pointer::Drag, data);
            }
            break;
        case PointerEvent::Type::Up: {
            pointer.held = false;
            pointer.upFrame = clock.frame;
            Object* press = events_.pressTarget.get();
            send(handlerFor(press, Component::Pointer::Up), Component::Pointer::Up, data);
            Object* under = raycastUI(screen);
            if (press && !events_.dragging && under && handlerFor(under, Component::Pointer::Click) == press)
                send(press, Component::Pointer::Click, data);
            if (events_.dragging) {
                send(events_.dragTarget.get(), Component::Pointer::EndDrag, data);
                if (under) send(handlerFor(under, Component::Pointer::Drop), Component::Pointer::Drop, data);
            }
            events_ = {};
            break;
        }
        }
    }
}

namespace input {

namespace {
const Engine::KeyState& state(Key k) { return Engine::current().keys[static_cast<int>(k)]; }
long frame() { return Engine::current().clock.frame; }
}  // namespace

bool keyDown(Key k) { return state(k).downFrame == frame(); }
bool keyUp(Key k) { return state(k).upFrame == frame(); }
bool keyHeld(Key k) { return state(k).held; }
float horizontalAxis() { return (keyHeld(Key::Right) ? 1.0f : 0.0f) - (keyHeld(Key::Left) ? 1.0f : 0.0f); }
bool pointerPressed() { return Engine::current().pointer.downFrame == frame(); }
bool pointerReleased() { return Engine::current().pointer.upFrame == frame(); }
bool pointerHeld() { return Engine::current().pointer.held; }
Vec2 pointerPosition() { return Engine::current().pointer.position; }
Object* selected() { return Engine::current().selected.get(); }
void setSelected(Object* element) { Engine::current().selected = element; }

}  // namespace input
}  // namespace mm
