#include "games/place_value/bear_walk.h"

#include "platform/animation.h"
#include "platform/time.h"

namespace mm {

void BearWalk::update() {
    auto* animator = object().get<Animator>();
    if (!animator || !animator->getBool("bearmove")) return;
    object().setPosition(object().position() + velocity * time::deltaTime());
}

}  // namespace mm
