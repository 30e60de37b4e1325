/*
 * Runs a Box2D world alongside the scene objects. Colliders and bodies register themselves in
 * awake, and advance cuts scaled frame time into fixed steps. Each step brings Box2D in line with
 * the components, simulates, writes poses and velocities back, looks for kinematic overlaps and
 * then delivers enter and exit events. Contact callbacks only queue touches, so game code runs
 * after Box2D has finished its step. Entries refer to components through Ref and are dropped once
 * the component is gone or its object destroyed. For drawing, poses are blended between the last
 * two steps and restored afterwards.
 */
#include "platform/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/detail/physics_world.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace mm {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// With a step of 0.02 s, 64 steps cover 1.28 s of scaled time.
constexpr int kMaxStepsPerFrame = 64;  // beyond this a slow frame's remaining time is dropped
constexpr float kMinExtent = 0.005f;   // Box2D needs shapes of some size

b2Vec2 to(Vec2 v) { return {v.x, v.y}; }
Vec2 from(b2Vec2 v) { return {v.x, v.y}; }

bool live(const Object& o) { return !o.destroyed() && o.activeInHierarchy(); }

// Elements of a screen canvas are laid out in pixels, not in the world.
bool onScreenCanvas(const Object& o) {
    Canvas* c = ui::canvasOf(o);
    return c && c->renderMode != RenderMode::World;
}

b2BodyType typeOf(BodyType t) {
    switch (t) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    case BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

// The shape a collider asks for now, in its body's frame; fixtures are rebuilt when it changes.
struct ShapeWanted {
    // Above 0 the shape is a circle; at 0 it is a box given by half.
    float radius = 0;
    Vec2 half, centre;
    bool trigger = false;
    float friction = 0, bounciness = 0;
    // Compares every member, so a field added here also causes a fixture rebuild when it changes.
    friend bool operator==(const ShapeWanted&, const ShapeWanted&) = default;
};

// Applies the object's scale, since Box2D bodies have none; rotation is left to the body. A box of
// size (100, 50) at scale 0.5 gets half extents (25, 12.5).
ShapeWanted wantedShape(const Collider2D& c) {
    const Object& o = c.object();
    Vec2 s = o.lossyScale();
    ShapeWanted wanted;
    // Keeps the sign of the scale, so a mirrored object's offset is mirrored too, while the
    // extents below use absolute values.
    wanted.centre = {c.offset.x * s.x, c.offset.y * s.y};
    if (c.radius > 0) {
        wanted.radius = std::max(c.radius * std::fabs(s.x), kMinExtent);
    } else {
        // A collider size of (0, 0) means the object's own size; one component other than 0 is
        // enough to override it.
        Vec2 size = (c.size.x != 0 || c.size.y != 0) ? c.size : o.size;
        wanted.half = {std::max(size.x * std::fabs(s.x) / 2, kMinExtent), std::max(size.y * std::fabs(s.y) / 2, kMinExtent)};
    }
    wanted.trigger = c.isTrigger;
    wanted.friction = c.friction;
    wanted.bounciness = c.bounciness;
    return wanted;
}
}  // namespace

// ---- components ----

bool Collider2D::contains(Vec2 world) const {
    const Object& o = object();
    Vec2 s = o.lossyScale();
    // The point in the object's own frame (turned back by its rotation), then against the shape.
    float turn = -toRadians(o.rotation());
    Vec2 d = world - o.position();
    Vec2 local{d.x * std::cos(turn) - d.y * std::sin(turn), d.x * std::sin(turn) + d.y * std::cos(turn)};
    Vec2 centre{offset.x * s.x, offset.y * s.y};
    // Follows wantedShape in scaling a radius by x alone. With radius 1, scale 2 and no offset, a
    // point 1.5 away is inside, as the limit is 2.
    if (radius > 0) return (local - centre).length() <= radius * std::fabs(s.x);
    Vec2 box = (size.x != 0 || size.y != 0) ? size : o.size;
    return Rect{centre, {box.x * std::fabs(s.x), box.y * std::fabs(s.y)}}.contains(local);
}

