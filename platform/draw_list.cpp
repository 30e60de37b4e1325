// Turns the live scene into the frame's draw list: the world layer (sprites,
// and the canvases drawn through the camera) in sorting order, then the overlay
// canvases in theirs, then the elements on top, unclipped, and the keyboard's focus ring.
#include <algorithm>
#include <cmath>

#include "platform/animation.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace mm {

namespace {
// Screen (y up) to draw-list (y down) coordinates.
Vec2 flip(Vec2 screen) { return {screen.x, kReferenceHeight - screen.y}; }

Rect toDrawRect(Rect screen) { return {flip(screen.center), screen.size}; }

void collectSprites(Object& o, std::vector<SpriteRenderer*>& out) {
    if (!o.activeSelf() || o.destroyed() || o.get<Canvas>()) return;
    if (auto* sr = o.get<SpriteRenderer>(); sr && sr->enabled) out.push_back(sr);
    for (auto& child : o.children()) collectSprites(*child, out);
}

// The view when the scene has no camera: size 5 at the origin.
Vec2 toScreen(const Camera* cam, Vec2 world) {
    return cam ? cam->worldToScreen(world) : camera::worldToScreen(world);
}

float unitsToPixels(const Camera* cam) { return cam ? cam->pixelsPerUnit() : kReferenceHeight / 10; }

Rect worldRect(const Object& o, Vec2 pos, Vec2 s, const Camera* cam) {
    float ppu = unitsToPixels(cam);
    return {flip(toScreen(cam, pos)), {o.size.x * std::abs(s.x) * ppu, o.size.y * std::abs(s.y) * ppu}};
}

void addSprite(DrawList& list, SpriteRenderer& sr, const Camera* cam) {
    Object& o = sr.object();
    Vec2 pos = o.position();
    Vec2 s = o.lossyScale();
    std::string sprite = sr.sprite;
    if (auto* anim = o.get<Animator>()) {
        s = s * anim->motionScale();
        pos.y += anim->motionOffset();
    }
    DrawItem item;
    item.owner = o.serial();
    item.sprite.sprite = std::move(sprite);
    item.sprite.rect = worldRect(o, pos, s, cam);
    item.sprite.rotation = o.rotation();
    item.sprite.color = sr.color;
    item.sprite.flipX = sr.flipX != (s.x < 0);
    list.items.push_back(std::move(item));
}

// An element on top (CanvasGroup::onTop), met on the way and drawn after everything else.
struct Lifted {
    Object* element;
    float alpha;          // of the groups above it
    float pixelsPerUnit;  // of its canvas
};

struct ElementPass {
    DrawList& list;
    float pixelsPerUnit;          // 1 on a screen canvas; the camera's pixels per unit on a World canvas
    std::vector<Lifted>* lifted;  // where elements on top are set aside; null draws them in place

