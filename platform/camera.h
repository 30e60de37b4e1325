// The orthographic world camera and the conversions between world, screen
// (reference pixels, origin bottom-left, y up) and viewport (0..1) points.
#pragma once

#include "platform/object.h"

namespace mm {

class Camera : public Component {
public:
    MM_COMPONENT(Camera)
    float orthographicSize = 5;  // half the view's height in world units
    Color background = rgb(0xCFEFFF);
    void fields(FieldVisitor& f) override { f("orthographicSize", orthographicSize); }

    // The camera on the object tagged "MainCamera", or null.
    static Camera* main();
    Vec2 worldToScreen(Vec2 world) const;
    Vec2 screenToWorld(Vec2 screen) const;
    Vec2 worldToViewport(Vec2 world) const;
    float pixelsPerUnit() const;
};

namespace camera {
// Through the main camera, or the default view (size 5 at the origin) when there is none.
Vec2 worldToScreen(Vec2 world);
Vec2 screenToWorld(Vec2 screen);
}  // namespace camera

}  // namespace mm