// Looks on the same object only. A collider on a child of a body's object therefore gets a static
// body of its own unless the child has a Rigidbody2D.
Rigidbody2D* Collider2D::attachedRigidbody() const { return object().get<Rigidbody2D>(); }
void Collider2D::awake() { Engine::current().physics().add(*this); }
void Rigidbody2D::awake() { Engine::current().physics().add(*this); }

namespace {
// A push on a body that will never step is a mistake worth a line.
bool canPush(const Rigidbody2D& rb) {
    const Object& o = rb.object();
    if (!o.destroyed() && !o.isTemplate()) return true;
    Engine::current().log("physics: " + o.name + " is " + (o.isTemplate() ? "a template" : "destroyed") +
                          "; its body takes no push");
    return false;
}

// Box2D keeps each body's and fixture's entry as an integer in its user data.
template <class Entry>
Entry* entryIn(std::uintptr_t userData) {
    return reinterpret_cast<Entry*>(userData);  // NOLINT(performance-no-int-to-ptr): Box2D's own user data
}
}  // namespace

void Rigidbody2D::addForce(Vec2 force, ForceMode mode) {
    if (!canPush(*this)) return;
    // A continuous force is gathered until the next step applies it, while the other mode changes
    // the velocity at once: 6 on a mass of 2 adds 3 per axis unit of force direction.
    if (mode == ForceMode::Force)
        force_ = force_ + force;
    else if (bodyType == BodyType::Dynamic && mass > 0)
        velocity = velocity + force * (1 / mass);
}

void Rigidbody2D::addTorque(float torque, ForceMode mode) {
    if (!canPush(*this)) return;
    if (mode == ForceMode::Force) {
        torque_ += torque;
        return;
    }
    if (bodyType != BodyType::Dynamic || freezeRotation) return;
    // With the inertia the body has now; before its first step it has none yet, and the kick waits for it.
    float inertia = Engine::current().physics().inertia(*this);
    // Box2D works in radians, the component in degrees: a kick of 1 on an inertia of 2 adds 0.5
    // rad/s, about 28.6 degrees per second.
    if (inertia > 0)
        angularVelocity += toDegrees(torque / inertia);
    else
        angularImpulse_ += torque;
}

namespace physics {
Vec2 gravity() { return Engine::current().physics().gravity(); }
void setGravity(Vec2 g) { Engine::current().physics().setGravity(g); }
}  // namespace physics

// ---- the world ----

struct PhysicsWorld::Impl : b2ContactListener {
    // Ties a component to its Box2D body. The stored pose and velocities are the values both sides
    // last agreed on; sync compares the component with them to find what game code changed since.
    struct BodyEntry {
        Ref<Rigidbody2D> component;
        const Rigidbody2D* key = nullptr;  // the component's address, for bodyOf
        b2Body* body = nullptr;
        Vec2 position, velocity;  // as last written to (or read from) the body
        float rotation = 0, angularVelocity = 0, mass = 0;
        // Starts true so that the first sync sets the mass.
        bool fixturesChanged = true;
        Vec2 positionBefore;  // the pose the last step started from
        float rotationBefore = 0;
        bool stepped = false;  // the last step moved it (written back)
    };
    // Ties a collider to its fixture. fixture and body are set and cleared together, and body is
    // either the Rigidbody2D's body or ownBody.
    struct ColliderEntry {
        Ref<Collider2D> component;
        b2Body* body = nullptr;     // the body it is on
        b2Body* ownBody = nullptr;  // a static body of its own when its object has no Rigidbody2D
        b2Fixture* fixture = nullptr;
        ShapeWanted wanted;
        Vec2 position;  // of the own static body
        float rotation = 0;
    };
    // One begin or end of touching between two colliders, as Box2D (or the
    // kinematic overlap pass) reported it.
    struct Touch {
        Ref<Collider2D> a, b;
        bool begin;
        Vec2 point, normal, relativeVelocity;  // normal from a to b; b's velocity minus a's
    };
    // Counts the open contacts between two colliders; the pair is touching while count is above 0.
    struct Pair {
        Ref<Collider2D> a, b;
        int count = 0;
    };
    using Key = std::pair<const Node*, const Node*>;

