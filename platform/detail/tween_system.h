// The running tweens that tween.h starts; the engine advances them once a frame.
#pragma once

#include <functional>
#include <vector>

#include "platform/ref.h"
#include "platform/tween.h"

namespace mm {

class TweenSystem {
public:
    struct Entry {
        long id;
        Ref<Object> owner;
        float duration, elapsed = 0, delay = 0;
        Ease ease = Ease::OutQuad;
        std::function<std::function<void(float)>()> begin;  // reads the start value, gives the step
        std::function<void(float)> apply;                   // eased progress 0..1
        std::function<void()> done;
        bool killed = false;
    };

    // A new tween of the owner; `begin` runs when it first advances.
    long start(Object& owner, float duration, std::function<std::function<void(float)>()> begin);
    // The running tween with this id, or null once it has ended.
    Entry* find(long id);
    // Advances every tween by `delta` seconds; those started meanwhile wait for the next frame.
    void run(float delta);
    void killAll(const Object& owner);

private:
    std::vector<Entry> tweens_;
    long nextId_ = 1;
};

}  // namespace mm
