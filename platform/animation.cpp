#include "platform/animation.h"

#include <cmath>

#include "platform/time.h"

namespace mm {

namespace {
constexpr double kFlapPeriod = 0.24;  // seconds for wings up and down
}

bool Animator::getBool(const std::string& flag) const {
    auto it = flags_.find(flag);
    return it != flags_.end() && it->second;
}

void Animator::onEnable() { phaseStart_ = time::now(); }

float Animator::motionScale() const {
    if (!enabled || motion != Motion::Pulse) return 1;
    return 1 + 0.06f * static_cast<float>(std::sin((time::now() - phaseStart_) * 4.0));
}

float Animator::motionOffset() const {
    if (!enabled || motion != Motion::Bob) return 0;
    return 0.08f * static_cast<float>(std::sin((time::now() - phaseStart_) * 3.0));
}

bool Animator::showFlapFrame() const {
    if (!enabled || motion != Motion::Flap || !getBool(flapFlag)) return false;
    return std::fmod(time::now() - phaseStart_, kFlapPeriod) < kFlapPeriod / 2;
}

void Animator::fields(FieldVisitor& f) {
    for (auto& [flag, value] : flags_) f(flag.c_str(), value);
}

}  // namespace mm
