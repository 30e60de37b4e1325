/*
 * Reads and adjusts the current engine's clock, which is looked up anew on each call rather than
 * cached.
 */
#include "platform/time.h"

#include <string>

#include "platform/engine.h"

namespace mm::time {

namespace {
Clock& clock() { return Engine::current().clock(); }
}  // namespace

float scale() { return clock().scale; }
// NaN also fails the comparison and becomes 0.
void setScale(float s) { clock().scale = s > 0 ? s : 0; }
float deltaTime() { return clock().delta; }
float unscaledDeltaTime() { return clock().unscaledDelta; }
double now() { return clock().now; }
double realNow() { return clock().realNow; }
long frameCount() { return clock().frame; }
float fixedDeltaTime() { return clock().fixedDelta; }
void setFixedDeltaTime(float seconds) {
    // Zero, negative and NaN steps fail this test, so the previous step stays in force.
    if (seconds > 0) {
        clock().fixedDelta = seconds;
        return;
    }
    Engine::current().log("time: a physics step of " + std::to_string(seconds) + " s is refused; it stays " +
                          std::to_string(clock().fixedDelta) + " s");
}

}  // namespace mm::time
