/*
 * Moves a bird to its perch as a sequence, one step per frame, and turns its picture towards the
 * movement. A subclass picks posToMove, usually through perchByTag(), then starts flyToPos(),
 * which ends by calling the subclass's arrived().
 */
#include "games/birds/bird_flight.h"

#include "platform/random.h"
#include "platform/sprite.h"
#include "platform/time.h"

namespace mm {

Sequence BirdFlight::flyToPos() {
    while (posToMove && object().position() != posToMove->position()) {
        Vec2 here = object().position();
        Vec2 there = posToMove->position();
        // The index is 0 to 3, hence the check for four entries.
        float s = speed.size() >= 4 ? speed[static_cast<std::size_t>(random::range(0, 4))] : 0;
        float stepLength = s * time::deltaTime();
        Vec2 gap = there - here;
        face(gap.x);
        float distance = gap.length();
        // The last step lands exactly on the perch; without that the bird would overshoot and the
        // loop's test for equal positions might never end. At speed 2 and 0.05 s a step is 0.1: a
        // gap of 0.5 shrinks to 0.4, a gap of 0.08 is closed.
        object().setPosition(distance <= stepLength ? there : here + gap * (stepLength / distance));
        co_await endOfFrame();
    }
    arrived();
}

void BirdFlight::face(float dx) {
    auto* sr = object().get<SpriteRenderer>();
    if (sr && dx != 0) sr->flipX = dx < 0;  // the pictures look to the right
}

void BirdFlight::setFlying(bool flying) {
    if (myAnim) myAnim->setBool("isFlying", flying);
}

BirdsController* BirdFlight::controller() const { return LevelMan ? LevelMan->get<BirdsController>() : nullptr; }

Object* BirdFlight::perchByTag(const std::vector<std::pair<const char*, PerchOp>>& byTag) const {
    BirdsController* owner = controller();
    if (!owner) return nullptr;
    // The first entry with the bird's tag wins, and only its operation runs, so no other band
    // gives up a perch.
    for (auto& [tag, op] : byTag)
        if (object().tag == tag) return (owner->*op)();
    return nullptr;
}

}  // namespace mm
