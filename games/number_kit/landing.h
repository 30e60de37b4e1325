// Level one's character lands: it bounces off a border, and a box it reaches
// judges the answer, right or wrong.
#pragma once

#include "platform/object.h"

namespace mm {

class OnCollisionScript : public Component {
public:
    MM_COMPONENT(OnCollisionScript)
    void onCollisionEnter2D(const Collision2D& hit) override;
};

}  // namespace mm
