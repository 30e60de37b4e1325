/*
 * Keeps the scene tree and its world-space view. A parent owns its children through shared
 * pointers while parent_ points back raw, and world position, rotation and scale are worked out on
 * demand by climbing parent_, so nothing cached can go stale. Changes that the running scene must
 * hear of (activation, new children, new components, copies) are passed to the current Engine,
 * which also takes over root objects. Spawning copies a subtree in two phases: first objects and
 * cloned components, then references, once the map from originals to copies is complete.
 */
#include "platform/object.h"

#include <cmath>
#include <unordered_map>

#include "platform/engine.h"

namespace mm {

Object::Object(std::string objectName) : name(std::move(objectName)) {}
Object::~Object() = default;

// Recurses to the root. The local offset is scaled first, then turned, then moved: under an
// unrotated parent at (10, 0) with scale (2, 1), local (3, 4) gives (16, 4).
Vec2 Object::position() const {
    if (!parent_) return localPosition;
    Vec2 s = parent_->lossyScale();
    return parent_->position() + rotated({localPosition.x * s.x, localPosition.y * s.y}, parent_->rotation());
}

void Object::setPosition(Vec2 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    Vec2 s = parent_->lossyScale();
    Vec2 v = rotated(world - parent_->position(), -parent_->rotation());
    // Undoes position() in reverse order. On an axis where the parent's scale is 0 every local
    // value lands on the same spot, so 0 is stored instead of dividing.
    localPosition = {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0};
}

float Object::rotation() const { return parent_ ? parent_->rotation() + localRotation : localRotation; }
void Object::setRotation(float degrees) { localRotation = parent_ ? degrees - parent_->rotation() : degrees; }

Vec2 Object::lossyScale() const {
    if (!parent_) return localScale;
    Vec2 p = parent_->lossyScale();
    return {p.x * localScale.x, p.y * localScale.y};
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void Object::setActive(bool active) {
    if (active_ == active) return;
    // The engine hears only of a change in the effective state: switching an object under an
    // inactive parent alters its flag, but before and after are both false, so no call is made.
    bool was = activeInHierarchy();
    active_ = active;
    bool now = activeInHierarchy();
    if (live_ && !destroyed_ && was != now) Engine::current().activationChanged(*this, now);
}

// Every check up to the owner test comes before detach, so a refused move leaves the tree
// untouched and only logs why.
void Object::setParent(Object* parent) {
    if (parent == parent_) return;
    auto& engine = Engine::current();
    auto refuse = [&](const std::string& why) {
        engine.log("object: " + name + " stays where it is: " + why);
    };
    if (parent == this) return refuse("an object cannot be its own parent");
    if (parent && parent->destroyed_) return refuse(parent->name + " is destroyed");
    if (parent && parent->template_ != template_)
        return refuse(template_ ? "a template's part cannot go under a live object" : "a live object cannot go under a template");
    // Climbs from the new parent; meeting this object on the way means the move would close a
    // loop, and the climbs over parent_ would never end.
    for (const Object* p = parent; p; p = p->parent_)
        if (p == this) return refuse(parent->name + " lies inside it");
    if (parent && !engine.owns(*parent)) return refuse(parent->name + " belongs to no scene");
    // Read before detaching, because both values depend on the present parent.
    Vec2 world = position();
    float worldRotation = rotation();
    auto owned = engine.detach(*this);
    if (!owned) return refuse(template_ ? "a template stays a template" : "it belongs to no scene");
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        engine.adoptRoot(std::move(owned));
    }
    // Position and rotation are turned back into local values against the new parent. localScale
    // stays as it was, so lossyScale changes when the parents' scales differ.
    setPosition(world);
    setRotation(worldRotation);
}

Object& Object::addChild(const std::string& childName) {
    auto child = std::make_shared<Object>(childName);
    child->parent_ = this;
    child->template_ = template_;
    // Parts of a template carry serial 0; other objects take the engine's next number, which
    // findAllWithTag sorts by.
    child->serial_ = template_ ? 0 : ++Engine::current().serial_;
    Object& ref = *child;
    children_.push_back(std::move(child));
    if (live_) Engine::current().goLive(ref);
    return ref;
}

void Object::attach(std::shared_ptr<Component> c) {
    c->object_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    // A template only holds its components. They are neither registered nor activated; spawnCopy
    // registers their clones instead.
    if (template_) return;
    auto& engine = Engine::current();
    engine.registerComponent(ref);
    if (live_) engine.activate({Ref<Component>(ref)});
}

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

// ---- finding ----

namespace {
// Visits an object before its children and returns true to stop the whole walk. An inactive or
// destroyed object cuts off its subtree, so activeSelf is enough here: the ancestors have already
// passed.
template <class Visit>
bool walkLive(Object& o, Visit& visit) {
    if (o.destroyed() || !o.activeSelf()) return false;
    if (visit(o)) return true;
    for (auto& child : o.children())
        if (walkLive(*child, visit)) return true;
    return false;
}
template <class Visit>
void walkAllLive(Visit visit) {
    for (Object* root : Engine::current().liveRoots())
        if (walkLive(*root, visit)) return;
}
}  // namespace

Object* find(const std::string& name) {
    Object* found = nullptr;
    walkAllLive([&](Object& o) { return o.name == name ? (found = &o, true) : false; });
    return found;
}

Object* findWithTag(const std::string& tag) {
    Object* found = nullptr;
    walkAllLive([&](Object& o) { return o.tag == tag ? (found = &o, true) : false; });
    return found;
}

std::vector<Object*> findAllWithTag(const std::string& tag) {
    std::vector<Object*> found;
    walkAllLive([&](Object& o) {
        if (o.tag == tag) found.push_back(&o);
        // Returning false keeps the walk going through the whole tree; the sort then replaces tree
        // order with serial order.
        return false;
    });
    std::sort(found.begin(), found.end(), [](Object* a, Object* b) { return a->serial() < b->serial(); });
    return found;
}

// ---- spawning ----

namespace {
// Redirects references while spawning. A reference to a node in the map moves to that node's copy;
// one that is null or points outside the copied subtree is left alone.
class Remapper : public FieldVisitor {
public:
    explicit Remapper(const std::unordered_map<Node*, Node*>& map) : map_(map) {}
    void visit(const char*, FieldValue value) override {
        if (auto* ref = std::get_if<RefBase*>(&value)) {
            remap(**ref);
        } else if (auto* list = std::get_if<RefList>(&value)) {
            for (std::size_t i = 0, n = list->size(list->list); i < n; ++i) remap(list->at(list->list, i));
        }
    }

private:
    void remap(RefBase& ref) {
        auto it = map_.find(ref.node());
        if (it != map_.end()) ref.reset(it->second);
    }
    const std::unordered_map<Node*, Node*>& map_;
};

}  // namespace

// Copies one object and recurses into its children, recording each original and its copy in the
// map. Clones are collected with their owners rather than attached, since a reference may point to
// a part not copied yet. template_, live_ and destroyed_ are not copied, so a template yields an
// ordinary object.
std::shared_ptr<Object> Engine::copyTree(const Object& original, std::unordered_map<Node*, Node*>& map,
                                         std::vector<std::pair<Object*, std::shared_ptr<Component>>>& components) {
    auto copy = std::make_shared<Object>(original.name);
    copy->tag = original.tag;
    copy->localPosition = original.localPosition;
    copy->localRotation = original.localRotation;
    copy->localScale = original.localScale;
    copy->size = original.size;
    // The copy is not live yet, so this sets the flag without calling the engine.
    copy->setActive(original.activeSelf());
    map[const_cast<Object*>(&original)] = copy.get();
    for (auto& c : original.components()) {
        auto cc = c->clone();
        map[c.get()] = cc.get();
        components.emplace_back(copy.get(), std::move(cc));
    }
    for (auto& child : original.children()) {
        auto childCopy = copyTree(*child, map, components);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

Object& spawn(const Object& original, Vec2 position, float rotation, Object* parent) {
    return Engine::current().spawnCopy(original, position, rotation, parent);
}

Object& Engine::spawnCopy(const Object& original, Vec2 position, float rotation, Object* parent) {
    if (parent && (parent->destroyed_ || parent->template_)) {
        log("spawn: " + original.name + " goes to the scene's root: " + parent->name + " is " +
            (parent->template_ ? "a template" : "destroyed"));
        parent = nullptr;
    }
    std::unordered_map<Node*, Node*> map;
    std::vector<std::pair<Object*, std::shared_ptr<Component>>> components;
    auto copy = copyTree(original, map, components);
    copy->name = original.name + kCloneSuffix;
    std::vector<Object*> stack{copy.get()};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->serial_ = ++serial_;
        for (auto& child : o->children_) stack.push_back(child.get());
    }
    Remapper remapper(map);
    for (auto& [owner, c] : components) {
        // A clone made by copying the component carries the original's lifecycle flags; without
        // this reset a copy of a running object would count as already awoken and started.
        c->awoken_ = c->started_ = c->startQueued_ = false;
        c->fields(remapper);
        c->object_ = owner;
        owner->components_.push_back(c);
        registerComponent(*c);
    }
    Object& ref = *copy;
    if (parent) {
        copy->parent_ = parent;
        parent->children_.push_back(std::move(copy));
    } else {
        adoptRoot(std::move(copy));
    }
    // Needs parent_ in place, since the world pose is stored relative to it.
    ref.setPosition(position);
    ref.setRotation(rotation);
    // Comes last, so the tree, references and pose are complete when the copy enters the running
    // scene.
    goLive(ref);
    return ref;
}

void destroy(Object& object, double delay) { Engine::current().markDestroyed(object, delay); }
void keepAcrossLoads(Object& object) { Engine::current().keepAcrossLoads(object); }

}  // namespace mm
