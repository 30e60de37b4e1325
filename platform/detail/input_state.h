// The keys and the primary pointer as input.h reads them, and the delivery of
// the frame's pointer events to UI elements and colliders (input.cpp).
#pragma once

#include <vector>

#include "platform/detail/clock.h"
#include "platform/host.h"
#include "platform/ref.h"

namespace mm {

class Canvas;
class Object;
struct PointerData;

// The active canvases from the bottom to the top, as they are drawn and hit (topmost last).
std::vector<Canvas*> canvasesBottomToTop();
// The element a tap at the screen point would press (the Click handler under it), or null.
Object* clickTargetAt(Vec2 screen);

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
    // Lets go of the press held now as the system taking it over would (a
    // Cancel): its element hears Up and EndDrag, nothing is clicked or dropped,
    // and the rest of the press reaches nothing. Nothing held, nothing happens.
    void cancelPress(long frame);
    // Whether a press at real time `realNow` reaches the screen.
    bool takesPressAt(double realNow) const;

    const KeyState& key(Key k) const { return keys_[static_cast<int>(k)]; }
    const std::vector<Key>& keysPressed() const { return pressed_; }  // this frame's, in order
    const PointerState& pointer() const { return pointer_; }
    Ref<Object> selected;  // the UI element last pressed

    // Keyboard access (focus.cpp): the focus moves over the buttons a tap could press now.
    void setKeyboardAccess(bool on);
    bool keyboardAccess() const { return keyboardAccess_; }
    Object* focused() const;                   // the focused button while a tap could press it, else null
    void arrowsRead() { arrowsRead_ = true; }  // the screen steers with Left and Right
    // Adds the ring round the focused button, above everything drawn so far.
    void drawFocusRing(DrawList& list) const;

private:
    // A key down that moves or presses the focus; true when the key is spent on it.
    // A press adds the tap it makes to `taps`.
    bool focusKey(Key key, std::vector<PointerEvent>& taps);
    void moveFocus(int step);
    // The press ends: released (Up) or cancelled.
    void letGo(const PointerData& data, bool released, long frame);

    KeyState keys_[kKeyCount];
    std::vector<Key> pressed_;  // the keys that went down this frame, in order, not spent on the focus
    bool keyboardAccess_ = false;
    bool arrowsRead_ = false;  // since the scene was loaded
    Ref<Object> focused_;
    PointerState pointer_;
    double guardEnd_ = 0;    // real time from which the screen takes presses
    bool dropping_ = false;  // the press held now reaches nothing, up to its release
    struct Gesture {         // one press, from down to up
        Ref<Object> pressTarget, dragTarget, touched;
        bool dragging = false;
        Vec2 downAt;
    } gesture_;
};

}  // namespace mm
