// Keeps an object spinning about its own z axis (the whirlpool).
#pragma once

#include "platform/object.h"
#include "platform/time.h"

namespace mm {

class RotationScript : public Component {
public:
    MM_COMPONENT(RotationScript)
    float speed = 10;  // degrees a second

    void update() override { object().localRotation += speed * time::deltaTime(); }
    void fields(FieldVisitor& f) override { f("speed", speed); }
};

}  // namespace mm
