/*
 * Works out how much of a target rectangle the items drawn later paint over. coveredFraction
 * reduces an item to the box it paints, clips that box to the target and collects it; unionArea
 * then measures the collected boxes together, so overlapping items count once. Dividing by the
 * target's area gives the fraction.
 */
#include "frontend/headless/coverage.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace mm::headless {

namespace {

struct Box {
    double left, top, right, bottom;  // draw-list pixels, y down
    // Clamping both sides keeps a box with two inverted extents from getting a positive area as
    // the product of two negatives.
    double area() const { return std::max(0.0, right - left) * std::max(0.0, bottom - top); }
};

Box boxOf(const Rect& r) {
    return {r.center.x - r.size.x / 2.0, r.center.y - r.size.y / 2.0, r.center.x + r.size.x / 2.0,
            r.center.y + r.size.y / 2.0};
}

// The part of the screen an item paints, or none.
std::optional<Box> paintedBox(const DrawItem& item) {
    switch (item.kind) {
    case DrawItem::Kind::Text:
        if (item.text.color.a <= 0) return std::nullopt;
        return boxOf(item.text.rect);
    case DrawItem::Kind::Image:
        if (item.image.color.a <= 0) return std::nullopt;
        return boxOf(item.image.rect);
    case DrawItem::Kind::Sprite: break;
    }
    const DrawSprite& s = item.sprite;
    if (s.color.a <= 0 || (s.fill != FillMethod::None && s.fillAmount <= 0)) return std::nullopt;
    Box b = boxOf(s.rect);
    if (s.fill == FillMethod::Horizontal) b.right = b.left + (b.right - b.left) * s.fillAmount;
    // Since y runs down, keeping the bottom edge makes a vertical fill grow upward.
    if (s.fill == FillMethod::Vertical) b.top = b.bottom - (b.bottom - b.top) * s.fillAmount;
    return b;
}

// Area of the union of boxes, all already inside one target: strips between
// the boxes' vertical edges, each the union of the spans crossing it.
double unionArea(const std::vector<Box>& boxes) {
    std::vector<double> xs;
    for (const Box& b : boxes) xs.insert(xs.end(), {b.left, b.right});
    std::sort(xs.begin(), xs.end());
    double area = 0;
    // No box begins or ends between two neighbouring edges, so a box either spans the whole strip
    // or misses it.
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        double x0 = xs[i], x1 = xs[i + 1];
        if (x1 <= x0) continue;
        std::vector<std::pair<double, double>> spans;
        for (const Box& b : boxes)
            if (b.left <= x0 && b.right >= x1) spans.emplace_back(b.top, b.bottom);
        std::sort(spans.begin(), spans.end());
        double covered = 0, reach = -1e300;
        for (auto [top, bottom] : spans) {
            // Spans come sorted by top, so only the part beyond reach is new: 0 to 10 and then 5
            // to 20 add 10 and 10, not 25.
            top = std::max(top, reach);
            if (bottom > top) covered += bottom - top;
            reach = std::max(reach, bottom);
        }
        area += covered * (x1 - x0);
    }
    return area;
}

}  // namespace

float coveredFraction(const DrawList& list, Rect target, std::size_t above, const std::set<long>& own) {
    Box t = boxOf(target);
    if (t.area() <= 0) return 0;
    std::vector<Box> hiding;
    for (std::size_t i = above; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        if (own.count(item.owner)) continue;
        auto b = paintedBox(item);
        if (!b) continue;
        Box clipped{std::max(b->left, t.left), std::max(b->top, t.top), std::min(b->right, t.right),
                    std::min(b->bottom, t.bottom)};
        // A box outside the target comes out of the clipping inverted, with area 0, and is
        // dropped.
        if (clipped.area() > 0) hiding.push_back(clipped);
    }
    return static_cast<float>(std::clamp(unionArea(hiding) / t.area(), 0.0, 1.0));
}

}  // namespace mm::headless
