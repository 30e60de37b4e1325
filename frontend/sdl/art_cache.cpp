#include "frontend/sdl/art_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "frontend/sdl/svg_size.h"

namespace mm::sdl {
namespace {

// A raster serves sizes from a little above its own (upscaling blurs soon)
// to somewhat below it (downscaling stays sharp), so a pulsing sprite is not
// rasterised every frame.
constexpr float kMaxUpscale = 1.02f;
constexpr float kMaxDownscale = 1.15f;
constexpr int kMaxRasterSide = 4096;
// Art larger than this many pixels is first shown from a raster of half the
// scale (a quarter of the work) while the sharp one is made on another thread.
constexpr float kQuickRasterArea = 512 * 512;
constexpr std::uint64_t kFramesKept = 300;
constexpr std::uint64_t kSweepEvery = 60;

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

// The document rasterised to fit width x height pixels (0 x 0: its natural size).
SurfacePtr loadSvg(const std::string& svg, int width, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) return nullptr;
    SurfacePtr raster(IMG_LoadSizedSVG_RW(source, width, height));
    SDL_RWclose(source);
    return raster;
}

// The art at scale raster pixels per art unit, in the layout renderers blend fastest
// (the software one without converting). Safe on any thread.
SurfacePtr rasterSvg(const std::string& svg, float width, float height, float scale) {
    const int w = std::max(1, int(std::ceil(width * scale - 0.01f)));
    const int h = std::max(1, int(std::ceil(height * scale - 0.01f)));
    SurfacePtr raster = loadSvg(svg, w, h);
    if (!raster) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(raster.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

}  // namespace

ArtCache::ArtCache(SDL_Renderer* renderer, std::string artDir, Log log, Sharpness sharpness)
    : renderer_(renderer), artDir_(std::move(artDir)), log_(std::move(log)), sharpness_(sharpness) {}

ArtCache::Art& ArtCache::art(const std::string& name) {
    auto found = arts_.find(name);
    if (found != arts_.end()) return found->second;
    Art& art = arts_[name];

    const std::string path = artDir_ + "/" + name + ".svg";
    auto svg = readFile(path);
    if (!svg) {
        art.missing = true;
        log_("art: cannot read " + path);
        return art;
    }
    art.svg = std::move(*svg);
    auto size = svgSize(art.svg);
    if (!size) {
        // No plain size declared: let the rasteriser report the natural one.
        if (SurfacePtr natural = loadSvg(art.svg, 0, 0)) size = Vec2{float(natural->w), float(natural->h)};
    }
    if (!size || size->x <= 0 || size->y <= 0) {
        art.missing = true;
        log_("art: cannot draw " + path);
        return art;
    }
    art.width = size->x;
    art.height = size->y;
    return art;
}

TexturePtr ArtCache::toTexture(SurfacePtr raster) const {
    if (!raster) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, raster.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

SDL_Texture* ArtCache::texture(const std::string& name, int width, int height) {
    Art& a = art(name);
    if (a.missing || width <= 0 || height <= 0) return nullptr;

    float scale = std::max(width / a.width, height / a.height);
    const float largest = std::max(a.width, a.height) * scale;
    if (largest > kMaxRasterSide) scale *= kMaxRasterSide / largest;

    Raster* best = nullptr;
    for (Raster& r : a.rasters) {
        if (r.scale * kMaxUpscale < scale || r.scale > scale * kMaxDownscale) continue;
        if (!best || std::fabs(r.scale - scale) < std::fabs(best->scale - scale)) best = &r;
    }
    if (!best) {
        const bool quick = sharpness_ == Sharpness::Background && a.width * a.height * scale * scale > kQuickRasterArea;
        TexturePtr texture = toTexture(rasterSvg(a.svg, a.width, a.height, quick ? scale / 2 : scale));
        if (quick && texture) {
            sharpening_.push_back({name, scale, std::async(std::launch::async, rasterSvg, a.svg, a.width, a.height, scale)});
        }
        if (!texture) {
            a.missing = true;
            a.rasters.clear();
            log_("art: cannot draw " + artDir_ + "/" + name + ".svg: " + SDL_GetError());
            return nullptr;
        }
        best = &a.rasters.emplace_back(Raster{std::move(texture), scale, frame_});
    }
    best->lastUsed = frame_;
    return best->texture.get();
}

bool ArtCache::sharpen() {
    bool swapped = false;
    for (auto job = sharpening_.begin(); job != sharpening_.end();) {
        if (job->raster.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++job;
            continue;
        }
        TexturePtr sharp = toTexture(job->raster.get());
        auto& rasters = arts_[job->name].rasters;
        // The soft raster may be gone already (unused for long, or the renderer was reset).
        auto soft = std::find_if(rasters.begin(), rasters.end(), [&](const Raster& r) { return r.scale == job->scale; });
        if (sharp && soft != rasters.end()) {
            soft->texture = std::move(sharp);
            swapped = true;
        }
        job = sharpening_.erase(job);
    }
    return swapped;
}

void ArtCache::endFrame() {
    ++frame_;
    if (frame_ % kSweepEvery != 0) return;
    for (auto& [name, art] : arts_) {
        std::erase_if(art.rasters, [&](const Raster& r) { return frame_ - r.lastUsed > kFramesKept; });
    }
}

void ArtCache::dropTextures() {
    for (auto& [name, art] : arts_) art.rasters.clear();
}

}  // namespace mm::sdl
