/*
 * Turns texts into textures and keeps them by everything that shapes their pixels. layout() looks
 * in memory first, then in the store on disk, and only then rasterises through render() and
 * font(), saving the result for later runs. Entries and open font sizes carry the frame that last
 * used them. endFrame() advances that count and sweeps now and then, while dropUnused() frees at
 * once and relies on endFrame() having just been called.
 */
#include "frontend/sdl/text_cache.h"

#include <SDL_ttf.h>

#include <cstdio>

#include "frontend/sdl/window_setup.h"
#include "platform/regular_file.h"

namespace mm::sdl {
namespace {

// The sweep runs on multiples of 60 and frees what is more than 120 frames old, so a text goes 121
// to 180 frames after its last use.
constexpr std::uint64_t kFramesKept = 120;
constexpr std::uint64_t kSweepEvery = 60;
constexpr std::uint64_t kStoreBudget = 16ull << 20;  // disk kept for text rasters across runs

int wrappedAlign(TextAlign align) {
    switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Center: break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

// The text with a newline wherever a line would grow wider than width pixels. Lines
// break only between words: a word wider than the box stands alone on its line
// rather than being cut.
std::string breakLines(TTF_Font* font, const std::string& text, int width) {
    std::string out;
    std::size_t paragraphStart = 0;
    // The <= gives an empty text, or the end of one closing with a newline, a last empty
    // paragraph, which adds nothing and ends the loop.
    while (paragraphStart <= text.size()) {
        std::size_t paragraphEnd = text.find('\n', paragraphStart);
        if (paragraphEnd == std::string::npos) paragraphEnd = text.size();
        std::string line;
        for (std::size_t at = paragraphStart; at < paragraphEnd;) {
            std::size_t wordEnd = text.find(' ', at);
            if (wordEnd == std::string::npos || wordEnd > paragraphEnd) wordEnd = paragraphEnd;
            const std::string word = text.substr(at, wordEnd - at);
            std::string longer = line.empty() ? word : line + " " + word;
            int w = 0;
            // An empty line takes its word unmeasured, which is how an overlong word gets a line
            // to itself. When measuring fails the word stays on the line.
            if (!line.empty() && TTF_SizeUTF8(font, longer.c_str(), &w, nullptr) == 0 && w > width) {
                out += line + "\n";
                longer = word;
            }
            line = std::move(longer);
            // Steps over the space. Two spaces in a row give an empty word, which keeps the second
            // space inside a line.
            at = wordEnd + 1;
        }
        out += line;
        if (paragraphEnd < text.size()) out += "\n";
        paragraphStart = paragraphEnd + 1;
    }
    return out;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontDir, Log log, std::string storeDir)
    : renderer_(renderer), fontDir_(std::move(fontDir)), log_(std::move(log)), store_(std::move(storeDir), kStoreBudget) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) log_(std::string("text: cannot start the font engine: ") + TTF_GetError());
}

TextCache::~TextCache() {
    // Fonts must be closed before TTF_Quit() shuts the engine down, and the textures go while the
    // renderer is still expected to exist.
    entries_.clear();
    for (Face& face : faces_) {
        for (auto& [size, sized] : face.sizes) TTF_CloseFont(sized.font);
    }
    if (ttfReady_) TTF_Quit();
}

// Gives the open font of a face at a size, opening it on first use; null when the engine or the
// face has failed. The cache keeps ownership, and a later sweep may close the font, so callers use
// it at once and do not store it.
TTF_Font* TextCache::font(bool bold, int pixelSize) {
    Face& face = faces_[bold ? 1 : 0];
    if (!ttfReady_ || face.failed) return nullptr;
    if (auto found = face.sizes.find(pixelSize); found != face.sizes.end()) {
        found->second.lastUsed = frame_;
        return found->second.font;
    }

    const std::string path = fontPath(bold);
    if (face.bytes.empty() && !files::readRegular(path, face.bytes, files::kMostFontBytes)) {
        // One failure marks the whole face, so the other sizes are not tried either and the log
        // gets one line, not one a frame.
        face.failed = true;
        log_("text: cannot open the font " + path + " (" + files::problem(errno) + ")");
        return nullptr;
    }
    // SDL reads from these bytes without copying them, so face.bytes must stay unchanged for as
    // long as a size of the face is open.
    SDL_RWops* source = SDL_RWFromConstMem(face.bytes.data(), int(face.bytes.size()));
    // The 1 hands the source to SDL_ttf, which closes it with the font, or at once when opening
    // fails.
    TTF_Font* font = source ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr;
    if (!font) {
        face.failed = true;
        log_("text: cannot open the font " + path + " (" + TTF_GetError() + ")");
        return nullptr;
    }
    face.sizes.emplace(pixelSize, Sized{font, frame_});
    return font;
}

std::string TextCache::fontPath(bool bold) const { return fontDir_ + "/" + (bold ? kFontBold : kFontRegular); }

SurfacePtr TextCache::render(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align,
                             SDL_Color colour) {
    TTF_Font* f = font(bold, pixelSize);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, wrappedAlign(align));
    const std::string broken = wrapWidth > 0 ? breakLines(f, text, wrapWidth) : text;
    // The width 0 makes SDL_ttf break at newlines only, since breakLines() has already put them
    // in. The colour is drawn opaque whatever its alpha.
    return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(f, broken.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255}, 0));
}

