// Keeps its object level whatever its parent turns to: the ship's target number
// stays readable while the ship turns.
#pragma once

#include "platform/object.h"

namespace mm {

class Upright : public Component {
public:
    MM_COMPONENT(Upright)
    void update() override { object().setRotation(0); }  // after the ship's turn: made after it
};

}  // namespace mm
