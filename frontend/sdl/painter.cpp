/*
 * Paints a list of sprites, texts and images through an SDL renderer, in list order. paint() first
 * starts the art and lays out the text the frame needs, then copies the leading items that have
 * held still from one kept texture where it can, and draws the rest over it. Rectangles become
 * whole output pixels in toPixels, and clip_ follows the clip set on the renderer. frame_ moves on
 * at the end of each paint and dates images and text sizes. exact_ turns off the shortcuts that
 * trade precision for speed, while software_ allows those meant for SDL's software renderer.
 */
#include "frontend/sdl/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "frontend/sdl/free_memory.h"
#include "frontend/sdl/window_setup.h"

namespace mm::sdl {
namespace {

// How many frames an image's texture may go undrawn before it is freed, and also how often old
// text sizes are cleared out.
constexpr std::uint64_t kImageFramesKept = 60;
// The still layer is made once this many leading items (or more) have held still this many frames.
constexpr std::size_t kFewestStillItems = 2;
constexpr int kStillFrames = 10;

// A box in output pixels, its edges on whole pixels so art lands 1:1 and stays sharp.
struct PixelBox {
    float x = 0, y = 0, w = 0, h = 0;
};

// Rounds the edges rather than the size, so boxes sharing an edge still meet without gap or
// overlap. At scale 1.5 with the viewport at 0, a box from 1 to 4 gets the edges round(1.5) = 2
// and 6, so it is 4 wide. A thin box can come out 0 wide.
PixelBox toPixels(const Rect& rect, const Viewport& viewport) {
    const float s = viewport.scale();
    const float halfW = std::fabs(rect.size.x) / 2, halfH = std::fabs(rect.size.y) / 2;
    const float left = std::round(viewport.x + (rect.center.x - halfW) * s);
    const float right = std::round(viewport.x + (rect.center.x + halfW) * s);
    const float top = std::round(viewport.y + (rect.center.y - halfH) * s);
    const float bottom = std::round(viewport.y + (rect.center.y + halfH) * s);
    return {left, top, right - left, bottom - top};
}

// Clamped before scaling, so a value above 1 stays at 255 instead of wrapping round in the Uint8;
// 0.5 gives 128.
Uint8 channel(float value) { return Uint8(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

SDL_Color toSdl(const Color& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// SDL keeps these on the texture until they are set again, so a texture shared by several items
// needs them before each copy.
void modulate(SDL_Texture* texture, SDL_Color c) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

// Whole turns count as not turned: fmod(720, 360) is 0, so such items keep the faster upright
// paths.
bool isTurned(float degrees) { return std::fmod(degrees, 360.0f) != 0; }

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// The part of a box a radial fill shows, clockwise from 12 o'clock, as a fan of
// triangles over the texture. Angles are taken in the box's own unit square, so
// a stretched box fills like its art.
void paintRadial(SDL_Renderer* renderer, SDL_Texture* texture, const PixelBox& box, float rotation, bool flipX,
                 float amount, SDL_Color color) {
    const float turn = toRadians(rotation);
    const float cosT = std::cos(turn), sinT = std::sin(turn);
    const float cx = box.x + box.w / 2, cy = box.y + box.h / 2;
    // Takes a point of the unit square to the screen, turned about the box's centre. flipX mirrors
    // only the texture coordinate, so the fill's direction stays the same.
    auto vertex = [&](float u, float v) {
        const float lx = (u - 0.5f) * box.w, ly = (v - 0.5f) * box.h;
        // Counter-clockwise on screen, where y points down.
        return SDL_Vertex{{cx + lx * cosT + ly * sinT, cy - lx * sinT + ly * cosT}, color, {flipX ? 1 - u : u, v}};
    };

    // The outline of the shown part: the middle of the top edge, up to four corners passed, and
    // the end point, six at most.
    std::array<SDL_FPoint, 6> rim{};
    int count = 0;
    rim[count++] = {0.5f, 0};
    constexpr std::array<SDL_FPoint, 4> corners{{{1, 0}, {1, 1}, {0, 1}, {0, 0}}};
    // The corners lie at 1/8, 3/8, 5/8 and 7/8 of the way round. For amount 0.5 the first two are
    // passed and 0.625 stops the loop, so the two right-hand corners are in.
    for (int i = 0; i < 4 && amount > (2 * i + 1) / 8.0f; ++i) rim[count++] = corners[i];
    const float angle = amount * 2 * std::numbers::pi_v<float>;
    const float dx = std::sin(angle), dy = -std::cos(angle);
    // Stretches the direction until its longer component is 0.5, which puts the end point on the
    // square's edge. At amount 0.25 the direction points right and the end is (1, 0.5).
    const float reach = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    rim[count++] = {0.5f + dx * reach, 0.5f + dy * reach};

    // Six rim points make at most five triangles, of three vertices each.
    std::array<SDL_Vertex, 15> fan{};
    int n = 0;
    for (int i = 0; i + 1 < count; ++i) {
        fan[n++] = vertex(0.5f, 0.5f);
        fan[n++] = vertex(rim[i].x, rim[i].y);
        fan[n++] = vertex(rim[i + 1].x, rim[i + 1].y);
    }
    // The colour travels in the vertices, so modulate() is not needed; with a null texture, for a
    // sprite without art, the triangles are plain colour.
    SDL_RenderGeometry(renderer, texture, fan.data(), n, nullptr, 0);
}

}  // namespace

// The caches' log functions read log_ at each call, so setLog() reaches them too. They hold this,
// so the painter must not move while they live. exact_ has to be declared before turned_, whose
// constructor reads it.
Painter::Painter(SDL_Renderer* renderer, const std::string& assetDir, Log log, ArtCache::Sharpness sharpness,
                 const std::string& cacheDir)
    : renderer_(renderer),
      log_(std::move(log)),
      art_(
          renderer, assetDir + "/art", [this](const std::string& line) { if (log_) log_(line); }, sharpness,
          cacheDir.empty() ? std::string() : cacheDir + "/art"),
      text_(
          renderer, assetDir + "/fonts", [this](const std::string& line) { if (log_) log_(line); },
          cacheDir.empty() ? std::string() : cacheDir + "/text"),
      software_(isSoftware(renderer)),
      exact_(sharpness == ArtCache::Sharpness::Now),
      turned_(renderer, exact_) {
    mapBigBuffersApart();
}

void Painter::setLog(Log log) { log_ = std::move(log); }

// The still layer may hold the softer raster just replaced, so it is emptied; its texture stays
// for the next layer.
bool Painter::sharpen() {
    if (!art_.sharpen()) return false;
    still_.items = 0;
    return true;
}

// Resets still_ whole, texture included, so that stillItems() creates a new one. textSizes_ holds
// only numbers and can stay.
void Painter::dropTextures() {
    art_.dropTextures();
    text_.dropTextures();
    turned_.dropTextures();
    images_.clear();
    white_.reset();
    still_ = {};
}

void Painter::paint(const DrawList& list, const Viewport& viewport) {
    // Has to come before stillItems(), which could otherwise reuse a layer painted with the softer
    // art.
    if (art_.sharpen()) still_.items = 0;
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // Runs before stillItems() too, because making the layer already paints items and asks for
    // their art.
    prepare(list, viewport);
    const std::size_t still = stillItems(list, viewport, outW, outH);
    if (still > 0) {
        // The clip left by the last items painted would cut off the bars, which lie outside the
        // viewport but belong to the layer.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, still_.texture.get(), nullptr, nullptr);
    } else {
        clear(list, viewport, outW, outH);
    }
    paintItems(list, still, list.items.size(), viewport);
    endFrame();
}

void Painter::clear(const DrawList& list, const Viewport& viewport, int outW, int outH) {
    const SDL_Rect area{viewport.x, viewport.y, viewport.width, viewport.height};
    // Any viewport that is not exactly the output leaves bars: 1600 x 900 shown in 1600 x 1000,
    // for example. SDL_RenderClear fills the whole target, so the bars are made by clearing to
    // black and then filling the viewport.
    const bool bars = area.x != 0 || area.y != 0 || area.w != outW || area.h != outH;
    const SDL_Color clear = toSdl(list.clear);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (bars) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
        SDL_RenderFillRect(renderer_, &area);
    } else {
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
        SDL_RenderClear(renderer_);
    }
}

// Returns how many leading items the still layer shows, so paint() can start after them, and
// remakes the layer once a longer run has settled. It returns 0 when the renderer is not the
// software one or the painter is exact.
std::size_t Painter::stillItems(const DrawList& list, const Viewport& viewport, int outW, int outH) {
    if (!software_ || exact_) return 0;
    const bool sameOutput = viewport == previousViewport_ && list.clear == previousClear_ &&
                            outW == previousOutput_.x && outH == previousOutput_.y;
    // Stays 0 when the viewport, clear colour or output size changed, since the layer contains the
    // background as well as the items.
    std::size_t same = 0;
    while (sameOutput && same < list.items.size() && same < previous_.size() && list.items[same] == previous_[same]) ++same;
    // Counts the frames for which the run has kept its length: after a change, lengths 5, 5, 5
    // give 1, 2, 3.
    heldFor_ = same == held_ ? heldFor_ + 1 : 1;
    held_ = same;
    previous_ = list.items;
    previousViewport_ = viewport;
    previousClear_ = list.clear;
    previousOutput_ = {outW, outH};
    // An item inside the layer has changed, so the layer is void; changes after its last item
    // leave it usable.
    if (same < still_.items) still_.items = 0;

    // After the test above the run can only be as long as the layer or longer. A layer of 8 items
    // is thus remade with 9 once nine have held for ten frames, and otherwise reused.
    if (held_ >= kFewestStillItems && heldFor_ >= kStillFrames && held_ != still_.items) {
        if (!still_.texture || still_.width != outW || still_.height != outH) {
            still_.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, outW, outH));
            if (still_.texture) SDL_SetTextureBlendMode(still_.texture.get(), SDL_BLENDMODE_NONE);
            still_.width = outW;
            still_.height = outH;
        }
        // Stays 0 if the texture cannot be made or drawn to, and paint() then clears and paints
        // every item directly.
        still_.items = 0;
        if (still_.texture && SDL_SetRenderTarget(renderer_, still_.texture.get()) == 0) {
            clear(list, viewport, outW, outH);
            paintItems(list, 0, held_, viewport);
            still_.items = SDL_SetRenderTarget(renderer_, nullptr) == 0 ? held_ : 0;
        }
    } else {
        // The rasters under the layer stay kept, as if painted.
        for (std::size_t i = 0; i < still_.items; ++i) {
            const DrawItem& item = list.items[i];
            // Text needs no visit here, as prepare() goes through the whole list's text each
            // frame. An image's texture may be freed meanwhile: the layer has its pixels, and
            // paintImage() uploads it again when needed.
            if (item.kind != DrawItem::Kind::Sprite || item.sprite.sprite.empty()) continue;
            const PixelBox box = toPixels(item.sprite.rect, viewport);
            if (box.w > 0 && box.h > 0) art_.texture(item.sprite.sprite, int(box.w), int(box.h));
        }
    }
    return still_.items;
}

void Painter::paintItems(const DrawList& list, std::size_t begin, std::size_t end, const Viewport& viewport) {
    const SDL_Rect area{viewport.x, viewport.y, viewport.width, viewport.height};
    SDL_RenderSetClipRect(renderer_, &area);
    // Needed for plain coloured boxes, which are drawn as filled rectangles; clear() leaves
    // blending off.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // A clipped item (a scroll view's content) shows only inside its clip, and never outside the viewport.
    bool clipping = false;
    // Must match the renderer's clip at every item, because copy() cuts large art by it and
    // turned_ is handed it.
    clip_ = area;
    for (std::size_t i = begin; i < end; ++i) {
        const DrawItem& item = list.items[i];
        // Also entered by the first unclipped item after a clipped one, to put the viewport's clip
        // back.
        if (item.clipped || clipping) {
            SDL_Rect wanted = area;
            if (item.clipped) {
                const PixelBox box = toPixels(item.clip, viewport);
                const SDL_Rect own{int(box.x), int(box.y), int(box.w), int(box.h)};
                // Skips the item before clip_ and clipping change, so both still describe the clip
                // the renderer has.
                if (!SDL_IntersectRect(&own, &area, &wanted)) continue;
            }
            if (!SDL_RectEquals(&wanted, &clip_)) SDL_RenderSetClipRect(renderer_, &wanted);
            clip_ = wanted;
            clipping = item.clipped;
        }
        switch (item.kind) {
        case DrawItem::Kind::Sprite: paintSprite(item.sprite, viewport); break;
        case DrawItem::Kind::Text: paintText(item.text, viewport); break;
        case DrawItem::Kind::Image: paintImage(item.image, viewport); break;
        }
    }
}

void Painter::prepare(const DrawList& list, const Viewport& viewport) {
    const PixelBox shown{float(viewport.x), float(viewport.y), float(viewport.width), float(viewport.height)};
    // Only what the paint below draws: the art made here waits for it.
    auto drawn = [&](const DrawItem& item, const Rect& rect) {
        const PixelBox box = toPixels(rect, viewport);
        const PixelBox clip = item.clipped ? toPixels(item.clip, viewport) : shown;
        // The comparisons are strict, so a clip that merely touches the viewport counts as hidden,
        // as it does in paintItems(). The item's own box is not tested for being on screen, since
        // paintSprite() asks for its art either way.
        return box.w > 0 && box.h > 0 && clip.x < shown.x + shown.w && shown.x < clip.x + clip.w &&
               clip.y < shown.y + shown.h && shown.y < clip.y + clip.h;
    };
    std::vector<ArtCache::Box> boxes;
    for (const DrawItem& item : list.items) {
        const DrawSprite& sprite = item.sprite;
        // These tests repeat the early returns of paintSprite() and have to change with them, or
        // art is made that nothing draws, or is first asked for while painting.
        if (item.kind != DrawItem::Kind::Sprite || sprite.sprite.empty() || sprite.color.a <= 0) continue;
        if ((sprite.fill != FillMethod::None && sprite.fillAmount <= 0) || !drawn(item, sprite.rect)) continue;
        const PixelBox box = toPixels(sprite.rect, viewport);
        boxes.push_back({sprite.sprite, int(box.w), int(box.h)});
    }
    // Started before the text, so other threads can rasterise while this one lays the text out.
    art_.prepare(boxes);
    for (const DrawItem& item : list.items) {
        if (item.kind == DrawItem::Kind::Text && drawn(item, item.text.rect)) layout(item.text, viewport);
    }
}

// Gives the size to set a text at: its own, or, while that changes from frame to frame, the next
// of a few fixed sizes, eight to each doubling, so a zoom passes through few of them.
int Painter::setSize(const std::string& text, int pixelSize) {
    if (exact_) return pixelSize;
    TextSize& seen = textSizes_[text];
    // Frames are stored plus one, so 0 means never seen. Only the first call in a frame judges the
    // text; later ones, such as paintText() after prepare(), get the same answer.
    if (seen.frame != frame_ + 1) {
        // Resizing needs a different size in the frame directly before; a text that was away for a
        // frame starts afresh.
        seen.resizing = seen.frame != 0 && seen.frame == frame_ && seen.pixels != pixelSize;
        seen.pixels = pixelSize;
        seen.frame = frame_ + 1;
    }
    if (!seen.resizing) return pixelSize;
    // For 30, log2 times 8 is about 39.26, rounded up to 40, and 2^(40/8) gives 32. The 0.01 keeps
    // a float result just over 32 from becoming 33, and max() never lets the size fall below the
    // one asked for.
    return std::max(pixelSize, int(std::ceil(std::exp2(std::ceil(std::log2(float(pixelSize)) * 8) / 8) - 0.01f)));
}

TextCache::Layout Painter::layout(const DrawText& text, const Viewport& viewport) {
    if (text.text.empty() || text.color.a <= 0) return {};
    const PixelBox box = toPixels(text.rect, viewport);
    const int pixelSize = std::max(1, int(std::lround(text.fontSize * viewport.scale())));
    const int set = setSize(text.text, pixelSize);
    // 0 stands for no wrapping, also used when the box is less than a pixel wide.
    const int wrapWidth = text.wrap && box.w >= 1 ? int(box.w) : 0;
    const bool bold = text.fontSize >= kBoldFromSize;
    // Set larger, it breaks where it would at its own size, and is shown shrunk by as much as it grew.
    const float grown = float(set) / float(pixelSize);
    // While resizing, lines are broken at the true size and then set with no wrap width, so the
    // breaks do not depend on the fixed size. From 30 to 32, grown is about 1.067.
    auto laid = set == pixelSize ? text_.layout(text.text, set, bold, wrapWidth, text.align, toSdl(text.color))
                                 : text_.layout(text_.lines(text.text, pixelSize, bold, wrapWidth), set, bold, 0,
                                                text.align, toSdl(text.color));
    // One line that is wider than its box is set smaller until it fits.
    for (int size = set; !text.wrap && laid.texture && laid.width > box.w * grown && size > 1;) {
        // Shrinks in proportion to the excess: size 40, 250 wide in a box of 200, becomes 32. The
        // upper bound of size - 1 makes every round smaller, so the loop ends at size 1 at the
        // latest.
        size = std::clamp(int(size * box.w * grown / float(laid.width)), 1, size - 1);
        laid = text_.layout(text.text, size, bold, 0, text.align, toSdl(text.color));
    }
    // From here the layout's size is the one to show, not the texture's; paintText() compares the
    // two to choose smooth scaling.
    if (set != pixelSize) {
        laid.width = std::max(1, int(std::lround(float(laid.width) / grown)));
        laid.height = std::max(1, int(std::lround(float(laid.height) / grown)));
    }
    return laid;
}

void Painter::paintSprite(const DrawSprite& sprite, const Viewport& viewport) {
    const float amount = sprite.fill == FillMethod::None ? 1 : std::clamp(sprite.fillAmount, 0.0f, 1.0f);
    if (sprite.color.a <= 0 || amount <= 0) return;
    const PixelBox box = toPixels(sprite.rect, viewport);
    if (box.w <= 0 || box.h <= 0) return;

    const bool flat = sprite.sprite.empty();
    const ArtCache::Drawable art = flat ? ArtCache::Drawable{} : art_.texture(sprite.sprite, int(box.w), int(box.h));
    SDL_Texture* texture = art.texture;
    // Named art without a texture draws nothing; only an empty name means a plain coloured box.
    if (!flat && !texture) return;
    const SDL_Color color = toSdl(sprite.color);
    if (texture) {
        // Copying an opaque raster straight is the renderers' fastest path, a full-screen backdrop's above all.
        const bool straight = art.opaque && color.a == 255 && !isTurned(sprite.rotation) && sprite.fill != FillMethod::Radial;
        // Set on every draw, because sprites sharing this texture may differ in alpha, rotation or
        // fill.
        SDL_SetTextureBlendMode(texture, straight ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }

    // A complete radial fill goes on below as a whole copy, with nothing to cut away.
    if (sprite.fill == FillMethod::Radial && amount < 1) {
        paintRadial(renderer_, texture, box, sprite.rotation, sprite.flipX, amount, color);
        return;
    }

    // The shown part of the box: from the left (horizontal) or from the bottom (vertical).
    const float shownU = sprite.fill == FillMethod::Horizontal ? amount : 1;
    const float hiddenV = sprite.fill == FillMethod::Vertical ? 1 - amount : 0;
    // A vertical fill of 0.25 in a box 100 high starts 75 down and is 25 high.
    SDL_FRect dst{box.x, box.y + box.h * hiddenV, box.w * shownU, box.h * (1 - hiddenV)};
    const bool turned = isTurned(sprite.rotation);

    // A rectangle fill cannot be turned, so a turned box is drawn further down as a white texel
    // tinted with the colour.
    if (flat && !turned) {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    if (flat) {
        if (!white_) {
            white_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1));
            if (!white_) return;
            const Uint32 pixel = 0xFFFFFFFF;
            SDL_UpdateTexture(white_.get(), nullptr, &pixel, 4);
            SDL_SetTextureBlendMode(white_.get(), SDL_BLENDMODE_BLEND);
        }
        texture = white_.get();
    }

    int texW = 0, texH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
    SDL_Rect src{0, 0, texW, texH};
    if (!flat) {
        // Takes the same share of the texture as of the box, and at least one texel. With flipX it
        // comes from the right end: 0.25 of 200 texels is 50 from x = 150, which mirroring puts at
        // the left edge.
        src.w = std::max(1, int(std::lround(texW * shownU)));
        src.h = std::max(1, int(std::lround(texH * (1 - hiddenV))));
        src.x = sprite.flipX ? texW - src.w : 0;
        src.y = texH - src.h;
    }
    // A raster within a pixel of the box is copied 1:1, which is sharper and faster than stretching. The live
    // painter allows two, centred a pixel off: a moving box's rounded edges make its size waver by one.
    const float slack = exact_ ? 1 : 2;
    if (sprite.fill == FillMethod::None && !turned && std::fabs(texW - dst.w) <= slack && std::fabs(texH - dst.h) <= slack) {
        if (!exact_) {
            // Shares the difference between both sides in whole pixels: a raster 102 wide for a
            // box of 100 moves 1 left, and one of 101 does not move.
            dst.x -= std::trunc((float(texW) - dst.w) / 2);
            dst.y -= std::trunc((float(texH) - dst.h) / 2);
        }
        dst.w = float(texW);
        dst.h = float(texH);
    }

    if (!turned && !sprite.flipX) {
        modulate(texture, color);
        copy(texture, src, dst);
        return;
    }
    // When turned_ returns false, SDL turns the sprite below. Partly filled sprites go there
    // directly, as they turn about a point that is not the middle of the part shown.
    if (software_ && sprite.fill == FillMethod::None) {
        // Without a fill, dst already lies on whole pixels, so the casts lose nothing.
        const SDL_Rect whole{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
        if (turned_.paint({texture, art.serial, src, whole, sprite.rotation, sprite.flipX}, color, clip_)) return;
    }
    modulate(texture, color);
    // Turn about the whole box's centre, also when only part of it is shown.
    const SDL_FPoint centre{box.w / 2, box.h / 2 - box.h * hiddenV};
    // SDL turns clockwise for positive angles, hence the minus. The centre is relative to dst:
    // with 75 of 100 rows hidden its y is 50 - 75 = -25, above the shown part.
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, -sprite.rotation, &centre,
                      sprite.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void Painter::copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& box) {
    const float left = std::max(box.x, float(clip_.x)), right = std::min(box.x + box.w, float(clip_.x + clip_.w));
    const float top = std::max(box.y, float(clip_.y)), bottom = std::min(box.y + box.h, float(clip_.y + clip_.h));
    const bool stretched = int(box.w) != source.w || int(box.h) != source.h;
    const bool overhangs = left > box.x || right < box.x + box.w || top > box.y || bottom < box.y + box.h;
    // Stretched over the output's edge, SDL's software renderer stretches the whole copy into new
    // memory first. Where that is more than the clip's area (big art, zoomed in), only the shown part
    // is copied, its source rounded to whole texels.
    if (!software_ || exact_ || !stretched || !overhangs || box.w * box.h <= float(clip_.w) * float(clip_.h)) {
        SDL_RenderCopyF(renderer_, texture, &source, &box);
        return;
    }
    // Nothing of the box is inside the clip; past this point the shown part has a positive size.
    if (right <= left || bottom <= top) return;
    const float perX = float(source.w) / box.w, perY = float(source.h) / box.h;
    // Art of 1000 texels drawn 4000 wide from x = -1000, in a clip from 0 to 1000, has perX 0.25
    // and copies texels 250 to 500.
    const int x0 = int(std::lround(float(source.x) + (left - box.x) * perX));
    // Keeps at least one texel when both ends round to the same one.
    const int x1 = std::max(x0 + 1, int(std::lround(float(source.x) + (right - box.x) * perX)));
    const int y0 = int(std::lround(float(source.y) + (top - box.y) * perY));
    const int y1 = std::max(y0 + 1, int(std::lround(float(source.y) + (bottom - box.y) * perY)));
    const SDL_Rect part{x0, y0, x1 - x0, y1 - y0};
    const SDL_FRect shown{left, top, right - left, bottom - top};
    SDL_RenderCopyF(renderer_, texture, &part, &shown);
}

void Painter::paintText(const DrawText& text, const Viewport& viewport) {
    const auto layout = this->layout(text, viewport);
    if (!layout.texture) return;
    const PixelBox box = toPixels(text.rect, viewport);

    // Centred unless the alignment says otherwise; the width is the one shown, which may be less
    // than the texture's.
    float x = box.x + (box.w - layout.width) / 2;
    if (text.align == TextAlign::Left) x = box.x;
    if (text.align == TextAlign::Right) x = box.x + box.w - layout.width;
    const SDL_FRect dst{std::round(x), std::round(box.y + (box.h - layout.height) / 2), float(layout.width),
                        float(layout.height)};
    // The colour went to text_ with the layout, so the modulation is white and carries only the
    // alpha.
    modulate(layout.texture, {255, 255, 255, toSdl(text.color).a});
    int texW = 0, texH = 0;
    SDL_QueryTexture(layout.texture, nullptr, nullptr, &texW, &texH);
    // Shrunk from a fixed size (a zoom, never on an exact painter): smoothly.
    if (texW != layout.width || texH != layout.height) SDL_SetTextureScaleMode(layout.texture, SDL_ScaleModeLinear);
    if (!isTurned(text.rotation)) {
        SDL_RenderCopyF(renderer_, layout.texture, nullptr, &dst);
        return;
    }
    // Turned text (on a world object that turns) turns about its box's centre.
    const SDL_FPoint centre{box.x + box.w / 2 - dst.x, box.y + box.h / 2 - dst.y};
    SDL_RenderCopyExF(renderer_, layout.texture, nullptr, &dst, -text.rotation, &centre, SDL_FLIP_NONE);
}

void Painter::paintImage(const DrawImage& image, const Viewport& viewport) {
    if (!image.pixels || image.width <= 0 || image.height <= 0 || image.color.a <= 0) return;
    // Four bytes a pixel, so 640 x 480 needs 1228800; a shorter buffer would be read past its end
    // by the upload. The product is taken in size_t to keep it from overflowing int.
    if (image.pixels->size() < std::size_t(image.width) * std::size_t(image.height) * 4) return;
    const PixelBox box = toPixels(image.rect, viewport);
    if (box.w <= 0 || box.h <= 0) return;

    // One texture is kept per pixel buffer. A new buffer gets an empty entry here, which is erased
    // again if its texture cannot be made.
    ImageTexture& entry = images_[image.pixels];
    bool stale = entry.serial != image.serial;
    if (!entry.texture || entry.width != image.width || entry.height != image.height) {
        entry.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                              image.width, image.height));
        if (!entry.texture) {
            images_.erase(image.pixels);
            return;
        }
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
        entry.width = image.width;
        entry.height = image.height;
        // A new texture has no pixels yet, so it is filled even when the serials happen to match.
        stale = true;
    }
    if (stale) {
        SDL_UpdateTexture(entry.texture.get(), nullptr, image.pixels->data(), image.width * 4);
        entry.serial = image.serial;
    }
    entry.lastUsed = frame_;

