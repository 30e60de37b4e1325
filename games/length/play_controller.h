// The length game's instructions ("Length2_HowToPlay"), which run themselves:
// after a second the object glides onto the strip, and at 5 s the question opens.
#pragma once

#include "platform/object.h"

namespace mm {

class Length2_PlayController : public Component {
public:
    MM_COMPONENT(Length2_PlayController)
    int count = 0;         // steps taken
    Ref<Object> obj;       // the object that glides onto the strip
    bool objMove = false;  // the glide has started

    static constexpr Vec2 kGlideEnd{-6.34f, -2.57f};
    static constexpr float kGlideSpeed = 7;  // world units a second

    void start() override;
    void update() override;  // the glide
    void Instruction();      // one step, every second from the start
    void SkipButton();

    void fields(FieldVisitor& f) override {
        f("count", count);
        f("obj", obj);
        f("objMove", objMove);
    }
};

}  // namespace mm
