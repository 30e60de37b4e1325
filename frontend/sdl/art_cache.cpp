#include "frontend/sdl/art_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <optional>
#include <thread>
#include <vector>

#include "frontend/sdl/svg_size.h"
#include "platform/regular_file.h"

namespace mm::sdl {
namespace {

// A raster serves sizes from a little above its own (upscaling blurs soon)
// to somewhat below it (downscaling stays sharp), so a pulsing sprite is not
// rasterised every frame.
constexpr float kMaxUpscale = 1.02f;
constexpr float kMaxDownscale = 1.15f;
// While large art zooms, a raster serves sizes down to half its own.
constexpr float kMaxZoomDownscale = 2;
// For this many frames after art last changed size, rasters it did not draw the frame before are freed.
constexpr std::uint64_t kZoomSettleFrames = 30;
constexpr int kMaxRasterSide = 4096;
// In the first frame, a raster up to this size is handed back before it is kept, so its texture is
// made from it at once and the store keeps it aside (a first run's title backdrop).
constexpr std::size_t kHandedBackBytes = std::size_t(1280) * 720 * 4;
// Art larger than this many pixels is first shown from a raster of half the
// scale (a quarter of the work) while the sharp one is made on another thread.
constexpr float kQuickRasterArea = 512 * 512;
constexpr std::uint64_t kFramesKept = 300;
constexpr std::uint64_t kSweepEvery = 60;
// Large rasters are made in up to this many bands at once, each at least this many rows.
constexpr unsigned kMostBands = 8;
constexpr int kFewestBandRows = 96;
// Disk kept for rasters across runs: a few full screens of art at 4K.
constexpr std::uint64_t kStoreBudget = 128ull << 20;


// The document rasterised to fit width x height pixels (0 x 0: its natural size).
SurfacePtr loadSvg(const std::string& svg, int width, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) return nullptr;
    SurfacePtr raster(IMG_LoadSizedSVG_RW(source, width, height));
    SDL_RWclose(source);
    return raster;
}

// Raster pixels along a side of that many art units, at scale raster pixels per unit.
int pixels(float units, float scale) { return std::max(1, int(std::ceil(units * scale - 0.01f))); }

// The key naming one raster in the store: the art, its file's stamp, the size and the rasteriser.
std::string storeKey(const std::string& name, const std::string& stamp, int width, int height) {
    const SDL_version* img = IMG_Linked_Version();
    return "art " + name + " " + stamp + " " + std::to_string(width) + "x" + std::to_string(height) + " img" +
           std::to_string(img->major) + "." + std::to_string(img->minor) + "." + std::to_string(img->patch);
}

// The document rasterised to fit width x height pixels; a large raster is made in bands
// of rows side by side, one a thread, and kept as those bands.
Bands loadSvgInBands(const std::string& svg, int width, int height) {
    auto whole = [&] {
        Bands one;
        if (SurfacePtr raster = loadSvg(svg, width, height)) one.push_back(std::move(raster));
        return one;
    };
    const auto size = svgSize(svg);
    const bool large = float(width) * float(height) > kQuickRasterArea;
    const int cores = int(std::clamp(std::thread::hardware_concurrency(), 1u, kMostBands));
    const int bands = large ? std::min(cores, height / kFewestBandRows) : 1;
    if (!size || bands < 2) return whole();
    // Every band at the scale the rasteriser would pick for the whole.
    const float scale = std::min(width / size->x, height / size->y);
    std::vector<int> rows;
    std::vector<std::string> documents;
    for (int i = 0; i <= bands; ++i) rows.push_back(height * i / bands);
    for (int i = 0; i < bands; ++i) {
        auto band = svgBand(svg, float(rows[i]) / scale, float(rows[i + 1] - rows[i]) / scale);
        if (!band) return whole();
        documents.push_back(std::move(*band));
    }
    std::vector<std::future<SurfacePtr>> others;
    for (int i = 1; i < bands; ++i) {
        others.push_back(std::async(std::launch::async, loadSvg, std::cref(documents[i]), width, rows[i + 1] - rows[i]));
    }
    Bands parts;
    parts.push_back(loadSvg(documents[0], width, rows[1]));
    for (auto& other : others) parts.push_back(other.get());
    for (int i = 0; i < bands; ++i) {
        SurfacePtr& part = parts[std::size_t(i)];
        const SDL_Rect exact{0, 0, width, rows[i + 1] - rows[i]};
        if (!part || part->w < exact.w || part->h < exact.h) return whole();
        if (part->w == exact.w && part->h == exact.h) continue;
        // A band a pixel over its rows is cut to them (a copy of that band alone).
        SurfacePtr cut(SDL_CreateRGBSurfaceWithFormat(0, exact.w, exact.h, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_SetSurfaceBlendMode(part.get(), SDL_BLENDMODE_NONE);
        if (!cut || SDL_BlitSurface(part.get(), &exact, cut.get(), nullptr) != 0) return whole();
        part = std::move(cut);
    }
    return parts;
}

// The document rasterised at width x height pixels, in the layout renderers blend fastest
// (the software one without converting). Kept in the store under key (empty: not kept), it
// is let go and nothing is returned, so that its texture, loaded from there, is never held
// beside it; with handBack, one of at most kHandedBackBytes is returned unkept instead, to be
// kept once its texture is made. Empty too when it cannot be made. Safe on any thread.
Bands rasterSvg(const RasterStore& store, const std::string& key, const std::string& svg, int width, int height,
                bool handBack = false) {
    Bands raster = loadSvgInBands(svg, width, height);
    std::vector<SDL_Surface*> bands;
    for (SurfacePtr& band : raster) {
        if (band->format->format != SDL_PIXELFORMAT_ARGB8888) band.reset(SDL_ConvertSurfaceFormat(band.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!band) return {};
        bands.push_back(band.get());
    }
    std::size_t bytes = 0;
    for (const SDL_Surface* band : bands) bytes += std::size_t(band->pitch) * std::size_t(band->h);
    if (handBack && bytes <= kHandedBackBytes) return raster;  // kept aside once its texture is made
    if (!bands.empty() && !key.empty() && store.save(key, bands)) return {};
    return raster;
}

}  // namespace

ArtCache::ArtCache(SDL_Renderer* renderer, std::string artDir, Log log, Sharpness sharpness, std::string storeDir)
    : renderer_(renderer),
      artDir_(std::move(artDir)),
      log_(std::move(log)),
      sharpness_(sharpness),
      store_(std::move(storeDir), kStoreBudget) {}

ArtCache::Art& ArtCache::art(const std::string& name) {
    auto found = arts_.find(name);
    if (found != arts_.end()) return found->second;
    Art& art = arts_[name];

    const std::string path = artDir_ + "/" + name + ".svg";
    if (!files::readRegular(path, art.svg, files::kMostArtBytes)) {
        art.missing = true;
        log_("art: cannot read " + path + " (" + files::problem(errno) + ")");
        return art;
    }
    art.stamp = fileStamp(path);
    // Only a document with a size of its own reaches the rasteriser: given one
    // without (random bytes, a negative viewBox) it fails and leaks what it parsed.
    auto size = svgSize(art.svg);
    if (!size) {
        art.missing = true;
        log_("art: cannot draw " + path + ": it declares no positive width and height (or viewBox)");
        return art;
    }
    art.width = size->x;
    art.height = size->y;
    return art;
}

RasterTexture ArtCache::collect(const std::string& key, Bands raster) {
    if (raster.empty() && !key.empty()) return smooth(store_.load(key, *renderer_));
    // Handed back unkept in the first frame: its texture first, then the store keeps it aside.
    const bool aside = frame_ == 0 && !key.empty() && store_.keeps();
    RasterTexture made = toTexture(raster, !aside);
    if (aside) store_.saveLater(key, std::move(raster));
    return made;
}

RasterTexture ArtCache::toTexture(Bands& raster, bool letGo) const {
    if (raster.empty()) return {};
    int height = 0;
    bool opaque = true;
    for (const SurfacePtr& band : raster) {
        height += band->h;
        opaque = opaque && isOpaque(*band);
    }
    const int width = raster[0]->w;
    TexturePtr texture(SDL_CreateTexture(renderer_, textureFormat(opaque), SDL_TEXTUREACCESS_STATIC, width, height));
    // Band by band, each freed once copied (letGo), so the raster is never held twice.
    int top = 0;
    for (SurfacePtr& band : raster) {
        const SDL_Rect rows{0, top, width, band->h};
        if (texture && SDL_UpdateTexture(texture.get(), &rows, band->pixels, band->pitch) != 0) texture.reset();
        top += band->h;
        if (letGo) band.reset();
    }
    return smooth({std::move(texture), opaque});
}

RasterTexture ArtCache::smooth(RasterTexture made) {
    if (made.texture) SDL_SetTextureScaleMode(made.texture.get(), SDL_ScaleModeLinear);
    return made;
}

float ArtCache::scaleFor(const Art& art, int width, int height) {
    return std::min(std::max(width / art.width, height / art.height), largestScale(art));
}

float ArtCache::largestScale(const Art& art) {
    const float largest = kMaxRasterSide / std::max(art.width, art.height);
    const auto width = long(art.width), height = long(art.height);
    if (float(width) != art.width || float(height) != art.height) return largest;
    // Steps of 1 / gcd keep both sides whole; within 2 % of the largest, such a step is taken.
    const auto step = float(std::gcd(width, height));
    const float whole = std::floor(largest * step) / step;
    return whole >= largest * 0.98f ? whole : largest;
}

ArtCache::Raster* ArtCache::closest(Art& art, float scale) {
    Raster* best = nullptr;
    for (Raster& r : art.rasters) {
        if (r.scale * kMaxUpscale < scale || r.scale > scale * kMaxDownscale) continue;
        if (!best || std::fabs(r.scale - scale) < std::fabs(best->scale - scale)) best = &r;
    }
    return best;
}

bool ArtCache::resizing(Art& art, int width, int height) const {
    if (art.askedFrame != frame_ + 1) {
        art.resizing = art.askedFrame != 0 && art.askedFrame == frame_ && (art.askedWidth != width || art.askedHeight != height);
        art.askedWidth = width;
        art.askedHeight = height;
        art.askedFrame = frame_ + 1;
    }
    return art.resizing;
}

bool ArtCache::zooming(Art& art, int width, int height) const {
    return resizing(art, width, height) && sharpness_ == Sharpness::Background;
}

float ArtCache::fixedScale(const Art& art, float scale) {
    return std::min(std::exp2(std::ceil(std::log2(scale))), largestScale(art));
}

ArtCache::Raster* ArtCache::larger(Art& art, float scale) {
    Raster* best = nullptr;
    for (Raster& r : art.rasters) {
        if (r.scale * kMaxUpscale < scale || r.scale > scale * kMaxZoomDownscale) continue;
        if (!best || r.scale < best->scale) best = &r;
    }
    return best;
}

bool ArtCache::quick(const Art& art, float scale) const {
    return sharpness_ == Sharpness::Background && frame_ > 0 && art.width * art.height * scale * scale > kQuickRasterArea;
}

void ArtCache::prepare(const std::vector<Box>& boxes) {
    for (const Box& box : boxes) {
        Art& a = art(box.name);
        if (a.missing || a.stamp.empty() || box.width <= 0 || box.height <= 0) continue;
        float scale = scaleFor(a, box.width, box.height);
        if (closest(a, scale)) continue;
        if (zooming(a, box.width, box.height)) {
            if (larger(a, scale)) continue;
            scale = fixedScale(a, scale);
        }
        if (quick(a, scale)) continue;
        const int width = pixels(a.width, scale), height = pixels(a.height, scale);
        const std::string key = storeKey(box.name, a.stamp, width, height);
        if (prepared_.contains(key) || store_.holds(key)) continue;
        auto make = [store = &store_, key, svg = a.svg, width, height, first = frame_ == 0] {
            return rasterSvg(*store, key, svg, width, height, first);
        };
        prepared_.emplace(key, std::async(std::launch::async, std::move(make)));
    }
}

ArtCache::Drawable ArtCache::texture(const std::string& name, int width, int height) {
    Art& a = art(name);
    if (a.missing || width <= 0 || height <= 0) return {};

    float scale = scaleFor(a, width, height);
    Raster* best = closest(a, scale);
    const bool resized = resizing(a, width, height);
    if (!best && zooming(a, width, height)) {
        best = larger(a, scale);
        scale = fixedScale(a, scale);
    }
    if (!best) {
        // Art that changes size (a zoom) keeps only the rasters of this frame and the last, not one per size;
        // a screenshot's painter keeps them all, so which raster serves a size never depends on this.
        if (resized && sharpness_ == Sharpness::Background) std::erase_if(a.rasters, [&](const Raster& r) { return r.lastUsed + 1 < frame_; });
        RasterTexture made = makeTexture(name, a, scale, quick(a, scale));
        if (!made.texture) {
            a.missing = true;
            a.rasters.clear();
            log_("art: cannot draw " + artDir_ + "/" + name + ".svg: " + SDL_GetError());
            return {};
        }
        best = &a.rasters.emplace_back(Raster{std::move(made), scale, ++serials_, frame_});
    }
    best->lastUsed = frame_;
    const Drawable drawn{best->made.texture.get(), best->made.opaque, best->serial};
    // While and soon after art zooms, the rasters it has left behind go at once (the one drawn stays).
    if (resized) a.resizedAt = frame_ + 1;
    if (sharpness_ == Sharpness::Background && a.resizedAt != 0 && frame_ < a.resizedAt + kZoomSettleFrames) {
        std::erase_if(a.rasters, [&](const Raster& r) { return r.lastUsed + 1 < frame_; });
    }
    return drawn;
}

RasterTexture ArtCache::makeTexture(const std::string& name, const Art& art, float scale, bool quick) {
    const int width = pixels(art.width, scale), height = pixels(art.height, scale);
    const std::string key = art.stamp.empty() ? std::string() : storeKey(name, art.stamp, width, height);
    if (auto prepared = prepared_.find(key); !key.empty() && prepared != prepared_.end()) {
        Bands raster = prepared->second.get();
        prepared_.erase(prepared);
        return collect(key, std::move(raster));
    }
    if (!key.empty()) {
        if (RasterTexture stored = store_.load(key, *renderer_); stored.texture) return smooth(std::move(stored));
    }
    if (!quick) return collect(key, rasterSvg(store_, key, art.svg, width, height, frame_ == 0));

    Bands quickRaster = rasterSvg(store_, {}, art.svg, pixels(art.width, scale / 2), pixels(art.height, scale / 2));
    RasterTexture soft = toTexture(quickRaster);
    if (soft.texture) {
        auto sharp = [store = &store_, key, svg = art.svg, width, height] { return rasterSvg(*store, key, svg, width, height); };
        sharpening_.push_back({name, key, scale, std::async(std::launch::async, std::move(sharp))});
    }
    return soft;
}

bool ArtCache::sharpen() {
    bool swapped = false;
    for (auto job = sharpening_.begin(); job != sharpening_.end();) {
        if (job->raster.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++job;
            continue;
        }
        RasterTexture sharp = collect(job->key, job->raster.get());
        auto& rasters = arts_[job->name].rasters;
        // The soft raster may be gone already (unused for long, or the renderer was reset).
        auto soft = std::find_if(rasters.begin(), rasters.end(), [&](const Raster& r) { return r.scale == job->scale; });
        if (sharp.texture && soft != rasters.end()) {
            soft->made = std::move(sharp);
            soft->serial = ++serials_;
            swapped = true;
        }
        job = sharpening_.erase(job);
    }
    return swapped;
}

bool ArtCache::endFrame() {
    ++frame_;
    if (frame_ % kSweepEvery != 0) return false;
    std::size_t freed = dropUncollected();
    for (auto& [name, art] : arts_) {
        freed += std::erase_if(art.rasters, [&](const Raster& r) { return frame_ - r.lastUsed > kFramesKept; });
    }
    return freed > 0;
}

void ArtCache::dropUnused() {
    dropUncollected();
    for (auto& [name, art] : arts_) std::erase_if(art.rasters, [&](const Raster& r) { return r.lastUsed + 1 < frame_; });
}

std::size_t ArtCache::dropUncollected() {
    // A running one is left to finish: dropping its future would wait for it.
    return std::erase_if(prepared_, [](const auto& p) { return p.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
}

void ArtCache::dropTextures() {
    for (auto& [name, art] : arts_) art.rasters.clear();
}

}  // namespace mm::sdl
