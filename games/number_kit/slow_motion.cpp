#include "games/number_kit/slow_motion.h"

#include <algorithm>

#include "platform/time.h"

namespace mm {

void TimeManager::DoSlowMotion() {
    time::setScale(slowdownFactor);
    time::setFixedDeltaTime(time::scale() * kPhysicsStep);
}

void TimeManager::update() {
    float u = time::unscaledDeltaTime();
    float scale = time::scale() + u / slowdownLength;
    float step = time::fixedDeltaTime() + (kPhysicsStep / slowdownLength) * u;
    time::setScale(std::clamp(scale, 0.0f, 1.0f));
    time::setFixedDeltaTime(std::clamp(step, 0.0f, kPhysicsStep));
}

// Leaving the level mid-climb must not leave later scenes on a slowed physics step.
void TimeManager::onDestroy() { time::setFixedDeltaTime(kPhysicsStep); }

}  // namespace mm
