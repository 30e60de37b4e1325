// 2D physics: bodies, colliders, triggers and their contact events.
//
// Usage, for game code:
//   auto& body = character.add<Rigidbody2D>();      // dynamic by default
//   character.add<Collider2D>().radius = 0.4f;      // a circle; radius 0 makes a box
//   body.addForce(right * power, ForceMode::Impulse);
//   struct Landing : Component {                    // on the same object
//       void onCollisionEnter2D(const Collision2D& hit) override {
//           if (hit.object().tag == "Borders") destroy(object());
//       }
//   };
// An object with a collider and no Rigidbody2D is a static wall. Bodies step
// at time::fixedDeltaTime() of scaled time (settable there), after the tweens,
// so a time scale of 0 freezes them and 0.3 runs them at 0.3 of the speed.
// Contact events are gathered during a step and delivered after it, to the
// components of both objects, so a handler may destroy, spawn or load. Objects
// that are destroyed, inactive or disabled get no events. A body whose object is
// moved by code, a tween or a drag is carried to the new place before the next
// step; between steps its object holds where the last step left it, and is
// drawn between its last two steps by the time passed, so motion looks smooth
// at any frame rate (a body just moved by code is drawn where it was put). Box2D
// makes no contacts between two bodies that are not dynamic; this engine
// still reports triggers a Kinematic body overlaps (a walker moved by code
// gets its trigger events when it carries a kinematic Rigidbody2D), but a
// moved object with no body at all is a static wall and sets off nothing static.
// A collider on an element of a screen canvas takes touches over the element's
// rect and has no body; on a World canvas it is in the world like any other.
#pragma once

#include "platform/object.h"

namespace mm {

class Rigidbody2D;

enum class BodyType {
    Dynamic,    // moved by gravity, forces and contacts
    Kinematic,  // moved only by its velocity or by code; pushes dynamic bodies
    Static,     // never moves
};

enum class ForceMode {
    Force,    // continuous: acts over the next physics step only, then is used up
    Impulse,  // a kick: changes the velocity at once, by impulse / mass (the mass of now)
};

// A box or circle attached to its object's body (or a static body of its own
// when the object has no Rigidbody2D). It also takes touches (onTouched,
// onTouchDrag, onTouchReleased), trigger or not, while enabled.
class Collider2D : public Component {
public:
    MM_COMPONENT(Collider2D)
    float radius = 0;        // > 0: a circle of radius x |scale.x|; otherwise a box
    Vec2 size;               // the box before scale; (0, 0) takes the object's size
    Vec2 offset;             // the centre, in the object's local units
    bool isTrigger = false;  // overlaps report trigger events and never push
    float friction = 0.4f;
    float bounciness = 0;  // 0 stops dead, 1 bounces back at full speed

    // True when the world point lies inside the shape.
    bool contains(Vec2 world) const;  // in the object's own frame: a turned box is hit where it is drawn
    // The body this collider moves with, or null when it is static.
    Rigidbody2D* attachedRigidbody() const;

    void awake() override;
    void fields(FieldVisitor& f) override {
        f("radius", radius);
        f("size", size);
        f("offset", offset);
        f("isTrigger", isTrigger);
        f("friction", friction);
        f("bounciness", bounciness);
    }
};

// What a collision event tells each side. The references hold during the call only.
struct Collision2D {
    Collider2D& collider;                                 // the other object's collider
    Collider2D& ownCollider;                              // this object's collider that was hit
    Vec2 point;                                           // a world point of the contact
    Vec2 normal;                                          // unit normal, pointing from the other object towards this one
    Vec2 relativeVelocity;                                // the other body's velocity minus this one's, at first touch
    Object& object() const { return collider.object(); }  // the other object
};

// Makes its object a moving body. A copy of a template starts with a body of its own.
class Rigidbody2D : public Component {
public:
    MM_COMPONENT(Rigidbody2D)
    BodyType bodyType = BodyType::Dynamic;
    Vec2 velocity;              // world units per second; read after each step, written before the next
    float angularVelocity = 0;  // degrees per second, counter-clockwise
    float mass = 1;             // kilograms, whatever the colliders' sizes
    float gravityScale = 1;
    float drag = 0;  // slows the velocity over time
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    bool simulated = true;  // false: takes no part in the physics (no steps, no contacts)

    // Pushes at the centre of mass: a Force for the next step, or an Impulse at
    // once (velocity reads the change; only a dynamic body takes either).
    void addForce(Vec2 force, ForceMode mode = ForceMode::Force);
    // Turns counter-clockwise: a torque for the next step, or an angular impulse
    // at once, with the inertia of now (angularVelocity reads the change).
    void addTorque(float torque, ForceMode mode = ForceMode::Force);

    void awake() override;
    void fields(FieldVisitor& f) override {
        f("velocity", velocity);
        f("angularVelocity", angularVelocity);
        f("mass", mass);
        f("gravityScale", gravityScale);
        f("drag", drag);
        f("angularDrag", angularDrag);
        f("freezeRotation", freezeRotation);
        f("simulated", simulated);
    }

private:
    friend class PhysicsWorld;  // reads and clears what was gathered
    Vec2 force_;                // gathered until the next step
    float torque_ = 0, angularImpulse_ = 0;
};

namespace physics {
// World gravity in units per second squared; (0, -9.81) by default.
Vec2 gravity();
void setGravity(Vec2 gravity);
}  // namespace physics

}  // namespace mm
