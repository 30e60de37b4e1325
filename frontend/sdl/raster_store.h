// Finished rasters kept on disk between runs, so a later start need not make them again.
// An entry is written whole under a temporary name and renamed into place, and a read
// checks its header, its length and a checksum of its pixels: a damaged, short or foreign
// entry is a miss, and the next save replaces it. Every failure is silent (a miss).
#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "frontend/sdl/sdl_ptr.h"

namespace mm::sdl {

// The user's cache folder for the app: $XDG_CACHE_HOME/mathmeadow, else
// $HOME/.cache/mathmeadow; empty when neither variable is set.
std::string userCacheDir();

// A source file's part of a store key: its size and modification time, so an edited
// file misses; empty when the file cannot be read.
std::string fileStamp(const std::string& path);

// True when every pixel of the raster is fully opaque: a copy at full alpha then needs no blending.
bool isOpaque(SDL_Surface& raster);

// The pixel layout of a raster's texture: an opaque one's alpha bytes are ignored, so a copy onto
// an output without alpha, stretched or not, takes SDL's direct path (same bytes as ARGB8888).
inline Uint32 textureFormat(bool opaque) { return opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888; }

// A raster as bands of rows, top to bottom, each as wide as the whole: a large one is made
// band by band on several threads and never put together in memory.
using Bands = std::vector<SurfacePtr>;

// A texture made from a raster, and whether that raster is opaque.
struct RasterTexture {
    TexturePtr texture;
    bool opaque = false;
};

class RasterStore {
public:
    // Entries live in dir, made on the first save; an empty dir keeps nothing. Past
    // budgetBytes, the entries used longest ago are removed.
    RasterStore(std::string dir, std::uint64_t budgetBytes);
    RasterStore(const RasterStore&) = delete;  // the saves under way hold on to this one
    RasterStore& operator=(const RasterStore&) = delete;

    // Whether it keeps anything (it has a folder).
    bool keeps() const { return !dir_.empty(); }

    // The raster saved under key as a new static ARGB8888 texture of the renderer (null
    // when missed). The key must name everything the pixels depend on (source, its stamp,
    // the size). Read in strips of rows, so no second whole copy is held in memory.
    RasterTexture load(const std::string& key, SDL_Renderer& renderer) const;
    // Whether an entry is kept under key (loading may still find it damaged).
    bool holds(const std::string& key) const;
    // Keeps the raster under key (converted to ARGB8888 if need be); true when it is kept.
    // Safe on any thread.
    bool save(const std::string& key, SDL_Surface& raster) const;
    // The same for a raster in bands (of one width; none may be null).
    bool save(const std::string& key, const std::vector<SDL_Surface*>& bands) const;
    // Keeps a raster on a thread of its own, so that no frame waits for the disk; the store
    // waits for those saves when it goes. Called from one thread.
    void saveLater(std::string key, Bands bands);

private:
    std::string pathFor(const std::string& key) const;
    void trim() const;

    std::string dir_;
    std::uint64_t budget_;
    std::vector<std::future<void>> saving_;  // last: they end before the rest goes
};

}  // namespace mm::sdl
