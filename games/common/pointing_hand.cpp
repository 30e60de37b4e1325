/*
 * Glides a hand to a button and, when the glide completes, dips both by chained scale tweens.
 */
#include "games/common/pointing_hand.h"

#include "platform/tween.h"

namespace mm {

namespace {
constexpr Vec2 kDipped{0.9f, 0.9f};

void dip(Object& o) {
    // The reference is tested again on completion, since the object may be gone by then.
    tween::scale(o, kDipped, PointingHand::kPress).onComplete([ref = Ref<Object>(o)] {
        if (ref) tween::scale(*ref, {1, 1}, PointingHand::kPress);
    });
}
}  // namespace

void PointingHand::awake() { object().setActive(false); }

void PointingHand::pressAt(Object& button, float seconds) {
    object().setActive(true);
    tween::killAll(object());
    // A dip cut short by killAll could leave the hand smaller than full size.
    object().localScale = {1, 1};
    Ref<Object> target(button);
    tween::move(object(), button.position() - tip, seconds).onComplete([this, target] { press(target); });
}

void PointingHand::press(const Ref<Object>& button) {
    dip(object());
    if (button) dip(*button);
}

}  // namespace mm
