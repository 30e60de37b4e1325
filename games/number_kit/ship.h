// Level two's ship.
#pragma once

#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

// The ship "BattleShip": turns on the spot, fires along its nose, shows the target.
class Bulletshooter : public Component {
public:
    MM_COMPONENT(Bulletshooter)
    Ref<Object> bulletPosition;  // the muzzle
    Ref<Object> bulletTemplate;
    float speed = 10;  // turning, degrees a second
    int notoHit = 0;   // the product that counts as a correct hit
    Ref<Text> textonShip;

    void update() override;  // Space fires; the axis and the turn buttons turn (nothing while time stands still)
    void ShootBullets();
    void GenerateRandomMiddleNumber();
    void fields(FieldVisitor& f) override {
        f("bulletPosition", bulletPosition);
        f("bulletTemplate", bulletTemplate);
        f("speed", speed);
        f("notoHit", notoHit);
        f("textonShip", textonShip);
    }
};

}  // namespace mm