std::string TextCache::lines(const std::string& text, int pixelSize, bool bold, int wrapWidth) {
    TTF_Font* f = wrapWidth > 0 ? font(bold, pixelSize) : nullptr;
    return f ? breakLines(f, text, wrapWidth) : text;
}

// The font file's stamp and the SDL_ttf version are part of the key, so rasters made with another
// font file or library version are not found. Without a stamp the key is empty, and layout() then
// neither loads nor saves.
std::string TextCache::storeKey(const std::string& layoutKey, bool bold) {
    Face& face = faces_[bold ? 1 : 0];
    if (!face.stamped) {
        face.stamp = fileStamp(fontPath(bold));
        face.stamped = true;
    }
    if (face.stamp.empty()) return {};
    const SDL_version* ttf = TTF_Linked_Version();
    return "text " + face.stamp + " ttf" + std::to_string(ttf->major) + "." + std::to_string(ttf->minor) + "." +
           std::to_string(ttf->patch) + " " + layoutKey;
}

TextCache::Layout TextCache::layout(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align,
                                    SDL_Color colour) {
    if (text.empty() || pixelSize <= 0) return {};
    char rgb[8];
    std::snprintf(rgb, sizeof rgb, "%02x%02x%02x", colour.r, colour.g, colour.b);
    // Bold at 24 pixels with wrap width 300 starts 24b300/. The text comes last, so slashes within
    // it cannot be mistaken for the fields before it. Alpha is left out because it does not change
    // the raster.
    std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) + "/" +
                      std::to_string(int(align)) + "/" + rgb + "/" + text;
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        const std::string stored = storeKey(key, bold);
        Entry entry;
        if (!stored.empty()) entry.texture = store_.load(stored, *renderer_).texture;
        if (!entry.texture) {
            if (SurfacePtr surface = render(text, pixelSize, bold, wrapWidth, align, colour)) {
                if (!stored.empty()) store_.save(stored, *surface);
                entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
            }
        }
        if (entry.texture) {
            // The size is read from the texture, so stored and fresh rasters take the same path.
            SDL_QueryTexture(entry.texture.get(), nullptr, nullptr, &entry.width, &entry.height);
            SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        }
        // A text that cannot be laid out is remembered as empty rather than retried each frame.
        found = entries_.emplace(std::move(key), std::move(entry)).first;
    }
    found->second.lastUsed = frame_;
    return {found->second.texture.get(), found->second.width, found->second.height};
}

void TextCache::endFrame() {
    ++frame_;
    if (frame_ % kSweepEvery != 0) return;
    std::erase_if(entries_, [&](const auto& item) { return frame_ - item.second.lastUsed > kFramesKept; });
    closeUnusedSizes(kFramesKept);
}

void TextCache::closeUnusedSizes(std::uint64_t framesKept) {
    for (Face& face : faces_) {
        // A font is marked as used only when font() is asked for it, not when a kept texture is
        // drawn. A size may therefore close while its texts are still shown, and is opened again
        // from the kept bytes when needed.
        std::erase_if(face.sizes, [&](const auto& item) {
            const bool stale = frame_ - item.second.lastUsed > framesKept;
            if (stale) TTF_CloseFont(item.second.font);
            return stale;
        });
    }
}

void TextCache::dropUnused() {
    // endFrame() has already advanced the count: when it stands at 10, entries used in frame 9
    // stay and those from frame 8 go.
    std::erase_if(entries_, [&](const auto& item) { return item.second.lastUsed + 1 < frame_; });
    closeUnusedSizes(1);
}

void TextCache::dropTextures() { entries_.clear(); }

}  // namespace mm::sdl
