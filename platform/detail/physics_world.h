// The engine's physics world: keeps a Box2D body for every live Rigidbody2D and
// a fixture for every live Collider2D, steps them on scaled time and delivers
// their contact events after each step. Box2D itself stays inside physics.cpp.
#pragma once

#include <memory>

#include "platform/geometry.h"

namespace mm {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Components join when their object first goes live; they leave on their own
    // when destroyed, and sleep while inactive or disabled.
    void add(Rigidbody2D& body);
    void add(Collider2D& collider);

    // Runs as many steps of `stepLength` as the scaled time since the last call
    // covers (leftover time carries over), each followed by its events.
    void advance(double scaledSeconds, float stepLength);
    // Removes the bodies of destroyed objects; their contacts end without events.
    void prune();

    // The body's rotational inertia about its centre now; 0 before its first step.
    float inertia(const Rigidbody2D& body) const;

    Vec2 gravity() const;
    void setGravity(Vec2 gravity);
    long steps() const;  // steps run so far

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace mm
