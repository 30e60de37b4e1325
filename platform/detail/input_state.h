// The keys and the primary pointer as input.h reads them, and the delivery of
// the frame's pointer events to UI elements and colliders (input.cpp).
#pragma once

#include "platform/host.h"
#include "platform/ref.h"

namespace mm {

class Object;

class InputState {
public:
    struct KeyState {
        bool held = false;
        long downFrame = -1, upFrame = -1;
    };
    struct PointerState {
        bool held = false;
        long downFrame = -1, upFrame = -1;
        Vec2 position;  // screen, y up
    };

    // Takes the frame's key and pointer events and sends the pointer's to
    // whatever lies under it (UI elements first, topmost first, then colliders).
    void deliver(const InputBatch& batch, long frame);

    const KeyState& key(Key k) const { return keys_[static_cast<int>(k)]; }
    const PointerState& pointer() const { return pointer_; }
    Ref<Object> selected;  // the UI element last pressed

private:
    KeyState keys_[4];
    PointerState pointer_;
    struct Gesture {  // one press, from down to up
        Ref<Object> pressTarget, dragTarget, touched;
        bool dragging = false;
        Vec2 downAt;
    } gesture_;
};

}  // namespace mm
