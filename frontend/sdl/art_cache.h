// SVG art rasterised at the size it is shown, loaded on first use, and kept on disk
// (when given a folder) so a later run skips rasterising.
#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "frontend/sdl/raster_store.h"
#include "frontend/sdl/sdl_ptr.h"

namespace mm::sdl {

class ArtCache {
public:
    enum class Sharpness {
        Now,  // every texture is sharp when first returned (screenshots)
        // Once a first frame has been shown, large art new to the disk shows a quick soft
        // raster first while the sharp one is made aside. The first frame is always sharp.
        Background,
    };

    // Art comes from artDir/NAME.svg; each missing name is reported to log once. Rasters
    // are kept in storeDir across runs (empty: nowhere).
    ArtCache(SDL_Renderer* renderer, std::string artDir, Log log, Sharpness sharpness, std::string storeDir = {});

    struct Drawable {
        SDL_Texture* texture = nullptr;  // null when the art is missing
        bool opaque = false;             // every pixel is: a copy at full alpha needs no blending
        std::uint64_t serial = 0;        // names these pixels: a new raster (a sharper one too) takes a new one
    };
    // A texture of the art for a box of width x height output pixels: at least that
    // sharp in both directions, the art's own proportions.
    Drawable texture(const std::string& name, int width, int height);

    // Starts rasterising, side by side on other threads, the art for these boxes that has
    // no raster yet and none on disk, so that a frame new to the disk waits for its
    // slowest piece of art rather than for all of them in turn. texture() collects them;
    // those it did not (another raster served) go once finished, kept on disk only.
    struct Box {
        std::string name;
        int width = 0, height = 0;
    };
    void prepare(const std::vector<Box>& boxes);

    // Swaps in the sharp rasters finished since the last call; true when any did
    // (the screen is worth painting again). Never waits.
    bool sharpen();

    // Counts a painted frame; rasters unused for a while are freed (true when some were).
    bool endFrame();
    // Frees the rasters the frame just counted did not use.
    void dropUnused();
    // Drops every texture (the renderer lost them); the art files stay read.
    void dropTextures();

private:
    struct Raster {
        RasterTexture made;
        float scale = 0;  // raster pixels per art unit
        std::uint64_t serial = 0;
        std::uint64_t lastUsed = 0;
    };
    struct Sharpening {  // a sharp raster being made on another thread
        std::string name;
        std::string key;  // in the store, where the raster is once made (empty: returned instead)
        float scale;
        std::future<Bands> raster;
    };
    struct Art {
        bool missing = false;
        std::string svg;
        std::string stamp;            // the file's, for the store's keys
        float width = 0, height = 0;  // art units (the SVG's own size)
        std::vector<Raster> rasters;
        int askedWidth = 0, askedHeight = 0;  // the first box of the last frame it was asked for
        std::uint64_t askedFrame = 0;         // that frame, plus one (0: never)
        bool resizing = false;                // that box differs from the one of the frame before
        std::uint64_t resizedAt = 0;          // the last frame drawn resizing, plus one (0: never)
    };

    Art& art(const std::string& name);
    // The raster scale for a box, and a raster close enough to it (null: none yet).
    static float scaleFor(const Art& art, int width, int height);
    static Raster* closest(Art& art, float scale);
    // The largest raster scale, its longer side within the largest raster: for art of whole units, one at
    // which both sides come out whole if one is near, so an opaque picture has no part-covered edge to blend.
    static float largestScale(const Art& art);
    // Whether the art's box this frame differs from the last frame's, as its first box of the frame says,
    // so every copy of the art in a frame is judged alike.
    bool resizing(Art& art, int width, int height) const;
    // With Sharpness::Background, art whose box changes from frame to frame (a zoom) is drawn from a
    // few fixed raster scales, the powers of two, shrunk by up to half, rather than rasterised anew
    // at each size; once the box holds still, its own raster is made.
    bool zooming(Art& art, int width, int height) const;
    static float fixedScale(const Art& art, float scale);
    static Raster* larger(Art& art, float scale);
    // Whether a new raster at this scale is made soft first (its sharp one aside).
    bool quick(const Art& art, float scale) const;
    // The raster's texture, band by band; letGo frees each band once copied.
    RasterTexture toTexture(Bands& raster, bool letGo = true) const;
    // The texture of a raster just made: from the store when it went there (raster empty), else from it.
    RasterTexture collect(const std::string& key, Bands raster);
    static RasterTexture smooth(RasterTexture made);  // scaled smoothly when drawn
    // The art at scale: from the store, else rasterised (quick: a soft one now, the sharp one aside).
    RasterTexture makeTexture(const std::string& name, const Art& art, float scale, bool quick);
    // Frees the rasters prepared and finished that texture() did not collect; how many.
    std::size_t dropUncollected();

    SDL_Renderer* renderer_;
    std::string artDir_;
    Log log_;
    Sharpness sharpness_;
    RasterStore store_;  // before sharpening_: the jobs still running use it
    std::unordered_map<std::string, Art> arts_;
    std::vector<Sharpening> sharpening_;
    std::map<std::string, std::future<Bands>> prepared_;  // by store key
    std::uint64_t frame_ = 0;
    std::uint64_t serials_ = 0;
};

}  // namespace mm::sdl
