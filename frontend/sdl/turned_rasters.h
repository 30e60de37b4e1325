// Turned (or mirrored) sprites for SDL's software renderer, which turns a picture anew,
// into new memory, on every copy: each is turned once into a texture of its own, kept
// while its angle and size hold (unless kept exact, within a pixel: a moving box's rounded
// edges make it a pixel wider now and then), and only its inked part is copied. Angles are snapped to steps of
// a degree (or of half a pixel at its corners, where that is more), unless kept exact. A
// sprite that turns past a step every frame is turned by SDL directly until it slows, as
// keeping it would cost more than it saves.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/sdl/sdl_ptr.h"

namespace mm::sdl {

class TurnedRasters {
public:
    // exactAngles: a kept raster serves its own angle only, so every copy is as SDL turns it.
    TurnedRasters(SDL_Renderer* renderer, bool exactAngles) : renderer_(renderer), exactAngles_(exactAngles) {}

    // One copy: the source part of a texture, into a box of whole output pixels, turned
    // counter-clockwise by rotation degrees about the box's centre, mirrored first when
    // flipX. serial names the texture's pixels (the same serial, the same pixels).
    struct Copy {
        SDL_Texture* texture = nullptr;
        std::uint64_t serial = 0;
        SDL_Rect source{}, box{};
        float rotation = 0;
        bool flipX = false;
    };
    // Paints the copy tinted by color, as a turned copy of the texture would, inside the
    // clip (the renderer's clip rect, put back after turning). False: it could not, or the
    // sprite is still turning, and nothing was painted.
    bool paint(const Copy& copy, SDL_Color color, const SDL_Rect& clip);

    // Counts a painted frame; turned rasters unused for a while are freed.
    void endFrame();
    // Frees the turned rasters the frame just counted did not use.
    void dropUnused();
    // Forgets every texture (the renderer lost them).
    void dropTextures() { turned_.clear(); }

private:
    struct Turned {
        Copy copy;  // what it was turned from (its texture may be gone: the serial says)
        TexturePtr texture;
        int side = 0;    // a square that holds the box at any angle
        SDL_Rect ink{};  // the part of the texture with any ink
        std::uint64_t lastUsed = 0;
    };

    // A raster turned from the same pixels into a box of the same size, at an angle close enough.
    Turned* find(const Copy& copy, float step);
    // Whether the sprite of this copy (the same shape near where it was last frame) turned further
    // than step since the last frame, or within the last few.
    bool turning(const Copy& copy, float step);
    // Where to turn a raster for the copy: one of the same shape that this frame has not used, or a new one.
    Turned& room(const Copy& copy);
    bool turn(Turned& turned, const Copy& copy, const SDL_Rect& clip);
    // How many pixels a kept raster's box may differ from the copy's a side: a pixel unless exact.
    int slack() const { return exactAngles_ ? 0 : 1; }

    SDL_Renderer* renderer_;
    const bool exactAngles_;
    std::vector<Turned> turned_;
    struct Motion {
        Copy last;
        std::uint64_t seen = 0, movedAt = 0;
    };
    std::vector<Motion> motions_;  // the sprites painted turned last frame
    std::vector<Uint32> pixels_;   // read back to find the ink; kept for the next turn
    std::uint64_t frame_ = 0;
};

}  // namespace mm::sdl
