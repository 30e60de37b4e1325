/*
 * Converts points by their offset from the camera's position and one scale for both axes, set by
 * the view's height. toScreen and toWorld undo each other, and the camera's methods and the free
 * functions share them.
 */
#include "platform/camera.h"

#include "platform/draw.h"

namespace mm {

namespace {
constexpr float kDefaultSize = 5;
Vec2 toScreen(Vec2 world, Vec2 eye, float size) {
    // Half the screen's height over half the view's, so halving size doubles the pixels per unit
    // and zooms in; size must not be 0.
    float ppu = kReferenceHeight / 2 / size;
    return {kReferenceWidth / 2 + (world.x - eye.x) * ppu, kReferenceHeight / 2 + (world.y - eye.y) * ppu};
}
Vec2 toWorld(Vec2 screen, Vec2 eye, float size) {
    float ppu = kReferenceHeight / 2 / size;
    return {eye.x + (screen.x - kReferenceWidth / 2) / ppu, eye.y + (screen.y - kReferenceHeight / 2) / ppu};
}
}  // namespace

// Looked up on each call, so nothing holds on to a camera that has gone.
Camera* Camera::main() {
    Object* o = findWithTag("MainCamera");
    return o ? o->get<Camera>() : nullptr;
}

float Camera::pixelsPerUnit() const { return kReferenceHeight / 2 / orthographicSize; }
Vec2 Camera::worldToScreen(Vec2 world) const { return toScreen(world, object().position(), orthographicSize); }
Vec2 Camera::screenToWorld(Vec2 screen) const { return toWorld(screen, object().position(), orthographicSize); }
Vec2 Camera::worldToViewport(Vec2 world) const {
    Vec2 s = worldToScreen(world);
    // The camera's own position gives (0.5, 0.5); points outside the view fall outside 0..1, as
    // nothing is clamped.
    return {s.x / kReferenceWidth, s.y / kReferenceHeight};
}

namespace camera {
Vec2 worldToScreen(Vec2 world) {
    Camera* c = Camera::main();
    return c ? c->worldToScreen(world) : toScreen(world, {}, kDefaultSize);
}
Vec2 screenToWorld(Vec2 screen) {
    Camera* c = Camera::main();
    return c ? c->screenToWorld(screen) : toWorld(screen, {}, kDefaultSize);
}
}  // namespace camera

}  // namespace mm
