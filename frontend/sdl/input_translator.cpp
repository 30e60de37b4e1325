/*
 * Reduces SDL events to one pointer and a small set of keys, appended to the caller's batch. Mouse
 * and touch positions are scaled to output pixels and then mapped through the letterboxed
 * viewport, so setGeometry has to run with the real sizes before positions mean anything.
 * mouseHeld_ and finger_ record which device holds the pointer: at most one is set, and a press
 * from the other is dropped until it is let go.
 */
#include "frontend/sdl/input_translator.h"

#include <algorithm>

namespace mm::sdl {
namespace {

std::optional<Key> keyFor(SDL_Scancode code, Uint16 modifiers) {
    // The digits by where they sit (the top row's, or the keypad's), whatever the layout.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return digitKey(code - SDL_SCANCODE_1 + 1);
    // SDL numbers the keypad's 1 to 9 in a row, so KP_3 gives 3; its 0 comes after the 9 and needs
    // the case below.
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) return digitKey(code - SDL_SCANCODE_KP_1 + 1);
    switch (code) {
    case SDL_SCANCODE_0:
    case SDL_SCANCODE_KP_0: return Key::Digit0;
    case SDL_SCANCODE_BACKSPACE:
    case SDL_SCANCODE_KP_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_TAB: return modifiers & KMOD_SHIFT ? Key::Up : Key::Tab;  // Shift+Tab steps back
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A: return Key::Left;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D: return Key::Right;
    default: return std::nullopt;
    }
}

}  // namespace

// Sizes are raised to at least 1 because fromWindow divides by the window's.
void InputTranslator::setGeometry(int windowWidth, int windowHeight, int outputWidth, int outputHeight) {
    windowWidth_ = std::max(1, windowWidth);
    windowHeight_ = std::max(1, windowHeight);
    outputWidth_ = std::max(1, outputWidth);
    outputHeight_ = std::max(1, outputHeight);
    viewport_ = letterbox(outputWidth_, outputHeight_);
}

// With a window 800 wide and an output 1600 wide, x = 100 becomes output pixel 200.
Vec2 InputTranslator::fromWindow(float x, float y) const {
    return toReference(viewport_, x * outputWidth_ / windowWidth_, y * outputHeight_ / windowHeight_);
}

// SDL gives touches as fractions of the window, so the output size alone scales them.
Vec2 InputTranslator::fromTouch(float x, float y) const {
    return toReference(viewport_, x * outputWidth_, y * outputHeight_);
}

// Keeps the position in last_, so that release() can cancel the pointer where it last was.
bool InputTranslator::pointer(PointerEvent::Type type, Vec2 position, InputBatch& batch) {
    last_ = position;
    batch.pointer.push_back({type, position});
    return true;
}

bool InputTranslator::translate(const SDL_Event& event, InputBatch& batch) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
        if (mouseHeld_ || finger_) return false;
        mouseHeld_ = true;
        return pointer(PointerEvent::Type::Down, fromWindow(float(event.button.x), float(event.button.y)), batch);
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) return false;
        return pointer(PointerEvent::Type::Move, fromWindow(float(event.motion.x), float(event.motion.y)), batch);
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
        if (!mouseHeld_) return false;
        mouseHeld_ = false;
        return pointer(PointerEvent::Type::Up, fromWindow(float(event.button.x), float(event.button.y)), batch);
    case SDL_FINGERDOWN:
        if (mouseHeld_ || finger_) return false;
        finger_ = event.tfinger.fingerId;
        return pointer(PointerEvent::Type::Down, fromTouch(event.tfinger.x, event.tfinger.y), batch);
    case SDL_FINGERMOTION:
        // An empty finger_ equals no id, so this drops both a second finger and one whose press
        // was not taken.
        if (finger_ != event.tfinger.fingerId) return false;
        return pointer(PointerEvent::Type::Move, fromTouch(event.tfinger.x, event.tfinger.y), batch);
    case SDL_FINGERUP:
        if (finger_ != event.tfinger.fingerId) return false;
        finger_.reset();
        return pointer(PointerEvent::Type::Up, fromTouch(event.tfinger.x, event.tfinger.y), batch);
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (event.key.repeat) return false;
        const auto key = keyFor(event.key.keysym.scancode, event.key.keysym.mod);
        if (!key) return false;
        batch.keys.push_back({*key, event.type == SDL_KEYDOWN});
        return true;
    }
    default: return false;
    }
}

// Clears both holders, so the button or finger coming up later adds no Up after this Cancel.
bool InputTranslator::release(InputBatch& batch) {
    if (!mouseHeld_ && !finger_) return false;
    mouseHeld_ = false;
    finger_.reset();
    return pointer(PointerEvent::Type::Cancel, last_, batch);
}

}  // namespace mm::sdl
