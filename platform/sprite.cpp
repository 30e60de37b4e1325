/*
 * Tests a world point against a circle when the radius is positive, otherwise against the object's
 * scaled rectangle.
 */
#include "platform/sprite.h"

#include <cmath>

namespace mm {

bool Collider2D::contains(Vec2 world) const {
    const Object& o = object();
    Vec2 p = o.position();
    Vec2 s = o.lossyScale();
    if (radius > 0) return (world - p).length() <= radius * std::fabs(s.x);
    return Rect{p, {o.size.x * std::fabs(s.x), o.size.y * std::fabs(s.y)}}.contains(world);
}

}  // namespace mm
