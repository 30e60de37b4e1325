// A small effect: each child picture flies out from the centre to `spread`
// times its own offset and shrinks to nothing over `life` seconds.
#pragma once

#include "platform/object.h"
#include "platform/tween.h"

namespace mm {

class Burst : public Component {
public:
    MM_COMPONENT(Burst)
    float spread = 2.5f;
    float life = 1.2f;

    void start() override {
        for (auto& child : object().children()) {
            tween::moveLocal(*child, child->localPosition * spread, life);
            tween::scale(*child, {0, 0}, life).ease(Ease::InOutQuad);
        }
    }
    void fields(FieldVisitor& f) override {
        f("spread", spread);
        f("life", life);
    }
};

}  // namespace mm