    void add(Object& o, float alpha, const Rect* clip) {
        if (!o.activeSelf() || o.destroyed()) return;
        if (lifted && ui::onTop(o)) {
            lifted->push_back({&o, alpha, pixelsPerUnit});
            return;
        }
        if (auto* g = o.get<CanvasGroup>()) alpha *= g->alpha;
        Rect screen = ui::screenRect(o);
        Rect rect = toDrawRect(screen);
        float k = 1;
        if (auto* anim = o.get<Animator>()) k = anim->motionScale();
        rect.size = rect.size * k;
        auto push = [&](DrawItem item) {
            item.owner = o.serial();
            if (clip) {
                item.clipped = true;
                item.clip = toDrawRect(*clip);
            }
            list.items.push_back(std::move(item));
        };
        if (auto* img = o.get<Image>(); img && img->enabled) {
            DrawItem item;
            item.sprite.sprite = img->sprite;
            if (auto* b = o.get<Button>(); b && b->pressed() && !b->pressedSprite.empty())
                item.sprite.sprite = b->pressedSprite;
            item.sprite.rect = rect;
            item.sprite.rotation = o.rotation();
            item.sprite.color = img->color;
            item.sprite.color.a *= alpha;
            item.sprite.fill = img->fillMethod;
            item.sprite.fillAmount = std::clamp(img->fillAmount, 0.0f, 1.0f);
            push(std::move(item));
        }
        if (auto* raw = o.get<RawImage>(); raw && raw->enabled && raw->texture) {
            DrawItem item;
            item.kind = DrawItem::Kind::Image;
            item.image = raw->texture();
            item.image.rect = rect;
            item.image.color = raw->color;
            item.image.color.a *= alpha;
            if (item.image.pixels) push(std::move(item));
        }
        if (auto* text = o.get<Text>(); text && text->enabled && !text->text.empty()) {
            DrawItem item;
            item.kind = DrawItem::Kind::Text;
            item.text.text = text->text;
            item.text.rect = rect;
            item.text.fontSize = text->fontSize * o.lossyScale().y * k * pixelsPerUnit;
            item.text.color = text->color;
            item.text.color.a *= alpha;
            item.text.align = text->align;
            item.text.wrap = text->wrap;
            item.text.rotation = o.rotation();
            push(std::move(item));
        }
        // A scroll view's viewport clips what lies inside it.
        Rect inner;
        if (auto* view = o.get<ScrollRect>(); view && view->enabled) {
            Rect own{screen.center, {std::fabs(screen.size.x), std::fabs(screen.size.y)}};
            inner = clip ? ui::intersect(*clip, own) : own;
            clip = &inner;
        }
        for (auto& child : o.children()) add(*child, alpha, clip);
    }
};

void addCanvas(DrawList& list, Canvas& canvas, std::vector<Lifted>& lifted) {
    float ppu = 1;
    if (canvas.renderMode == RenderMode::World) ppu = unitsToPixels(canvas.camera());
    ElementPass{list, ppu, &lifted}.add(canvas.object(), 1, nullptr);
}

// One entry of the world layer: a sprite or a canvas seen through the camera.
struct Layered {
    int order, rank;  // rank 0: a Camera canvas, behind the sprites of its order
    long serial;
    SpriteRenderer* sprite;
    Canvas* canvas;
};
}  // namespace

DrawList Engine::drawList() const {
    BodiesAsDrawn smooth(physics_);  // moving bodies show between their last two steps
    DrawList list;
    Camera* cam = Camera::main();
    if (cam) list.clear = cam->background;
    std::vector<SpriteRenderer*> sprites;
    for (Object* root : liveRoots())
        if (root->activeSelf() && !root->destroyed()) collectSprites(*root, sprites);
    std::vector<Layered> world;
    world.reserve(sprites.size());
    for (auto* sr : sprites) world.push_back({sr->sortingOrder, 1, sr->object().serial(), sr, nullptr});
    std::vector<Canvas*> overlays;
    for (Canvas* c : ui::canvases()) {
        if (c->renderMode == RenderMode::Overlay)
            overlays.push_back(c);
        else
            world.push_back({c->sortingOrder, c->renderMode == RenderMode::Camera ? 0 : 1, c->object().serial(), nullptr, c});
    }
    std::stable_sort(world.begin(), world.end(), [](const Layered& a, const Layered& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.serial < b.serial;
    });
    std::vector<Lifted> lifted;
    for (auto& w : world) {
        if (w.sprite)
            addSprite(list, *w.sprite, cam);
        else
            addCanvas(list, *w.canvas, lifted);
    }
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (auto* c : overlays) addCanvas(list, *c, lifted);
    for (const Lifted& l : lifted) ElementPass{list, l.pixelsPerUnit, nullptr}.add(*l.element, l.alpha, nullptr);
    input_.drawFocusRing(list);
    return list;
}

Rect Engine::frameRect(const Object& object) const {
    if (ui::onCanvas(object)) return toDrawRect(ui::screenRect(object));
    return worldRect(object, object.position(), object.lossyScale(), Camera::main());
}

}  // namespace mm
