// Turns the live scene into the frame's draw list: world sprites through the
// camera, then each canvas in order.
#include <algorithm>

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

Rect worldRect(const Object& o, Vec2 pos, Vec2 s, const Camera* cam) {
    float ppu = cam ? cam->pixelsPerUnit() : kReferenceHeight / 10;
    return {flip(toScreen(cam, pos)), {o.size.x * std::abs(s.x) * ppu, o.size.y * std::abs(s.y) * ppu}};
}

void addSprite(DrawList& list, SpriteRenderer& sr, const Camera* cam) {
    Object& o = sr.object();
    Vec2 pos = o.position();
    Vec2 s = o.lossyScale();
    std::string sprite = sr.sprite;
    if (auto* anim = o.get<Animator>()) {
        float k = anim->motionScale();
        s = s * k;
        pos.y += anim->motionOffset();
        if (anim->showFlapFrame()) sprite += "_flap";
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

void addElement(DrawList& list, Object& o, float alpha) {
    if (!o.activeSelf() || o.destroyed()) return;
    if (auto* g = o.get<CanvasGroup>()) alpha *= g->alpha;
    Rect rect = toDrawRect(ui::screenRect(o));
    float k = 1;
    if (auto* anim = o.get<Animator>()) k = anim->motionScale();
    rect.size = rect.size * k;
    if (auto* img = o.get<Image>(); img && img->enabled) {
        DrawItem item;
        item.owner = o.serial();
        item.sprite.sprite = img->sprite;
        if (auto* b = o.get<Button>(); b && b->pressed() && !b->pressedSprite.empty()) item.sprite.sprite = b->pressedSprite;
        item.sprite.rect = rect;
        item.sprite.rotation = o.rotation();
        item.sprite.color = img->color;
        item.sprite.color.a *= alpha;
        item.sprite.fill = img->fillMethod;
        item.sprite.fillAmount = std::clamp(img->fillAmount, 0.0f, 1.0f);
        list.items.push_back(std::move(item));
    }
    if (auto* raw = o.get<RawImage>(); raw && raw->enabled && raw->texture) {
        DrawItem item;
        item.kind = DrawItem::Kind::Image;
        item.owner = o.serial();
        item.image = raw->texture();
        item.image.rect = rect;
        item.image.color = raw->color;
        item.image.color.a *= alpha;
        if (item.image.pixels) list.items.push_back(std::move(item));
    }
    if (auto* text = o.get<Text>(); text && text->enabled && !text->text.empty()) {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.owner = o.serial();
        item.text.text = text->text;
        item.text.rect = rect;
        item.text.fontSize = text->fontSize * o.lossyScale().y * k;
        item.text.color = text->color;
        item.text.color.a *= alpha;
        item.text.align = text->align;
        item.text.wrap = text->wrap;
        list.items.push_back(std::move(item));
    }
    for (auto& child : o.children()) addElement(list, *child, alpha);
}
}  // namespace

DrawList Engine::drawList() const {
    DrawList list;
    Camera* cam = Camera::main();
    if (cam) list.clear = cam->background;
    std::vector<SpriteRenderer*> sprites;
    std::vector<Canvas*> canvases;
    for (Object* root : liveRoots()) {
        if (!root->activeSelf() || root->destroyed()) continue;
        if (auto* c = root->get<Canvas>())
            canvases.push_back(c);
        else
            collectSprites(*root, sprites);
    }
    std::stable_sort(sprites.begin(), sprites.end(), [](SpriteRenderer* a, SpriteRenderer* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->object().serial() < b->object().serial();
    });
    for (auto* sr : sprites) addSprite(list, *sr, cam);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (auto* c : canvases) addElement(list, c->object(), 1);
    return list;
}

Rect Engine::frameRect(const Object& object) const {
    if (ui::onCanvas(object)) return toDrawRect(ui::screenRect(object));
    return worldRect(object, object.position(), object.lossyScale(), Camera::main());
}

}  // namespace mm
