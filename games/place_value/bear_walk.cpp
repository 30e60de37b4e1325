/*
 * Matches the walk animation to the animator's flag each frame and moves the object while the flag
 * is true.
 */
#include "games/place_value/bear_walk.h"

#include "platform/animation.h"
#include "platform/time.h"

namespace mm {

void BearWalk::update() {
    auto* animator = object().get<Animator>();
    bool walking = animator && animator->getBool("bearmove");
    if (auto* steps = object().get<Animation>(); steps && steps->isPlaying() != walking) {
        if (walking)
            steps->play();
        else
            steps->stop();
    }
    // Without an Animation the object still moves; without an Animator it stands.
    if (walking) object().setPosition(object().position() + velocity * time::deltaTime());
}

}  // namespace mm
