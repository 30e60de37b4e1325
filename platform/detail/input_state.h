// The keys and the primary pointer as input.h reads them, and the delivery of
// the frame's pointer events to UI elements and colliders (input.cpp).
#pragma once

#include "platform/detail/clock.h"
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

    // How long a new screen takes no press, in real seconds: a double tap is one tap.
    static constexpr double kNewScreenGuard = 0.4;

    // Takes the frame's key and pointer events and sends the pointer's to
    // whatever lies under it (UI elements first, topmost first, then colliders).
    // A press in a new screen's guard, or one begun before the screen, reaches nothing.
    void deliver(const InputBatch& batch, const Clock& clock);
    // A scene was loaded at real time `realNow`: its guard starts, and a press
    // still held is dropped until it is let go.
    void sceneLoaded(double realNow);
    // Whether a press at real time `realNow` reaches the screen.
    bool takesPressAt(double realNow) const;

    const KeyState& key(Key k) const { return keys_[static_cast<int>(k)]; }
    const PointerState& pointer() const { return pointer_; }
    Ref<Object> selected;  // the UI element last pressed

private:
    KeyState keys_[4];
    PointerState pointer_;
    double guardEnd_ = 0;   // real time from which the screen takes presses
    bool dropping_ = false;  // the press held now reaches nothing, up to its release
    struct Gesture {  // one press, from down to up
        Ref<Object> pressTarget, dragTarget, touched;
        bool dragging = false;
        Vec2 downAt;
    } gesture_;
};

}  // namespace mm