    modulate(entry.texture.get(), toSdl(image.color));
    const SDL_FRect dst{box.x, box.y, box.w, box.h};
    SDL_RenderCopyF(renderer_, entry.texture.get(), nullptr, &dst);
}

void Painter::dropUnused() {
    art_.dropUnused();
    text_.dropUnused();
    turned_.dropUnused();
    // endFrame() has already moved frame_ on, so an image drawn in the last frame has lastUsed + 1
    // equal to frame_ and stays.
    std::erase_if(images_, [&](const auto& item) { return item.second.lastUsed + 1 < frame_; });
    releaseFreedMemory();
}

void Painter::endFrame() {
    // The allocator keeps what a scene's rasters freed unless asked: hand it back.
    if (art_.endFrame()) releaseFreedMemory();
    text_.endFrame();
    turned_.endFrame();
    ++frame_;
    // An image last drawn in frame 10 goes when the count reaches 71.
    std::erase_if(images_, [&](const auto& item) { return frame_ - item.second.lastUsed > kImageFramesKept; });
    // Drops texts not seen in the last two frames. No result changes, since setSize() looks back
    // only one frame; this just keeps the map from growing with every text ever shown.
    if (frame_ % kImageFramesKept == 0) std::erase_if(textSizes_, [&](const auto& item) { return item.second.frame + 1 < frame_; });
}

}  // namespace mm::sdl
