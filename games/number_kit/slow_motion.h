// Level two's slow-motion clock.
#pragma once

#include "platform/object.h"

namespace mm {

// Every hit drops time to a crawl; each frame of real time brings it back.
class TimeManager : public Component {
public:
    MM_COMPONENT(TimeManager)
    static inline Ref<TimeManager> tm;  // the live clock
    float slowdownFactor = 0.05f;       // the time scale right after a hit
    float slowdownLength = 2;           // real seconds of a full climb from 0 to 1

    void start() override { tm = this; }
    void update() override;  // unscaled time
    void onDestroy() override;
    void DoSlowMotion();
    void fields(FieldVisitor& f) override {
        f("slowdownFactor", slowdownFactor);
        f("slowdownLength", slowdownLength);
    }
};

// The normal game time between two physics steps.
inline constexpr float kPhysicsStep = 0.02f;

}  // namespace mm
