/*
 * Keeps a bird's wing animation in step with its isFlying flag, checked on update, so other code
 * only has to set the flag.
 */
#include "games/birds/wing_flap.h"

#include <memory>

#include "platform/animation.h"

namespace mm {

namespace {
constexpr float kBeatsPerSecond = 1 / 0.24f;  // wings up and down
}

void WingFlap::update() {
    auto* flags = object().get<Animator>();
    auto* wings = object().get<Animation>();
    if (!flags || !wings) return;
    bool flying = flags->getBool("isFlying");
    // Acts on a change alone, so a running beat is not restarted every frame.
    if (flying == wings->isPlaying()) return;
    if (flying)
        wings->play();
    else
        wings->stop();
}

void addWings(Object& bird, const std::string& sprite, bool flying) {
    bird.add<Animator>().setBool("isFlying", flying);
    auto& wings = bird.add<Animation>();
    // Two frames a beat at 1 / 0.24 beats a second gives about 8.3 frames a second.
    wings.clip = std::make_shared<AnimationClip>(AnimationClip{{sprite, sprite + "_flap"}, 2 * kBeatsPerSecond});
    wings.playAutomatically = false;
    bird.add<WingFlap>();
}

}  // namespace mm
