// SVG art rasterised at the size it is shown, loaded on first use.
#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <unordered_map>
#include <vector>

#include "frontend/sdl/sdl_ptr.h"

namespace mm::sdl {

class ArtCache {
public:
    enum class Sharpness {
        Now,         // every texture is sharp when first returned (screenshots)
        Background,  // large art shows a quick soft raster first while the sharp one is made aside
    };

    // Art comes from artDir/NAME.svg; each missing name is reported to log once.
    ArtCache(SDL_Renderer* renderer, std::string artDir, Log log, Sharpness sharpness);

    // A texture of the art for a box of width x height output pixels: at least that
    // sharp in both directions, the art's own proportions. Null when the art is missing.
    SDL_Texture* texture(const std::string& name, int width, int height);

    // Swaps in the sharp rasters finished since the last call; true when any did
    // (the screen is worth painting again). Never waits.
    bool sharpen();

    // Counts a painted frame; rasters unused for a while are freed.
    void endFrame();
    // Drops every texture (the renderer lost them); the art files stay read.
    void dropTextures();

private:
    struct Raster {
        TexturePtr texture;
        float scale = 0;  // raster pixels per art unit
        std::uint64_t lastUsed = 0;
    };
    struct Sharpening {  // a sharp raster being made on another thread
        std::string name;
        float scale;
        std::future<SurfacePtr> raster;
    };
    struct Art {
        bool missing = false;
        std::string svg;
        float width = 0, height = 0;  // art units (the SVG's own size)
        std::vector<Raster> rasters;
    };

    Art& art(const std::string& name);
    TexturePtr toTexture(SurfacePtr raster) const;

    SDL_Renderer* renderer_;
    std::string artDir_;
    Log log_;
    Sharpness sharpness_;
    std::unordered_map<std::string, Art> arts_;
    std::vector<Sharpening> sharpening_;
    std::uint64_t frame_ = 0;
};

}  // namespace mm::sdl
