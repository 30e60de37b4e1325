// Texts laid out with Andika and kept as textures in their colour (their alpha is applied
// when drawn: blending a tinted copy is far cheaper than tinting while blending), and on
// disk (when given a folder) so a later run shows them without the font engine.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "frontend/sdl/raster_store.h"
#include "frontend/sdl/sdl_ptr.h"
#include "platform/draw.h"

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace mm::sdl {

class TextCache {
public:
    // The faces are read from fontDir; rasters are kept in storeDir across runs (empty: nowhere).
    TextCache(SDL_Renderer* renderer, std::string fontDir, Log log, std::string storeDir = {});
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Layout {
        SDL_Texture* texture = nullptr;  // null: nothing to draw
        int width = 0, height = 0;
    };
    // The text at pixelSize in colour (opaque), in the bold face or not, broken between
    // words into lines no wider than wrapWidth pixels (0: only at its newlines), each
    // line aligned within the block.
    Layout layout(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align, SDL_Color colour);
    // The text with a newline wherever layout() would break it.
    std::string lines(const std::string& text, int pixelSize, bool bold, int wrapWidth);

    // Counts a painted frame; texts unused for a while are freed.
    void endFrame();
    // Frees the texts the frame just counted did not use.
    void dropUnused();
    // Drops every texture (the renderer lost them); fonts stay open.
    void dropTextures();

private:
    struct Sized {
        TTF_Font* font = nullptr;
        std::uint64_t lastUsed = 0;
    };
    struct Face {
        std::string bytes;  // the font file, read once; every size opens from it
        std::string stamp;  // the file's, for the store's keys (read once)
        bool stamped = false;
        bool failed = false;
        std::map<int, Sized> sizes;
    };
    struct Entry {
        TexturePtr texture;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };

    TTF_Font* font(bool bold, int pixelSize);
    // Closes the sizes of the faces no text used for a while (a zoom opens one a frame).
    void closeUnusedSizes(std::uint64_t framesKept);
    SurfacePtr render(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align, SDL_Color colour);
    std::string storeKey(const std::string& layoutKey, bool bold);
    std::string fontPath(bool bold) const;

    SDL_Renderer* renderer_;
    std::string fontDir_;
    Log log_;
    RasterStore store_;
    bool ttfReady_ = false;
    Face faces_[2];  // regular, bold
    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace mm::sdl