    b2World world{b2Vec2(0, -9.81f)};
    // Held by pointer because Box2D's user data stores the entries' addresses, which must not move
    // when the vector grows. The same holds for colliders.
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    // The entry of each body's component; checked against the entry, so a new component at a freed address is never mistaken.
    std::unordered_map<const Rigidbody2D*, BodyEntry*> bodyOf;
    std::vector<std::unique_ptr<ColliderEntry>> colliders;
    // Filled by the contact callbacks and the overlap pass, and emptied by deliverEvents.
    std::vector<Touch> touches;
    std::map<Key, Pair> touching;
    std::set<Key> kinematicOverlaps;  // pairs Box2D does not report: no dynamic body among them
    // Scaled seconds received but not yet simulated.
    double accumulated = 0;
    float stepFraction = 0;  // the part of a step that has passed since the last one
    long steps = 0;

    Impl() { world.SetContactListener(this); }

    static Ref<Collider2D> colliderOf(b2Fixture* f) {
        return entryIn<ColliderEntry>(f->GetUserData().pointer)->component;
    }

    void BeginContact(b2Contact* contact) override { record(contact, true); }
    // Also runs outside a step: destroying a fixture or disabling a body ends its contacts.
    void EndContact(b2Contact* contact) override { record(contact, false); }

    // Only queues. Box2D's world is locked during a step, so handlers that change bodies or
    // fixtures cannot run from here.
    void record(b2Contact* contact, bool begin) {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Touch t{colliderOf(fa), colliderOf(fb), begin, {}, {}, {}};
        // Sensors have no contact manifold and an ending contact has no useful one, so those
        // touches keep zero geometry.
        if (begin && !fa->IsSensor() && !fb->IsSensor()) {
            b2WorldManifold m;
            contact->GetWorldManifold(&m);
            t.point = from(m.points[0]);
            t.normal = from(m.normal);
            // Read now because the solver is about to change these velocities in resolving the
            // contact.
            t.relativeVelocity = from(fb->GetBody()->GetLinearVelocityFromWorldPoint(m.points[0]) -
                                      fa->GetBody()->GetLinearVelocityFromWorldPoint(m.points[0]));
        }
        touches.push_back(std::move(t));
    }

    BodyEntry* entryOf(const Rigidbody2D* rb) {
        auto found = bodyOf.find(rb);
        return found != bodyOf.end() && found->second->component.get() == rb ? found->second : nullptr;
    }

    void dropFixture(ColliderEntry& e) {
        // Destroying the fixture reports its open contacts as ended, and that callback reads this
        // entry through the user data, so the entry must still exist.
        if (e.fixture && e.body) e.body->DestroyFixture(e.fixture);
        if (e.fixture)
            if (BodyEntry* owner = entryOfBody(e.body)) owner->fixturesChanged = true;
        e.fixture = nullptr;
        // After the fixture, because destroying a body frees its fixtures with it.
        if (e.ownBody) world.DestroyBody(e.ownBody);
        e.ownBody = nullptr;
        e.body = nullptr;
    }

    // A component's body carries its entry; a collider's own static body carries none.
    static BodyEntry* entryOfBody(b2Body* body) {
        return body ? entryIn<BodyEntry>(body->GetUserData().pointer) : nullptr;
    }

    // Forgets a body whose component is gone: its colliders lose their fixtures with it.
    void dropBody(BodyEntry& e) {
        if (e.body) {
            for (b2Fixture* f = e.body->GetFixtureList(); f; f = f->GetNext()) {
                auto* c = entryIn<ColliderEntry>(f->GetUserData().pointer);
                // DestroyBody frees the fixtures as well; a pointer kept here would be destroyed a
                // second time by dropFixture.
                c->fixture = nullptr;
                c->body = nullptr;
            }
            world.DestroyBody(e.body);
        }
        e.body = nullptr;
        // A newer component at the same address may have taken over the key; its entry must stay.
        if (auto found = bodyOf.find(e.key); found != bodyOf.end() && found->second == &e) bodyOf.erase(found);
    }

