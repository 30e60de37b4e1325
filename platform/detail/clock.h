// The game clock that time.h reads; the engine advances it once a frame.
#pragma once

namespace mm {

// How far apart two times may lie and still be one moment: frame times summed in
// doubles drift by less.
inline constexpr double kTimeEpsilon = 1e-7;

struct Clock {
    double now = 0, realNow = 0;  // scaled and real seconds since the app started
    float delta = 0, unscaledDelta = 0;
    float scale = 1;           // the global time scale
    float fixedDelta = 0.02f;  // the physics step length
    long frame = 0;

    // One more frame that covers `real` seconds of real time.
    void advance(double real) {
        ++frame;
        unscaledDelta = static_cast<float>(real);
        delta = static_cast<float>(real * scale);
        realNow += real;
        now += real * scale;
    }
};

}  // namespace mm
