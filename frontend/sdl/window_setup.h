// The window, renderer and font choices shared by the host and the bare speed floor,
// so the floor measures exactly what the app pays for.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <initializer_list>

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

// Height the window system's title bar and frame may add around the window.
inline constexpr int kFrameAllowance = 48;

struct WindowSize {
    int width = kWindowWidth, height = kWindowHeight;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The largest 16:9 window, at most kWindowWidth x kWindowHeight, that fits with its frame
// in a screen's work area (the screen less its panels); the full size when none is known.
inline WindowSize windowSizeFor(int areaWidth, int areaHeight) {
    if (areaWidth <= 0 || areaHeight <= kFrameAllowance) return {};
    const int width = std::min({kWindowWidth, areaWidth, (areaHeight - kFrameAllowance) * 16 / 9});
    return {width, width * 9 / 16};
}

// A resizable window drawn at the real pixel size on high-density screens, sized to fit
// the first screen's work area.
inline SDL_Window* createAppWindow() {
    // The software renderer paints the window's own pixels, without a GL context behind them.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority("SDL_VIDEO_X11_WMCLASS", kWindowClass, SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority("SDL_VIDEO_WAYLAND_WMCLASS", kWindowClass, SDL_HINT_DEFAULT);
    SDL_Rect area{};
    const WindowSize size = SDL_GetDisplayUsableBounds(0, &area) == 0 ? windowSizeFor(area.w, area.h) : WindowSize{};
    return SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// True when the renderer draws with OpenGL on a software rasteriser (its GL renderer
// string names one): with no GPU, SDL's own software renderer costs a fraction of the CPU.
inline bool onSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || SDL_strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name) return false;
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (SDL_strstr(name, software)) return true;
    }
    return false;
}

// SDL's default accelerated renderer, synchronised to the display where the driver can;
// SDL's software renderer instead when that one is OpenGL on a software rasteriser. The
// SDL_RENDER_DRIVER variable (or hint) picks a renderer, and is then kept whatever it is.
inline SDL_Renderer* createAppRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer || SDL_GetHint(SDL_HINT_RENDER_DRIVER) || !onSoftwareGl(renderer)) return renderer;
    SDL_DestroyRenderer(renderer);
    if (SDL_Renderer* software = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) return software;
    return SDL_CreateRenderer(window, -1, 0);
}

}  // namespace mm::sdl
