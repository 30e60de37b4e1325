#include "frontend/sdl/turned_rasters.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/geometry.h"

namespace mm::sdl {
namespace {

constexpr std::uint64_t kFramesKept = 60;
// A kept raster serves angles that move the box's corners at most this many pixels.
constexpr float kCornerDrift = 0.5f;
// The least angle step, in degrees: a sprite turning slowly reuses one raster for several frames.
constexpr float kAngleQuantum = 1.0f;
// Room around the box's diagonal for the rotation's rounding.
constexpr int kMargin = 4;
// A sprite that turned within this many frames is still turning.
constexpr std::uint64_t kSettleFrames = 3;

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return SDL_RectEquals(&a, &b) == SDL_TRUE; }

// The same pixels into a box of the same size, give or take slack pixels a side (a moving box's
// edges round to whole pixels, so its size changes by one now and then).
bool sameShape(const TurnedRasters::Copy& a, const TurnedRasters::Copy& b, int slack) {
    return a.serial == b.serial && a.flipX == b.flipX && sameRect(a.source, b.source) &&
           std::abs(a.box.w - b.box.w) <= slack && std::abs(a.box.h - b.box.h) <= slack;
}

// The smaller angle between two, in degrees.
float between(float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)); }

}  // namespace

TurnedRasters::Turned* TurnedRasters::find(const Copy& copy, float step) {
    for (Turned& t : turned_) {
        if (sameShape(t.copy, copy, slack()) && between(t.copy.rotation, copy.rotation) <= step) return &t;
    }
    return nullptr;
}

TurnedRasters::Turned& TurnedRasters::room(const Copy& copy) {
    for (Turned& t : turned_) {
        if (sameShape(t.copy, copy, slack()) && t.lastUsed != frame_) return t;
    }
    return turned_.emplace_back();
}

bool TurnedRasters::turning(const Copy& copy, float step) {
    // The nearest sprite of the same shape last frame, if it is within its own size of this one.
    Motion* nearest = nullptr;
    long best = long(copy.box.w) * copy.box.w + long(copy.box.h) * copy.box.h;
    for (Motion& m : motions_) {
        if (m.seen + 1 != frame_ || !sameShape(m.last, copy, slack())) continue;
        const long dx = m.last.box.x - copy.box.x, dy = m.last.box.y - copy.box.y;
        if (dx * dx + dy * dy <= best) {
            nearest = &m;
            best = dx * dx + dy * dy;
        }
    }
    if (!nearest) {
        motions_.push_back({copy, frame_, 0});
        return false;
    }
    if (between(nearest->last.rotation, copy.rotation) > step) nearest->movedAt = frame_;
    nearest->last = copy;
    nearest->seen = frame_;
    return frame_ - nearest->movedAt < kSettleFrames && nearest->movedAt != 0;
}

bool TurnedRasters::paint(const Copy& copy, SDL_Color color, const SDL_Rect& clip) {
    if (!copy.texture || copy.box.w <= 0 || copy.box.h <= 0) return false;
    const float radius = std::max(std::hypot(float(copy.box.w), float(copy.box.h)) / 2, 1.0f);
    const float drift = toDegrees(kCornerDrift / radius);
    // Outside exactAngles, angles are snapped to steps no eye sees; a sprite turning past a
    // step each frame would need a new raster every frame.
    const float step = exactAngles_ ? 0 : std::max(drift, kAngleQuantum);
    const bool stillTurning = turning(copy, exactAngles_ ? drift : step);
    Copy wanted = copy;
    if (step > 0) wanted.rotation = std::round(copy.rotation / step) * step;
    Turned* turned = find(wanted, 0);
    if (!turned && stillTurning) return false;
    if (!turned) {
        turned = &room(wanted);
        if (!turn(*turned, wanted, clip)) {
            turned_.erase(turned_.begin() + (turned - turned_.data()));
            return false;
        }
    }
    turned->lastUsed = frame_;

    SDL_Texture* texture = turned->texture.get();
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    // The box's centre stays where it is: the raster was turned about the middle of its square.
    const int left = copy.box.x - (turned->side - copy.box.w) / 2, top = copy.box.y - (turned->side - copy.box.h) / 2;
    const SDL_Rect out{left + turned->ink.x, top + turned->ink.y, turned->ink.w, turned->ink.h};
    if (out.w > 0 && out.h > 0) SDL_RenderCopy(renderer_, texture, &turned->ink, &out);
    return true;
}

bool TurnedRasters::turn(Turned& turned, const Copy& copy, const SDL_Rect& clip) {
    const int side = int(std::ceil(std::hypot(float(copy.box.w), float(copy.box.h)))) + 2 * kMargin;
    if (!turned.texture || turned.side != side) {
        turned.texture.reset(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, side, side));
        turned.side = side;
        if (!turned.texture) return false;
    }
    if (SDL_SetRenderTarget(renderer_, turned.texture.get()) != 0) return false;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // The pixels as they are, alpha and all: tint and blending come when the turned raster is copied.
    SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(copy.texture, &blending);
    SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(copy.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(copy.texture, 255);
    const SDL_Rect at{(side - copy.box.w) / 2, (side - copy.box.h) / 2, copy.box.w, copy.box.h};
    const bool drawn = SDL_RenderCopyEx(renderer_, copy.texture, &copy.source, &at, -copy.rotation, nullptr,
                                        copy.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) == 0;
    pixels_.resize(std::size_t(side) * std::size_t(side));
    const bool read =
        drawn && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), side * 4) == 0;
    SDL_SetTextureBlendMode(copy.texture, blending);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (!read) return false;

    int left = side, right = -1, top = side, bottom = -1;
    for (int y = 0; y < side; ++y) {
        const Uint32* row = pixels_.data() + std::size_t(y) * std::size_t(side);
        for (int x = 0; x < side; ++x) {
            if ((row[x] >> 24) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    turned.ink = right < 0 ? SDL_Rect{} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
    turned.copy = copy;
    return true;
}

void TurnedRasters::endFrame() {
    ++frame_;
    std::erase_if(turned_, [&](const Turned& t) { return frame_ - t.lastUsed > kFramesKept; });
    std::erase_if(motions_, [&](const Motion& m) { return m.seen + 1 < frame_; });
}

void TurnedRasters::dropUnused() {
    std::erase_if(turned_, [&](const Turned& t) { return t.lastUsed + 1 < frame_; });
}

}  // namespace mm::sdl
