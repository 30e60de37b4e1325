// The window, renderer and font choices shared by the host and the bare speed floor,
// so the floor measures exactly what the app pays for.
#pragma once

#include <SDL.h>

namespace mm::sdl {

inline constexpr const char* kWindowTitle = "Math Meadow";
inline constexpr int kWindowWidth = 1280;
inline constexpr int kWindowHeight = 720;
// The window's class (X11) and application id (Wayland): the desktop entry's StartupWMClass.
inline constexpr const char* kWindowClass = "mathmeadow";

// The faces, in the asset folder's fonts/ (links to the system's Andika).
inline constexpr const char* kFontRegular = "Andika-Regular.ttf";
inline constexpr const char* kFontBold = "Andika-Bold.ttf";
// Reference sizes from this up use the bold face (numbers and questions).
inline constexpr float kBoldFromSize = 72;

// A resizable window drawn at the real pixel size on high-density screens.
inline SDL_Window* createAppWindow() {
    // The software renderer paints the window's own pixels, without a GL context behind them.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority("SDL_VIDEO_X11_WMCLASS", kWindowClass, SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority("SDL_VIDEO_WAYLAND_WMCLASS", kWindowClass, SDL_HINT_DEFAULT);
    return SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                            kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// SDL's default accelerated renderer (the SDL_RENDER_DRIVER variable picks another),
// synchronised to the display where the driver can.
inline SDL_Renderer* createAppRenderer(SDL_Window* window) {
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) return renderer;
    return SDL_CreateRenderer(window, -1, 0);
}

}  // namespace mm::sdl
