// The birds' wing beat: while a bird's Animator flag "isFlying" is up, its
// Animation plays the two frames NAME and NAME_flap; its wings fold otherwise.
#pragma once

#include <string>

#include "platform/object.h"

namespace mm {

class WingFlap : public Component {
public:
    MM_COMPONENT(WingFlap)
    void update() override;
};

// Gives a bird drawn as `sprite` its Animator, its wing-beat Animation and the WingFlap between them.
void addWings(Object& bird, const std::string& sprite, bool flying = false);

}  // namespace mm
