/*
 * Turns an object along its clip's keyframes: update advances a looping frame count and rotationAt
 * eases between the two keys around it.
 */
#include "games/number_kit/swing_animation.h"

#include <cmath>

#include "platform/time.h"

namespace mm {

float SwingClip::rotationAt(float frame) const {
    if (keys.empty()) return 0;
    if (frame <= keys.front().frame) return keys.front().degrees;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (frame <= b.frame) {
            float t = b.frame > a.frame ? (frame - a.frame) / (b.frame - a.frame) : 1;
            // A quarter of the way from 0 to 40 degrees, t = 0.25 eases to 0.15625, which gives
            // 6.25 degrees.
            float eased = t * t * (3 - 2 * t);  // slows at each end of the swing
            return a.degrees + (b.degrees - a.degrees) * eased;
        }
    }
    return keys.back().degrees;
}

void SwingAnimation::Play() {
    playing_ = true;
    frame_ = 0;
}

void SwingAnimation::Stop() { playing_ = false; }

void SwingAnimation::update() {
    // A length of 0 also covers a clip without keys, for which fmod and front() below would be
    // invalid.
    if (!playing_ || !clip || clip->length() <= 0) return;
    frame_ = std::fmod(frame_ + time::deltaTime() * clip->frameRate, clip->length());
    object().localRotation = clip->rotationAt(clip->keys.front().frame + frame_);
}

}  // namespace mm
