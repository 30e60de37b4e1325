// Keyboard and switch access: the focus order over the buttons a tap could
// press now, the keys that move and press the focus, and the ring round it.
#include <algorithm>
#include <cmath>

#include "platform/detail/input_state.h"
#include "platform/ui.h"

namespace mm {

namespace {
constexpr float kRingGap = 6;      // reference pixels between the button and the ring
constexpr float kRingWidth = 12;   // the white ring
constexpr float kRingOutline = 4;  // the dark edge on each side of it, seen on a white background
constexpr Color kRingColor = rgb(0xFFFFFF);
constexpr Color kRingEdgeColor = rgb(0x1B1B2A);

struct Candidate {
    Object* button;
    Rect rect;   // screen, y up
    long layer;  // the draw position of what it lies on: higher is on top
};

float top(const Rect& r) { return r.center.y + std::fabs(r.size.y) / 2; }
float bottom(const Rect& r) { return r.center.y - std::fabs(r.size.y) / 2; }

// Shown, with some of its colour left after the groups above it fade it.
bool visible(const Object& o) {
    float alpha = 1;
    for (const Object* p = &o; p; p = p->parent())
        if (auto* g = p->get<CanvasGroup>()) alpha *= g->alpha;
    return alpha > 0.01f;
}

// A button a tap at its centre would press now, on the screen.
bool pressable(Object& o) {
    auto* button = o.get<Button>();
    if (!button || !button->enabled || !button->interactable || !o.activeInHierarchy() || o.destroyed()) return false;
    Rect r = ui::screenRect(o);
    if (r.center.x < 0 || r.center.x > kReferenceWidth || r.center.y < 0 || r.center.y > kReferenceHeight) return false;
    return visible(o) && clickTargetAt(r.center) == &o;
}

// Walks the UI in drawing order, numbering every element; a button's layer is
// the number of the nearest element above it in the tree with a backdrop of its
// own (an Image, as a panel's veil or board), or of its canvas or lifted root.
struct Walk {
    std::vector<Candidate> found;
    std::vector<Object*> lifted;
    long next = 0;

    void visit(Object& o, long backdrop, bool root) {
        if (!o.activeSelf() || o.destroyed()) return;
        if (!root && ui::onTop(o)) {
            lifted.push_back(&o);
            return;
        }
        long at = next++;
        if (pressable(o)) found.push_back({&o, ui::screenRect(o), backdrop});
        auto* image = o.get<Image>();
        long below = root || (image && image->enabled) ? at : backdrop;
        for (auto& child : o.children()) visit(*child, below, false);
    }
};

// Reading order within a layer: rows from the top (a row takes the buttons
// whose centres lie above its first button's bottom edge), each left to right.
void readingOrder(std::vector<Candidate>::iterator first, std::vector<Candidate>::iterator last) {
    std::stable_sort(first, last, [](const Candidate& a, const Candidate& b) { return top(a.rect) > top(b.rect); });
    while (first != last) {
        float rowBottom = bottom(first->rect);
        auto rowEnd = std::find_if(first + 1, last, [&](const Candidate& c) { return c.rect.center.y < rowBottom; });
        std::stable_sort(first, rowEnd, [](const Candidate& a, const Candidate& b) { return a.rect.center.x < b.rect.center.x; });
        first = rowEnd;
    }
}

std::vector<Object*> focusOrder() {
    Walk walk;
    for (Canvas* canvas : canvasesBottomToTop()) walk.visit(canvas->object(), 0, true);
    for (std::size_t i = 0; i < walk.lifted.size(); ++i) walk.visit(*walk.lifted[i], 0, true);
    auto& all = walk.found;
    std::stable_sort(all.begin(), all.end(), [](const Candidate& a, const Candidate& b) { return a.layer > b.layer; });
    for (auto first = all.begin(); first != all.end();) {
        auto last = std::find_if(first, all.end(), [&](const Candidate& c) { return c.layer != first->layer; });
        readingOrder(first, last);
        first = last;
    }
    std::vector<Object*> order;
    order.reserve(all.size());
    for (const auto& c : all) order.push_back(c.button);
    return order;
}

// A frame of the given thickness just inside `outer` (draw-list coordinates).
void addFrame(DrawList& list, Rect outer, float thickness, Color color, long owner) {
    float w = outer.size.x, h = outer.size.y, cx = outer.center.x, cy = outer.center.y;
    const Rect bars[] = {
        {{cx, cy - (h - thickness) / 2}, {w, thickness}},
        {{cx, cy + (h - thickness) / 2}, {w, thickness}},
        {{cx - (w - thickness) / 2, cy}, {thickness, h - 2 * thickness}},
        {{cx + (w - thickness) / 2, cy}, {thickness, h - 2 * thickness}},
    };
    for (const Rect& bar : bars) {
        DrawItem item;
        item.sprite.rect = bar;
        item.sprite.color = color;
        item.owner = owner;
        list.items.push_back(std::move(item));
    }
}
}  // namespace

void InputState::setKeyboardAccess(bool on) {
    keyboardAccess_ = on;
    if (!on) focused_ = nullptr;
}

Object* InputState::focused() const {
    Object* o = focused_.get();
    return keyboardAccess_ && o && pressable(*o) ? o : nullptr;
}

void InputState::moveFocus(int step) {
    auto order = focusOrder();
    const int n = static_cast<int>(order.size());
    // Positions -1 (no focus) to n - 1, round in a ring.
    auto it = std::find(order.begin(), order.end(), focused());
    int at = it == order.end() ? -1 : static_cast<int>(it - order.begin());
    at = (at + 1 + step + (n + 1)) % (n + 1) - 1;
    focused_ = at < 0 ? nullptr : order[at];
}

bool InputState::focusKey(Key key, std::vector<PointerEvent>& taps) {
    switch (key) {
    case Key::Tab:
    case Key::Down: moveFocus(1); return true;
    case Key::Up: moveFocus(-1); return true;
    case Key::Left:
    case Key::Right:
        if (arrowsRead_) return false;
        moveFocus(key == Key::Right ? 1 : -1);
        return true;
    case Key::Enter:
    case Key::Space: {
        Object* button = focused();
        if (!button) return false;  // the screen's own, as a typed number's Enter
        Vec2 c = ui::screenRect(*button).center;
        Vec2 at{c.x, kReferenceHeight - c.y};
        taps.push_back({PointerEvent::Type::Down, at});
        taps.push_back({PointerEvent::Type::Up, at});
        return true;
    }
    default: return false;  // Escape, Backspace and the digits are the screen's
    }
    return false;
}

void InputState::drawFocusRing(DrawList& list) const {
    Object* button = focused();
    if (!button) return;
    Rect r = ui::screenRect(*button);
    Rect around{{r.center.x, kReferenceHeight - r.center.y}, {std::fabs(r.size.x), std::fabs(r.size.y)}};
    float edge = kRingGap - kRingOutline, outer = kRingWidth + 2 * kRingOutline;
    Rect dark{around.center, around.size + Vec2{2 * (edge + outer), 2 * (edge + outer)}};
    Rect white{around.center, around.size + Vec2{2 * (kRingGap + kRingWidth), 2 * (kRingGap + kRingWidth)}};
    addFrame(list, dark, outer, kRingEdgeColor, button->serial());
    addFrame(list, white, kRingWidth, kRingColor, button->serial());
}

}  // namespace mm
