// A button held down rather than clicked: level two's turn buttons say true
// when pressed and false when let go.
#pragma once

#include <functional>
#include <vector>

#include "platform/object.h"

namespace mm {

class HoldButton : public Component {
public:
    MM_COMPONENT(HoldButton)
    std::vector<std::function<void(bool)>> onHold;  // true on press, false on release

    bool handles(Pointer p) const override { return p == Pointer::Down || p == Pointer::Up; }
    void onPointer(Pointer p, const PointerData&) override {
        for (auto& fn : onHold) fn(p == Pointer::Down);
    }
    // Let go when the button goes away mid-press (a pause panel opening over it).
    void onDisable() override {
        for (auto& fn : onHold) fn(false);
    }
};

}  // namespace mm
