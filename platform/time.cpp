#include "platform/time.h"

#include "platform/engine.h"

namespace mm::time {

namespace {
Clock& clock() { return Engine::current().clock(); }
}  // namespace

float scale() { return clock().scale; }
void setScale(float s) { clock().scale = s > 0 ? s : 0; }
float deltaTime() { return clock().delta; }
float unscaledDeltaTime() { return clock().unscaledDelta; }
double now() { return clock().now; }
double realNow() { return clock().realNow; }
long frameCount() { return clock().frame; }
float fixedDeltaTime() { return clock().fixedDelta; }
void setFixedDeltaTime(float seconds) {
    if (seconds > 0) clock().fixedDelta = seconds;
}

}  // namespace mm::time
