// Paints a frame's DrawList onto any SDL renderer: the window's, or a software
// one over a surface for screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "frontend/sdl/art_cache.h"
#include "frontend/sdl/sdl_ptr.h"
#include "frontend/sdl/text_cache.h"
#include "frontend/sdl/turned_rasters.h"
#include "frontend/sdl/viewport.h"
#include "platform/draw.h"

namespace mm::sdl {

class Painter {
public:
    // Art is read from assetDir/art on first use, the faces from assetDir/fonts; diagnostics (one per missing
    // art name, font trouble) go to log. Sharpness::Background shows large art new
    // after the first frame soft at first and sharpens it aside, so that frame comes
    // sooner, draws zooming large art from a few fixed raster scales and zooming text from
    // a few fixed sizes, and on the software
    // renderer lets a turned raster serve angles within a degree and copies only the
    // shown part of big stretched art (a pixel off at most); Sharpness::Now paints every
    // copy exactly; there too on the software renderer, the list's first items that
    // stood still for a while are painted once into a picture of the output that each
    // later frame copies before painting the rest. Finished art and text rasters are kept in cacheDir across runs, so a
    // later start draws without rasterising (empty: kept in memory only).
    Painter(SDL_Renderer* renderer, const std::string& assetDir, Log log,
            ArtCache::Sharpness sharpness = ArtCache::Sharpness::Now, const std::string& cacheDir = {});

    // Clears the output (black bars around the viewport) and paints the list
    // into the viewport, back to front. Does not present.
    void paint(const DrawList& list, const Viewport& viewport);

    // True when sharper art has arrived since the last paint, so painting the
    // same list again would look better. Never waits.
    bool sharpen();
    // Routes later diagnostics elsewhere.
    void setLog(Log log);
    // Forgets every texture: the renderer lost them (device reset).
    void dropTextures();
    // Frees what the last paint did not use and hands the memory back: a painter that
    // paints seldom (the screenshots), or a screen gone still, keeps nothing of a screen that is gone.
    void dropUnused();
    // The text as it is painted: broken into lines at its box's width, or when it
    // does not wrap on one line, set smaller when wider than its box.
    TextCache::Layout layout(const DrawText& text, const Viewport& viewport);

private:
    struct ImageTexture {
        TexturePtr texture;
        int width = 0, height = 0;
        long serial = 0;
        std::uint64_t lastUsed = 0;
    };

    // The leading items painted once into a picture of the output (with the clear), while they hold still.
    struct StillLayer {
        TexturePtr texture;
        int width = 0, height = 0;
        std::size_t items = 0;  // how many of the list's first items it holds (0: none)
    };

    // A text's pixel size as the frame before had it, by its words (the first item of each frame).
    struct TextSize {
        int pixels = 0;
        std::uint64_t frame = 0;  // the frame it was seen in, plus one
        bool resizing = false;    // its size differs from the frame before's
    };

    // Art new to the screen and the disk is rasterised side by side while the texts are laid out.
    void prepare(const DrawList& list, const Viewport& viewport);
    // How many of the list's first items the still layer paints this frame, built anew when a longer
    // run of items has held still for a while.
    std::size_t stillItems(const DrawList& list, const Viewport& viewport, int outW, int outH);
    void clear(const DrawList& list, const Viewport& viewport, int outW, int outH);
    void paintItems(const DrawList& list, std::size_t begin, std::size_t end, const Viewport& viewport);
    void paintSprite(const DrawSprite& sprite, const Viewport& viewport);
    void paintText(const DrawText& text, const Viewport& viewport);
    void paintImage(const DrawImage& image, const Viewport& viewport);
    // A straight copy; on the software renderer, unless exact, a stretched one copies only what the clip shows.
    void copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& box);
    // Unless exact, text whose size changes from frame to frame (a zoom) is set at a few fixed sizes,
    // an eighth of an octave apart, and drawn shrunk to its own, rather than set anew at every size.
    int setSize(const std::string& text, int pixelSize);
    void endFrame();

    SDL_Renderer* renderer_;
    Log log_;
    ArtCache art_;
    TextCache text_;
    const bool software_;  // the renderer is SDL's software one
    const bool exact_;     // every copy as SDL makes it (screenshots), never an approximation a pixel off
    TurnedRasters turned_;
    SDL_Rect clip_{};   // where the item being painted may show, in output pixels
    TexturePtr white_;  // a flat sprite that must rotate
    std::unordered_map<const void*, ImageTexture> images_;
    std::unordered_map<std::string, TextSize> textSizes_;
    std::uint64_t frame_ = 0;
    StillLayer still_;
    std::vector<DrawItem> previous_;  // the last frame's list, to see what held still
    Viewport previousViewport_;
    Color previousClear_;
    SDL_Point previousOutput_{};
    std::size_t held_ = 0;  // how many leading items are as the frame before
    int heldFor_ = 0;       // for how many frames in a row that many were
};

}  // namespace mm::sdl
