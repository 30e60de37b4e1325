/*
 * Moves positions and single fields from their current value to a target over time. Each builder
 * gives the engine's tween system a begin function, which reads the start value once any delay has
 * passed and returns the step that applies progress from 0 to 1. The system's run advances the
 * entries, eases their progress, reports completion and then drops the finished ones. A Tween
 * refers to its entry by id and looks it up on each call, so it may outlive the entry.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace mm {

namespace {
float eased(Ease e, float t) {
    switch (e) {
    case Ease::Linear: return t;
    // The second half mirrors the first: 0.25 gives 0.125 and 0.75 gives 0.875, and both halves
    // meet at 0.5.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::OutQuad: break;
    }
    // OutQuad starts fast and slows down: halfway in time is already 0.75 of the way.
    return 1 - (1 - t) * (1 - t);
}

template <class T>
T lerp(T a, T b, float t) {
    return a + (b - a) * t;
}
Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// Starts a tween; `begin` runs when it first advances and returns the apply step,
// so the start value is read after any delay.
Tween start(Object& owner, float duration, std::function<std::function<void(float)>()> begin) {
    auto& engine = Engine::current();
    if (owner.destroyed()) {
        engine.log("tween: " + owner.name + " is destroyed; it does not move");
        return Tween();
    }
    return Tween(engine.tweens().start(owner, duration, std::move(begin)));
}

TweenSystem::Entry* running(long id) { return Engine::current().tweens().find(id); }
}  // namespace

long TweenSystem::start(Object& owner, float duration, std::function<std::function<void(float)>()> begin) {
    long id = nextId_++;
    // A negative duration counts as 0, which completes on the first advance. OutQuad holds unless
    // ease() changes it.
    tweens_.push_back({id, Ref<Object>(owner), std::max(duration, 0.0f), 0, 0, Ease::OutQuad, std::move(begin), {}, {}, false});
    return id;
}

// A killed entry counts as gone even while it still sits in the list. Use the pointer at once:
// starting a tween or finishing a run may move the entries.
TweenSystem::Entry* TweenSystem::find(long id) {
    for (auto& t : tweens_)
        if (t.id == id && !t.killed) return &t;
    return nullptr;
}

void TweenSystem::run(float delta) {
    std::size_t n = tweens_.size();  // tweens started by a completion run next frame
    for (std::size_t i = 0; i < n; ++i) {
        auto& e = tweens_[i];
        if (e.killed) continue;
        Object* o = e.owner.get();
        if (!o || o->destroyed()) {
            e.killed = true;
            continue;
        }
        float step = delta;
        if (e.delay > 0) {
            e.delay -= step;
            if (e.delay > 0) continue;
            // Time left over from the delay goes into the tween: a delay of 0.1 and a step of 0.25
            // leave -0.15, so the tween advances by 0.15.
            step = -e.delay;
            e.delay = 0;
        }
        e.elapsed += step;
        // A zero duration goes straight to 1, which avoids dividing by zero.
        float t = e.duration > 0 ? std::min(e.elapsed / e.duration, 1.0f) : 1.0f;
        // Runs once per tween, since `apply` is set from then on; this fixes the start value.
        if (!e.apply) e.apply = e.begin();
        auto apply = e.apply;  // a copy: the step may start tweens and move the list
        Ease ease = e.ease;
        apply(t >= 1 ? 1 : eased(ease, t));
        // Looked up again by index because the step may have moved the list. A kill made by the
        // step itself also suppresses the completion call.
        if (t >= 1 && !tweens_[i].killed) {
            // Marked before the callback, so the tween already reads as inactive inside it.
            tweens_[i].killed = true;
            // The callback is copied out, so it stays alive if it starts tweens and the list
            // moves.
            if (auto done = tweens_[i].done) done();
        }
    }
    // Kills just set a flag and entries leave here, after the loop, so its indexes stay valid.
    std::erase_if(tweens_, [](const Entry& e) { return e.killed; });
}

void TweenSystem::killAll(const Object& owner) {
    // The completion callbacks of these tweens do not run.
    for (auto& t : tweens_)
        if (t.owner.get() == &owner) t.killed = true;
}

Tween& Tween::onComplete(std::function<void()> fn) {
    if (auto* e = running(id_)) e->done = std::move(fn);
    return *this;
}
Tween& Tween::ease(Ease ease) {
    if (auto* e = running(id_)) e->ease = ease;
    return *this;
}
Tween& Tween::delay(float seconds) {
    // Replaces whatever delay remains. On a tween already under way it pauses progress for that
    // long, then continues from the same point.
    if (auto* e = running(id_)) e->delay = seconds;
    return *this;
}
void Tween::kill() {
    // The object stays where the last step put it, and the completion callback does not run.
    if (auto* e = running(id_)) e->killed = true;
}
bool Tween::active() const { return running(id_) != nullptr; }

namespace tween {

Tween move(Object& o, Vec2 target, float duration) {
    Ref<Object> ref(o);
    return start(o, duration, [ref, target] {
        Vec2 from = ref->position();
        return std::function<void(float)>([ref, from, target](float t) { ref->setPosition(lerp(from, target, t)); });
    });
}

namespace {
// A tween of one plain field of the object or of one of its components.
template <class Owner, class Value>
Tween field(Owner& owner, Object& object, Value Owner::*member, Value target, float duration) {
    Ref<Owner> ref(owner);
    return start(object, duration, [ref, member, target] {
        Value from = (*ref).*member;
        return std::function<void(float)>([ref, member, from, target](float t) {
            // The scheduler checks the object, not the component whose field this may be, so that
            // is checked here.
            if (ref) (*ref).*member = lerp(from, target, t);
        });
    });
}
}  // namespace

Tween moveLocal(Object& o, Vec2 target, float duration) { return field(o, o, &Object::localPosition, target, duration); }
Tween scale(Object& o, Vec2 target, float duration) { return field(o, o, &Object::localScale, target, duration); }
Tween rotate(Object& o, float degrees, float duration) { return field(o, o, &Object::localRotation, degrees, duration); }
Tween orthoSize(Camera& camera, float target, float duration) {
    return field(camera, camera.object(), &Camera::orthographicSize, target, duration);
}
Tween color(Image& image, Color target, float duration) {
    return field(image, image.object(), &Image::color, target, duration);
}
Tween color(SpriteRenderer& sprite, Color target, float duration) {
    return field(sprite, sprite.object(), &SpriteRenderer::color, target, duration);
}
Tween fill(Image& image, float target, float duration) {
    return field(image, image.object(), &Image::fillAmount, target, duration);
}

Tween jump(Object& o, Vec2 target, float power, int jumps, float duration) {
    Ref<Object> ref(o);
    // Zero or negative counts still make one hop.
    int hops = std::max(jumps, 1);
    Tween tween = start(o, duration, [ref, target, power, hops] {
        Vec2 from = ref->position();
        return std::function<void(float)>([ref, from, target, power, hops](float t) {
            // Progress within the current hop: with 2 hops, t = 0.25 gives 0.5, the top of the
            // first, and t = 0.5 gives 0, its landing.
            float hop = std::fmod(t * hops, 1.0f);
            if (t >= 1) hop = 0;
            Vec2 p = lerp(from, target, t);
            // The parabola is 0 at both ends of a hop and peaks at exactly `power` in the middle,
            // as 4 * 0.5 * 0.5 is 1.
            p.y += power * 4 * hop * (1 - hop);
            ref->setPosition(p);
        });
    });
    // Linear progress gives the hops equal lengths in time; a later ease() call replaces it.
    return tween.ease(Ease::Linear);
}

void killAll(Object& o) { Engine::current().tweens().killAll(o); }

}  // namespace tween
}  // namespace mm
