// Owning pointers for SDL objects (so every early return frees what it made), and the diagnostic sink.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

namespace mm::sdl {

struct SdlDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;

// A one-line diagnostic sink.
using Log = std::function<void(const std::string&)>;

}  // namespace mm::sdl
