// Scene objects and their components, with the lifecycle calls, spawning,
// finding and deferred destruction.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/fields.h"
#include "platform/geometry.h"
#include "platform/ref.h"
#include "platform/sequence.h"

namespace mm {

class Object;
class Collider2D;
struct Collision2D;

// What a UI pointer event carries. Positions and movements are screen
// (reference) pixels, origin bottom-left, y up.
struct PointerData {
    Vec2 position;        // where the pointer is now
    Vec2 delta;           // its movement since the last event
    Vec2 pressPosition;   // where it went down
    Ref<Object> dragged;  // the element a drag began on; none outside a drag
};

class Component : public Node {
public:
    ~Component() override = default;
    virtual const char* className() const = 0;
    virtual std::shared_ptr<Component> clone() const = 0;
    // Lists the fields in declaration order (see fields.h).
    virtual void fields(FieldVisitor&) {}

    Object& object() const { return *object_; }
    bool enabled = true;

    // Lifecycle, each called by the engine at its place in the frame.
    virtual void awake() {}     // on creation, once, when the object is first active
    virtual void onEnable() {}  // each time the object becomes active
    virtual void start() {}     // once, before the first frame step
    virtual void update() {}    // every frame, in creation order
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // Pointer events on world objects, through their Collider2D (physics.h): the
    // pointer went down on it; it is still held (every frame after the down,
    // wherever the pointer is); it was let go. UI elements above take the press first.
    virtual void onTouched() {}
    virtual void onTouchDrag() {}
    virtual void onTouchReleased() {}

    // Physics events (physics.h), delivered after the physics step to the
    // components of both objects.
    virtual void onCollisionEnter2D(const Collision2D&) {}
    virtual void onCollisionExit2D(const Collision2D&) {}
    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void onTriggerExit2D(Collider2D& /*other*/) {}

    // UI pointer events (ui.h); a component that overrides one returns true from
    // handles(). Each goes to the element under the pointer or its nearest
    // ancestor that handles it. Down, then Up when let go (to the same element),
    // Click when let go over it without dragging. Moving beyond a few pixels
    // while held starts a drag: BeginDrag and Drag (every move) to the element
    // that handles Drag; on release, Drop to the element under the pointer other
    // than the dragged one (and its children), then EndDrag to the dragged one.
    enum class Pointer {
        Down,
        Up,
        Click,
        BeginDrag,
        Drag,
        EndDrag,
        Drop
    };
    virtual bool handles(Pointer) const { return false; }
    virtual void onPointer(Pointer, const PointerData&) {}

    // Runs the sequence now up to its first wait; it then belongs to this component.
    void startSequence(Sequence sequence);
    void stopSequences();
    // Calls fn after `delay` seconds of scaled time (then every `repeat` seconds if > 0).
    void invoke(const std::string& name, std::function<void()> fn, double delay, double repeat = 0);
    void cancelInvoke(const std::string& name);

private:
    friend class Object;
    friend class Engine;
    Object* object_ = nullptr;  // the owner; a component never outlives it
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    long serial_ = 0;
};

// Gives a component class its name and copy, once, inside its body.
#define MM_COMPONENT(Class)                                   \
    const char* className() const override { return #Class; } \
    std::shared_ptr<::mm::Component> clone() const override { \
        return std::make_shared<Class>(*this);                \
    }

class Object : public Node {
public:
    explicit Object(std::string name);
    ~Object() override;

    std::string name;
    std::string tag = "Untagged";

    // Transform: local values relative to the parent. UI objects (under a
    // canvas) are in reference pixels, y up from the canvas centre; world
    // objects in world units.
    Vec2 localPosition;
    float localRotation = 0;  // degrees
    Vec2 localScale{1, 1};
    Vec2 size{100, 100};  // the rect of a UI element or a sprite, before scale

    Vec2 position() const;
    void setPosition(Vec2 world);
    float rotation() const;
    void setRotation(float degrees);
    Vec2 lossyScale() const;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    Object* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Object>>& children() const { return children_; }
    // Moves this object under `parent` (null: to the scene's root), keeping its world position.
    void setParent(Object* parent);
    // Makes a new child object.
    Object& addChild(const std::string& childName);

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getInChildren() const {  // self first, then descendants depth-first
        if (auto* t = get<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->getInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* getInParent() const {  // self first, then ancestors
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    bool isTemplate() const { return template_; }
    bool destroyed() const { return destroyed_; }
    bool survivesLoads() const { return survives_; }
    long serial() const { return serial_; }
    // Path of names from the root, joined by '/'.
    std::string path() const;

private:
    friend class Engine;
    friend class Scene;
    void attach(std::shared_ptr<Component> c);
    Object* parent_ = nullptr;
    std::vector<std::shared_ptr<Object>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    bool active_ = true;
    bool template_ = false;
    bool destroyed_ = false;
    bool survives_ = false;
    bool live_ = false;  // part of the running scene (its components get calls)
    long serial_ = 0;
};

// The first active live object with this name or tag; null when none.
Object* find(const std::string& name);
Object* findWithTag(const std::string& tag);
// Every active live object with the tag, in creation order.
std::vector<Object*> findAllWithTag(const std::string& tag);

// Copies a template (or any object) with its whole subtree and components at a
// world position and rotation, optionally under a parent. References that
// point inside the original are remapped to the copy. The copy is named after
// the original plus kCloneSuffix.
Object& spawn(const Object& original, Vec2 position, float rotation, Object* parent = nullptr);
inline constexpr const char* kCloneSuffix = " (copy)";

// Destroys the object at the end of this frame, or after `delay` seconds of
// scaled time. It gets no further calls from now on.
void destroy(Object& object, double delay = 0);
// Keeps the object (a root) alive through scene loads.
void keepAcrossLoads(Object& object);

}  // namespace mm
