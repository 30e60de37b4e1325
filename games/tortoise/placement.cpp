/*
 * Converts between canvas and world positions, through the camera except for objects off the
 * canvas and canvases drawn in the world.
 */
#include "games/tortoise/placement.h"

#include "platform/camera.h"
#include "platform/draw.h"
#include "platform/ui.h"

namespace mm {

namespace {
constexpr Vec2 kCanvasCentre{kReferenceWidth / 2, kReferenceHeight / 2};
}

Vec2 worldPointOf(const Object& object) {
    return ui::onCanvas(object) ? camera::screenToWorld(ui::screenRect(object).center) : object.position();
}

Vec2 canvasPointAt(const Object* canvas, Vec2 world) {
    auto* c = canvas ? canvas->get<Canvas>() : nullptr;
    if (c && c->renderMode == RenderMode::World) {
        Vec2 s = canvas->lossyScale(), d = world - canvas->position();
        // Undoes the canvas's scale: 3 units away at scale 0.5 is 6 here. A zero scale gives 0
        // instead of a division by zero.
        return {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0};
    }
    return camera::worldToScreen(world) - kCanvasCentre;
}

}  // namespace mm
