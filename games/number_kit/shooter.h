// Level one's character is its own projectile: a tap launches it along its
// right axis (landing.h: where it lands).
#pragma once

#include "platform/object.h"

namespace mm {

class ShooterScript : public Component {
public:
    MM_COMPONENT(ShooterScript)
    float Forcevalue = 1000;   // launch strength
    float TorqueValue = 1000;  // spin at launch

    void update() override;  // a tap or Space launches, unless the shot is locked or the tap was on the pause button
    void ShootCharacter();
    void fields(FieldVisitor& f) override {
        f("Forcevalue", Forcevalue);
        f("TorqueValue", TorqueValue);
    }
};

// Switches a character's launching and landing on or off (answer copies are off).
void setLaunchable(Object& character, bool on);

}  // namespace mm