    static bool gone(const BodyEntry& e) { return !e.component || e.component->object().destroyed(); }
    static bool gone(const ColliderEntry& e) { return !e.component || e.component->object().destroyed(); }

    // Drops the entries whose components are gone, keeping the order of the others.
    void dropGone() {
        std::erase_if(colliders, [this](const auto& e) {
            if (!gone(*e)) return false;
            dropFixture(*e);
            return true;
        });
        std::erase_if(bodies, [this](const auto& e) {
            if (!gone(*e)) return false;
            dropBody(*e);
            return true;
        });
    }

    // Brings Box2D in line with the components before a step.
    void sync() {
        // The passes below depend on their order: colliders need the bodies to exist, and masses
        // are worked out from the finished fixtures.
        dropGone();
        for (auto& entry : bodies) {
            BodyEntry& e = *entry;
            Rigidbody2D* rb = e.component.get();
            Object& o = rb->object();
            if (!e.body) {
                // The type is left at Box2D's default, static; the type comparison further down
                // sets the wanted one once the body is on.
                b2BodyDef def;
                def.position = to(o.position());
                def.angle = toRadians(o.rotation());
                def.userData.pointer = reinterpret_cast<std::uintptr_t>(&e);
                e.body = world.CreateBody(&def);
                e.position = o.position();
                e.rotation = o.rotation();
            }
            bool on = rb->enabled && rb->simulated && live(o);
            if (e.body->IsEnabled() != on) e.body->SetEnabled(on);
            // Changes made to a body that is off are not lost: the entry keeps its old values, so
            // the comparisons below find the differences when it is on again.
            if (!on) continue;
            b2Body& b = *e.body;
            // SetType recomputes the mass from the fixtures, so the component's mass has to be
            // applied again.
            if (b.GetType() != typeOf(rb->bodyType)) b.SetType(typeOf(rb->bodyType)), e.fixturesChanged = true;
            b.SetGravityScale(rb->gravityScale);
            b.SetLinearDamping(rb->drag);
            b.SetAngularDamping(rb->angularDrag);
            if (b.IsFixedRotation() != rb->freezeRotation) b.SetFixedRotation(rb->freezeRotation);
            // A difference means the object was moved outside the simulation. The body is placed
            // there directly and woken, since a sleeping one would not react to its new
            // surroundings.
            if (o.position() != e.position || o.rotation() != e.rotation) {
                b.SetTransform(to(o.position()), toRadians(o.rotation()));
                b.SetAwake(true);
                e.position = o.position();
                e.rotation = o.rotation();
            }
            if (rb->velocity != e.velocity) b.SetLinearVelocity(to(rb->velocity));
            if (rb->angularVelocity != e.angularVelocity) b.SetAngularVelocity(toRadians(rb->angularVelocity));
        }
        for (auto& e : colliders) syncCollider(*e, *e->component);
        for (auto& e : bodies) {
            Rigidbody2D* rb = e->component.get();
            if (!e->body || !rb || (!e->fixturesChanged && rb->mass == e->mass)) continue;
            // First takes the mass that the fixtures give at density 1, which is their area.
            // Inertia is then scaled to the wanted mass: a 2 by 3 box has mass 6, so a wanted mass
            // of 12 doubles its inertia.
            e->body->ResetMassData();
            b2MassData m;
            e->body->GetMassData(&m);
            if (rb->mass > 0 && e->body->GetType() == b2_dynamicBody) {
                if (m.mass > 0) {
                    m.I *= rb->mass / m.mass;
                } else {  // no colliders: a point mass that gravity and pushes still move
                    m.I = 0;
                    m.center = b2Vec2(0, 0);
                }
                m.mass = rb->mass;
                e->body->SetMassData(&m);
            }
            e->mass = rb->mass;
            e->fixturesChanged = false;
        }
        // Pushes last, once the bodies have their masses.
        for (auto& e : bodies) {
            Rigidbody2D* rb = e->component.get();
            // A body that is off keeps its gathered pushes until it is on again.
            if (!rb || !e->body || !e->body->IsEnabled()) continue;
            b2Body& b = *e->body;
            if (rb->force_ != Vec2{}) b.ApplyForceToCenter(to(rb->force_), true);
            if (rb->torque_ != 0) b.ApplyTorque(rb->torque_, true);
            if (rb->angularImpulse_ != 0) b.ApplyAngularImpulse(rb->angularImpulse_, true);
            // Cleared at once, so a push acts for a single step even when one frame runs several.
            rb->force_ = {};
            rb->torque_ = rb->angularImpulse_ = 0;
        }
    }

