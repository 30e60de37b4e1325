// Turns SDL's mouse, touch and key events into the engine's input, in
// reference-canvas pixels.
#pragma once

#include <SDL.h>

#include <optional>

#include "frontend/sdl/viewport.h"
#include "platform/host.h"

namespace mm::sdl {

class InputTranslator {
public:
    // The window's size in SDL's window coordinates and the renderer's in pixels
    // (they differ on high-density screens).
    void setGeometry(int windowWidth, int windowHeight, int outputWidth, int outputHeight);

    // Adds what the event means to the batch; true when it meant anything. The left
    // button and the first finger each act as the one pointer, never both at once;
    // mouse events SDL makes up from touches are ignored so a touch counts once.
    bool translate(const SDL_Event& event, InputBatch& batch);

    // Lets go of a held pointer where it was, pressing nothing (the window lost focus mid-press).
    bool release(InputBatch& batch);

private:
    Vec2 fromWindow(float x, float y) const;
    Vec2 fromTouch(float x, float y) const;
    bool pointer(PointerEvent::Type type, Vec2 position, InputBatch& batch);

    int windowWidth_ = 1, windowHeight_ = 1;
    int outputWidth_ = 1, outputHeight_ = 1;
    Viewport viewport_ = letterbox(1, 1);
    bool mouseHeld_ = false;
    std::optional<SDL_FingerID> finger_;
    Vec2 last_;
};

}  // namespace mm::sdl
