#include "platform/animation.h"

#include <cmath>

#include "platform/sprite.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace mm {


void Animation::play() {
    playing_ = true;
    elapsed_ = 0;
    show(0);
}

void Animation::stop() {
    playing_ = false;
    elapsed_ = 0;
    show(0);
}

void Animation::onEnable() {
    if (playAutomatically) play();
}

void Animation::update() {
    if (!playing_ || !clip || clip->frames.empty()) return;
    elapsed_ += time::deltaTime();
    int n = static_cast<int>(clip->frames.size());
    int f = static_cast<int>(std::floor(elapsed_ * std::max(clip->frameRate, 0.0f)));
    if (clip->loop) {
        f %= n;
    } else if (f >= n - 1) {
        f = n - 1;
        playing_ = false;
    }
    show(f);
}

void Animation::show(int f) {
    frame_ = f;
    if (!clip || f < 0 || f >= static_cast<int>(clip->frames.size())) return;
    const std::string& sprite = clip->frames[static_cast<std::size_t>(f)];
    if (auto* sr = object().get<SpriteRenderer>())
        sr->sprite = sprite;
    else if (auto* img = object().get<Image>())
        img->sprite = sprite;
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


void Animator::fields(FieldVisitor& f) {
    for (auto& [flag, value] : flags_) f(flag.c_str(), value);
}

}  // namespace mm
