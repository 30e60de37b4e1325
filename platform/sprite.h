// A picture drawn in the world, through the camera.
#pragma once

#include <string>

#include "platform/object.h"

namespace mm {

// Drawn at its object's position, rotation and size x scale (world units).
// Higher sortingOrder draws on top; equal orders draw in creation order.
class SpriteRenderer : public Component {
public:
    MM_COMPONENT(SpriteRenderer)
    std::string sprite;
    Color color;
    int sortingOrder = 0;
    bool flipX = false;
    void fields(FieldVisitor& f) override {
        f("sprite", sprite);
        f("color", color);
        f("sortingOrder", sortingOrder);
        f("flipX", flipX);
    }
};

}  // namespace mm
