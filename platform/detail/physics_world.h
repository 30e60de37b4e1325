// The engine's physics world: keeps a Box2D body for every live Rigidbody2D and
// a fixture for every live Collider2D, steps them on scaled time and delivers
// their contact events after each step. Box2D itself stays inside physics.cpp.
#pragma once

#include <memory>
#include <vector>

#include "platform/geometry.h"

namespace mm {

class Collider2D;
class Object;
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

    // Where the bodies the last step moved are drawn: between their poses before
    // and after it, by the part of a step that has passed since (a lag of less
    // than one step). A body moved by code since then, unsimulated or static
    // is left out: it is drawn where it is. Parents come before their children.
    struct DrawnPose {
        Object* object;
        Vec2 position;
        float rotation;
    };
    std::vector<DrawnPose> drawnPoses() const;

    // The body's rotational inertia about its centre now; 0 before its first step.
    float inertia(const Rigidbody2D& body) const;

    Vec2 gravity() const;
    void setGravity(Vec2 gravity);
    long steps() const;  // steps run so far

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// While alive, the bodies stand at their drawn poses, so everything drawn with
// them (children, world canvases) follows; the logic's own poses come back
// exactly when it ends. Only for building what a frame shows.
class BodiesAsDrawn {
public:
    explicit BodiesAsDrawn(const PhysicsWorld& world);
    ~BodiesAsDrawn();
    BodiesAsDrawn(const BodiesAsDrawn&) = delete;
    BodiesAsDrawn& operator=(const BodiesAsDrawn&) = delete;

private:
    struct Saved {
        Object* object;
        Vec2 localPosition;
        float localRotation;
    };
    std::vector<Saved> saved_;
};

}  // namespace mm
