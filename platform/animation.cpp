/*
 * Plays clips on scaled time and computes an Animator's beat and bob. Each update turns the
 * elapsed seconds into a fractional frame, wraps or stops it at the clip's length, and show() puts
 * that frame's sprite and rotation on the object. An Animator changes nothing on its object: its
 * motion is a sine of the time since it was enabled, for others to read.
 */
#include "platform/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/sprite.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace mm {


float AnimationClip::length() const {
    float keys = rotation.empty() ? 0 : rotation.back().frame;
    // With 3 sprites and a last key at frame 20 this is 20, and the third sprite stays up while
    // the rotation finishes.
    return std::max(static_cast<float>(frames.size()), keys);
}

float AnimationClip::rotationAt(float frame) const {
    if (rotation.empty()) return 0;
    if (frame <= rotation.front().frame) return rotation.front().degrees;
    for (std::size_t i = 1; i < rotation.size(); ++i) {
        const RotationKey& a = rotation[i - 1];
        const RotationKey& b = rotation[i];
        // Relies on the keys being in frame order: the first key not before the frame closes its
        // span.
        if (frame > b.frame) continue;
        float t = b.frame > a.frame ? (frame - a.frame) / (b.frame - a.frame) : 1;
        // Smoothstep, level at both keys: from -30 at frame 0 to 30 at frame 10, frame 2.5 has t
        // 0.25 and weight 0.156, so about -20.6 degrees.
        return a.degrees + (b.degrees - a.degrees) * t * t * (3 - 2 * t);
    }
    return rotation.back().degrees;
}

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
    if (!playing_ || !clip) return;
    float length = clip->length();
    if (length <= 0) return;
    elapsed_ += time::deltaTime();
    double at = elapsed_ * std::max(clip->frameRate, 0.0f);
    if (clip->loop) {
        // At 12 frames per second, 0.75 s into a 6-frame loop is frame 9, wrapped to 3.
        at = std::fmod(at, length);
    } else if (at >= length) {
        at = length;
        playing_ = false;
    }
    show(static_cast<float>(at));
}

void Animation::show(float at) {
    frame_ = static_cast<int>(std::floor(at));
    if (!clip) return;
    if (!clip->rotation.empty()) object().localRotation = clip->rotationAt(at);
    if (clip->frames.empty()) return;
    int last = static_cast<int>(clip->frames.size()) - 1;
    // A clip that has run out stands at its length, one past the last index, so the clamp keeps
    // the last sprite.
    const std::string& sprite = clip->frames[static_cast<std::size_t>(std::clamp(frame_, 0, last))];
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
    // Swings between 0.94 and 1.06 about every 1.6 seconds, starting from 1 when enabled.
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
