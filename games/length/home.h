// The length game's home screen ("Length2_Home"): every visit starts a fresh
// game, and the first Play ever goes through the instructions.
#pragma once

#include "platform/object.h"

namespace mm {

class Length2_HomeController : public Component {
public:
    MM_COMPONENT(Length2_HomeController)
    void start() override;
    void Play();
    void HowToPlay();
    void Exit();
};

}  // namespace mm
