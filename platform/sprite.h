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

// A collider that takes touches: a box of its object's size x scale, or a
// circle when radius > 0. Touching it calls onTouched on the object's components.
class Collider2D : public Component {
public:
    MM_COMPONENT(Collider2D)
    float radius = 0;
    bool contains(Vec2 world) const;
    void fields(FieldVisitor& f) override {
        f("radius", radius);
    }
};

}  // namespace mm
