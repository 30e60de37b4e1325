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

Vec2 canvasPointAt(Vec2 world) { return camera::worldToScreen(world) - kCanvasCentre; }

}  // namespace mm
