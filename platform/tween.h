// Tweens: animate a value to a target over a duration of scaled time, with
// out-quad easing. A tween belongs to the object it moves and dies with it.
#pragma once

#include <functional>

#include "platform/geometry.h"
#include "platform/ref.h"

namespace mm {

class Object;
class Image;
class SpriteRenderer;
class Camera;

enum class Ease {
    OutQuad,
    Linear,
    InOutQuad
};

// A handle on a running tween; harmless once the tween has ended.
class Tween {
public:
    Tween() = default;
    explicit Tween(long id) : id_(id) {}
    Tween& onComplete(std::function<void()> fn);
    Tween& ease(Ease ease);
    Tween& delay(float seconds);
    void kill();  // stops it where it is; onComplete is not called
    bool active() const;

private:
    long id_ = 0;
};

namespace tween {
Tween move(Object& object, Vec2 target, float duration);       // world position
Tween moveLocal(Object& object, Vec2 target, float duration);  // local position
Tween scale(Object& object, Vec2 target, float duration);      // local scale
Tween rotate(Object& object, float degrees, float duration);   // local rotation
Tween orthoSize(Camera& camera, float target, float duration);
Tween color(Image& image, Color target, float duration);
Tween color(SpriteRenderer& sprite, Color target, float duration);
Tween fill(Image& image, float target, float duration);
// Hops to a world position in `jumps` parabolic hops of height `power`.
Tween jump(Object& object, Vec2 target, float power, int jumps, float duration);
// Kills every tween that belongs to the object.
void killAll(Object& object);
}  // namespace tween

}  // namespace mm