    // Decides where the collider belongs now (nowhere, on its Rigidbody2D's body, or on its own
    // static body), then rebuilds the fixture only if the place or shape differs.
    void syncCollider(ColliderEntry& e, Collider2D& c) {
        Object& o = c.object();
        bool on = c.enabled && live(o) && !onScreenCanvas(o);
        Rigidbody2D* rb = c.attachedRigidbody();
        BodyEntry* owner = rb ? entryOf(rb) : nullptr;
        b2Body* target = owner ? owner->body : nullptr;
        // A Rigidbody2D without a Box2D body yet makes the collider wait without a fixture rather
        // than become static in the meantime.
        if (!on || (rb && !target)) {
            if (e.fixture) dropFixture(e);
            return;
        }
        if (!rb && !e.ownBody) {
            // The Rigidbody2D it was on is gone from the object, so it leaves that body before
            // getting its own.
            if (e.fixture) dropFixture(e);
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = to(o.position());
            def.angle = toRadians(o.rotation());
            e.ownBody = world.CreateBody(&def);
            e.position = o.position();
            e.rotation = o.rotation();
        }
        // The object has gained a Rigidbody2D; this removes the static body along with the
        // fixture.
        if (rb && e.ownBody) dropFixture(e);
        if (!rb) {
            target = e.ownBody;
            if (o.position() != e.position || o.rotation() != e.rotation) {
                target->SetTransform(to(o.position()), toRadians(o.rotation()));
                e.position = o.position();
                e.rotation = o.rotation();
            }
        }
        ShapeWanted wanted = wantedShape(c);
        // The usual way out. Keeping the fixture also keeps its contacts, which a rebuild would
        // end and begin again.
        if (e.fixture && e.body == target && wanted == e.wanted) return;
        if (e.fixture) {
            e.body->DestroyFixture(e.fixture);
            if (BodyEntry* old = entryOfBody(e.body)) old->fixturesChanged = true;
        }
        b2CircleShape circle;
        b2PolygonShape box;
        b2FixtureDef def;
        if (wanted.radius > 0) {
            circle.m_radius = wanted.radius;
            circle.m_p = to(wanted.centre);
            def.shape = &circle;
        } else {
            // The angle is 0 because the body already carries the object's rotation.
            box.SetAsBox(wanted.half.x, wanted.half.y, to(wanted.centre), 0);
            def.shape = &box;
        }
        // Only sets how mass is spread over the fixtures; sync rescales the total to the
        // component's mass.
        def.density = 1;
        def.friction = wanted.friction;
        def.restitution = wanted.bounciness;
        def.isSensor = wanted.trigger;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&e);
        e.fixture = target->CreateFixture(&def);
        e.body = target;
        e.wanted = wanted;
        if (owner) owner->fixturesChanged = true;
    }

    // Writes what the step did back to the objects.
    void writeBack() {
        for (auto& e : bodies) {
            Rigidbody2D* rb = e->component.get();
            // Static and disabled bodies count as not stepped, which also keeps them out of
            // drawnPoses.
            e->stepped = rb && e->body && e->body->IsEnabled() && e->body->GetType() != b2_staticBody;
            if (!e->stepped) continue;
            Object& o = rb->object();
            // A sleeping body has not been moved by the step, so its object's pose is not
            // rewritten.
            if (e->body->IsAwake()) {
                o.setPosition(from(e->body->GetPosition()));
                o.setRotation(toDegrees(e->body->GetAngle()));
            }
            // Read back from the object, not from Box2D: the conversion through a parent or into
            // degrees can round, and sync compares exactly. Storing Box2D's own value could look
            // like a move by game code at the next step.
            e->position = o.position();
            e->rotation = o.rotation();
            rb->velocity = e->velocity = from(e->body->GetLinearVelocity());
            rb->angularVelocity = e->angularVelocity = toDegrees(e->body->GetAngularVelocity());
        }
    }

    // Orders the two addresses, so a pair has the same key whichever collider is reported first.
    static Key keyOf(const Ref<Collider2D>& a, const Ref<Collider2D>& b) {
        const Node* x = a.get();
        const Node* y = b.get();
        return x < y ? Key{x, y} : Key{y, x};
    }

    // Box2D makes no contacts between two bodies that are not dynamic; a
    // kinematic body still sets off the triggers it overlaps.
    void findKinematicOverlaps() {
        // Collects the pairs overlapping now and compares them with the previous step's set: new
        // pairs queue a begin, missing ones an end. Two kinematic bodies find each other from both
        // sides, but the shared key keeps them one pair.
        std::set<Key> now;
        std::map<Key, std::pair<Ref<Collider2D>, Ref<Collider2D>>> refs;
        for (auto& e : bodies) {
            if (!e->body || !e->body->IsEnabled() || e->body->GetType() != b2_kinematicBody) continue;
            for (b2Fixture* f = e->body->GetFixtureList(); f; f = f->GetNext()) {
                struct Query : b2QueryCallback {
                    b2Fixture* self;
                    std::vector<b2Fixture*> found;
                    bool ReportFixture(b2Fixture* g) override {
                        // Pairs with a dynamic body are left out because Box2D reports them
                        // itself; counting them here too would hold the pair's count one too high.
                        if (g->GetBody() == self->GetBody() || g->GetBody()->GetType() == b2_dynamicBody) return true;
                        // At least one of the two must be a trigger.
                        if (!self->IsSensor() && !g->IsSensor()) return true;
                        // The query compares only bounding boxes, so the exact shapes are tested
                        // here. Index 0 suffices, as circles and boxes have a single part.
                        if (b2TestOverlap(self->GetShape(), 0, g->GetShape(), 0, self->GetBody()->GetTransform(),
                                          g->GetBody()->GetTransform()))
                            found.push_back(g);
                        return true;
                    }
                } query;
                query.self = f;
                world.QueryAABB(&query, f->GetAABB(0));
                for (b2Fixture* g : query.found) {
                    auto a = colliderOf(f), b = colliderOf(g);
                    Key k = keyOf(a, b);
                    now.insert(k);
                    refs[k] = {a, b};
                }
            }
        }
        for (const Key& k : now)
            if (!kinematicOverlaps.count(k)) touches.push_back({refs[k].first, refs[k].second, true, {}, {}, {}});
        for (const Key& k : kinematicOverlaps)
            if (!now.count(k)) {
                // The set holds bare addresses, so the Refs for the end come from the pair in
                // touching; if that is gone, there is nothing to end.
                auto it = touching.find(k);
                if (it != touching.end()) touches.push_back({it->second.a, it->second.b, false, {}, {}, {}});
            }
        kinematicOverlaps = std::move(now);
    }

    // Reports one side of a touch, and is called once for each collider. Nothing is sent, exits
    // included, when either object is inactive or destroyed.
    static void deliver(Collider2D& own, Collider2D& other, const Touch& t, bool ownIsA, bool begin) {
        Object& o = own.object();
        if (!live(o) || !live(other.object())) return;
        bool trigger = own.isTrigger || other.isTrigger;
        // Seen from own: the normal points from other towards own, and the velocity is other's
        // minus own's. The stored touch runs from a to b, so one of the two is negated on each
        // side.
        Collision2D hit{other, own, t.point, ownIsA ? t.normal * -1 : t.normal,
                        ownIsA ? t.relativeVelocity : t.relativeVelocity * -1};
        auto components = o.components();  // a handler may add components
        for (auto& c : components) {
            // Checked for each component, since an earlier handler may have disabled it or
            // destroyed the object.
            if (!c->enabled || !live(o)) continue;
            if (trigger)
                begin ? c->onTriggerEnter2D(other) : c->onTriggerExit2D(other);
            else
                begin ? c->onCollisionEnter2D(hit) : c->onCollisionExit2D(hit);
        }
    }

    // Turns this step's touches into enter and exit events: a pair enters when
    // it starts touching and exits when its last contact ends.
    void deliverEvents() {
        // Taken out first, so touches queued while handlers run wait for the next delivery.
        auto batch = std::exchange(touches, {});
        struct Change {
            bool before;
            Touch last;
        };
        std::map<Key, Change> changed;
        std::vector<Key> order;
        for (auto& t : batch) {
            if (!t.a || !t.b) continue;
            Key k = keyOf(t.a, t.b);
            Pair& p = touching[k];
            // A new pair, or one whose first collider no longer exists, starts again from 0.
            if (!p.a) p = {t.a, t.b, 0};
            if (!changed.count(k)) {
                // Remembers whether the pair touched before this batch. Only a difference between
                // before and after makes an event: a contact that ends and begins again in one
                // step, as when a fixture is rebuilt, goes 1, 0, 1 and stays silent.
                changed.emplace(k, Change{p.count > 0, t});
                order.push_back(k);
            }
            // Held at 0 because an end can arrive for a begin that was never counted.
            p.count = std::max(0, p.count + (t.begin ? 1 : -1));
            // Keeps the latest begin, since an end carries no point or normal.
            if (t.begin) changed.at(k).last = t;
        }
        // Starts only after the whole batch is counted, and follows the order of first touch, not
        // the map's order by address.
        for (const Key& k : order) {
            Pair p = touching[k];
            bool after = p.count > 0;
            if (!after) touching.erase(k);
            const Change& ch = changed.at(k);
            if (ch.before == after) continue;
            const Touch& t = ch.last;
            if (!t.a || !t.b) continue;
            Ref<Collider2D> a = t.a, b = t.b;
            deliver(*a, *b, t, true, after);
            // The first handler may have removed either collider, so both are checked again.
            if (a && b) deliver(*b, *a, t, false, after);
        }
    }

    void prune() {
        bool any = std::any_of(bodies.begin(), bodies.end(), [](auto& e) { return gone(*e); }) ||
                   std::any_of(colliders.begin(), colliders.end(), [](auto& e) { return gone(*e); });
        if (!any) return;
        // Only removals: every entry still wanted keeps its body as it is.
        dropGone();
        // Removing fixtures has just queued ends for their contacts; these are discarded here
        // rather than delivered.
        touches.clear();
        std::erase_if(touching, [](auto& kv) { return !kv.second.a || !kv.second.b; });
        std::erase_if(kinematicOverlaps, [this](const Key& k) { return !touching.count(k); });
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

// Only notes the component; its Box2D body is made by the next sync. A handler can therefore add
// bodies or colliders while events are being delivered.
void PhysicsWorld::add(Rigidbody2D& body) {
    auto e = std::make_unique<Impl::BodyEntry>();
    e->component = body;
    e->key = &body;
    impl_->bodyOf[&body] = e.get();
    impl_->bodies.push_back(std::move(e));
}

void PhysicsWorld::add(Collider2D& collider) {
    auto e = std::make_unique<Impl::ColliderEntry>();
    e->component = collider;
    impl_->colliders.push_back(std::move(e));
}

// Carries the remainder over to the next call: with a step of 0.02 s, a frame of 0.05 s runs two
// steps, leaves 0.01 s and sets stepFraction to 0.5.
void PhysicsWorld::advance(double scaledSeconds, float stepLength) {
    Impl& w = *impl_;
    // A step of 0 would never use up the accumulated time, and the loop would not end.
    if (stepLength <= 0) return;
    w.accumulated += scaledSeconds;
    int n = 0;
    // The tolerance lets a step run when rounding has left the sum just short of its length.
    while (w.accumulated + kTimeEpsilon >= stepLength) {
        if (++n > kMaxStepsPerFrame) {
            w.accumulated = 0;
            break;
        }
        w.accumulated -= stepLength;
        // An empty world still uses up its time, so the first body added does not face a backlog
        // of steps.
        if (w.bodies.empty() && w.colliders.empty()) continue;
        w.sync();
        // Taken after sync, so a body that game code has just placed elsewhere is blended from its
        // new place, not swept across from the old one.
        for (auto& e : w.bodies) {
            e->positionBefore = e->position;
            e->rotationBefore = e->rotation;
        }
        w.world.Step(stepLength, kVelocityIterations, kPositionIterations);
        ++w.steps;
        w.writeBack();
        w.findKinematicOverlaps();
        // After writeBack, so handlers see the poses and velocities that the step produced.
        w.deliverEvents();
    }
    // The tolerance above can leave accumulated slightly below 0, hence the lower bound.
    w.stepFraction = static_cast<float>(std::clamp(w.accumulated / stepLength, 0.0, 1.0));
}

std::vector<PhysicsWorld::DrawnPose> PhysicsWorld::drawnPoses() const {
    const Impl& w = *impl_;
    std::vector<std::pair<int, DrawnPose>> found;  // with the object's depth
    for (auto& e : w.bodies) {
        Rigidbody2D* rb = e->component.get();
        if (!rb || !e->stepped || !rb->enabled || !rb->simulated) continue;  // paused: drawn where it is
        Object& o = rb->object();
        // An object moved since the step is drawn where it was put, without blending.
        if (!live(o) || o.position() != e->position || o.rotation() != e->rotation) continue;
        float t = w.stepFraction;
        // Blends from the pose before the last step to the one after it: from x = 1 to x = 2 at
        // fraction 0.5 gives 1.5.
        DrawnPose pose{&o, e->positionBefore + (e->position - e->positionBefore) * t,
                       e->rotationBefore + (e->rotation - e->rotationBefore) * t};
        int depth = 0;
        for (const Object* p = o.parent(); p; p = p->parent()) ++depth;
        found.emplace_back(depth, pose);
    }
    // Parents come before their children, because setPosition and setRotation work against the
    // parent's current pose; a child placed first would be carried along when its parent moves.
    std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<DrawnPose> poses;
    poses.reserve(found.size());
    for (auto& [depth, pose] : found) poses.push_back(pose);
    return poses;
}

// Puts the objects in their drawn poses for as long as this instance lives. The saved pointers are
// raw, so the objects must outlive it.
BodiesAsDrawn::BodiesAsDrawn(const PhysicsWorld& world) {
    for (const auto& pose : world.drawnPoses()) {
        saved_.push_back({pose.object, pose.object->localPosition, pose.object->localRotation});
        pose.object->setPosition(pose.position);
        pose.object->setRotation(pose.rotation);
    }
}

// Restores the saved local values directly, which avoids rounding through world space and makes
// the order irrelevant.
BodiesAsDrawn::~BodiesAsDrawn() {
    for (const Saved& s : saved_) {
        s.object->localPosition = s.localPosition;
        s.object->localRotation = s.localRotation;
    }
}

void PhysicsWorld::prune() { impl_->prune(); }

float PhysicsWorld::inertia(const Rigidbody2D& body) const {
    const Impl::BodyEntry* e = impl_->entryOf(&body);
    // Reports 0 while there is no body or its fixtures have changed since the mass was last set;
    // addTorque then leaves the kick to the next sync.
    return e && e->body && !e->fixturesChanged ? e->body->GetInertia() : 0;
}
Vec2 PhysicsWorld::gravity() const { return from(impl_->world.GetGravity()); }
void PhysicsWorld::setGravity(Vec2 g) { impl_->world.SetGravity(to(g)); }
long PhysicsWorld::steps() const { return impl_->steps; }

}  // namespace mm
