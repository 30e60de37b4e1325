// The look of level two's hit effects: each grows out of the comet when it
// appears (in scaled time, so slow motion slows it too).
#pragma once

#include "platform/object.h"
#include "platform/tween.h"

namespace mm {

class BurstEffect : public Component {
public:
    MM_COMPONENT(BurstEffect)
    float seconds = 0.6f;
    void start() override {
        Vec2 full = object().localScale;
        object().localScale = full * 0.3f;
        tween::scale(object(), full * 1.2f, seconds);
    }
    void fields(FieldVisitor& f) override { f("seconds", seconds); }
};

}  // namespace mm
