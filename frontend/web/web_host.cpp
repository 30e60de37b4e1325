/*
 * Connects the engine's frame loop to the page. beginFrame() hands over the input gathered by
 * push() and the time passed, and present() sends the draw list to `MM.painter` unless the same
 * picture is already up. Other methods forward requests to the page or copy the chosen child's
 * store file into local storage: mirrorStores() follows changes in the children and in the choice,
 * and mirrorStore() sends the differences. Those two share storeSeen_, the last text read, and
 * kept_, the values taken as held by the page.
 */
#include "frontend/web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

#include "frontend/web/web_video.h"
#include "platform/regular_file.h"

namespace mm::web {
namespace {

// A frame after a long pause (a hidden tab) counts as this long, as on the desktop.
constexpr double kLongestFrame = 0.1;

EM_JS(void, mm_paint_begin, (float r, float g, float b), { MM.painter.begin(r, g, b); });
EM_JS(void, mm_paint_clip, (int on, float cx, float cy, float w, float h), { MM.painter.clip(on !== 0, cx, cy, w, h); });
EM_JS(void, mm_paint_sprite,
      (const char* name, float cx, float cy, float w, float h, float rotation, float r, float g, float b, float a,
       int fill, float amount, int flipX),
      { MM.painter.sprite(UTF8ToString(name), cx, cy, w, h, rotation, r, g, b, a, fill, amount, flipX !== 0); });
EM_JS(void, mm_paint_text,
      (const char* text, float cx, float cy, float w, float h, float size, float r, float g, float b, float a, int align,
       int wrap, float rotation),
      { MM.painter.text(UTF8ToString(text), cx, cy, w, h, size, r, g, b, a, align, wrap !== 0, rotation); });
// subarray() is a view of the module's memory, not a copy, so the pixels can be relied on only
// during the call. The bare address goes along too, which lets the painter recognise the marker of
// a video from web_video.cpp.
EM_JS(void, mm_paint_image,
      (const unsigned char* pixels, int width, int height, int serial, float cx, float cy, float w, float h, float r,
       float g, float b, float a),
      {
          MM.painter.image(pixels, HEAPU8.subarray(pixels, pixels + width * height * 4), width, height, serial, cx, cy,
                           w, h, r, g, b, a);
      });
EM_JS(int, mm_paint_end, (), { return MM.painter.end() ? 1 : 0; });
EM_JS(int, mm_paint_wanted, (), { return MM.painter.wanted() ? 1 : 0; });
EM_JS(int, mm_open_url, (const char* url), { return MM.openUrl(UTF8ToString(url)) ? 1 : 0; });
// slice() copies the bytes out of the module's memory, so offerFile() may let its string go as
// soon as the call returns.
EM_JS(int, mm_download, (const char* name, const char* bytes, int size),
      { return MM.download(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size), "text/csv") ? 1 : 0; });
EM_JS(void, mm_quit, (), { MM.quit(); });
EM_JS(void, mm_keep_awake, (int on), { MM.keepAwake(on !== 0); });
EM_JS(void, mm_log, (const char* line), { console.log(UTF8ToString(line)); });
EM_JS(int, mm_store_write, (int child, const char* lines), { return MM.store.write(child, UTF8ToString(lines)) ? 1 : 0; });
EM_JS(void, mm_store_forget, (int child), { MM.store.forget(child); });
// The text is copied into memory from _malloc, with one byte more for the closing zero. The caller
// owns it and must free it, as storeFromLocalStorage() does.
EM_JS(char*, mm_store_lines, (int child), {
    const text = MM.store.lines(child);
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
});

// Splits each line at its first '=' and skips the lines that do not hold a key and a whole 32-bit
// number. "coins=12" is kept, while "coins=12x", "coins=" and "=12" are dropped. When a key comes
// twice, the later line wins.
std::map<std::string, int> parseStore(const std::string& text) {
    std::map<std::string, int> values;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const auto eq = line.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        char* end = nullptr;
        const std::string digits = line.substr(eq + 1);
        const long long v = std::strtoll(digits.c_str(), &end, 10);
        // An empty value needs its own test, since strtoll reads it as 0 and stops at the
        // terminator like a good number. Numbers too long for a long long come back as its limits
        // and so fail the range test.
        if (digits.empty() || *end || v < INT32_MIN || v > INT32_MAX) continue;
        values[line.substr(0, eq)] = int(v);
    }
    return values;
}

}  // namespace

double WebHost::beginFrame(InputBatch& input) {
    // Taking the batch and leaving an empty one in its place delivers each event to one frame
    // only.
    input = std::exchange(pending_, {});
    const double now = emscripten_get_now() / 1000;
    // lastTime_ starts at -1, so the first frame counts as 1/60 s. After that a gap of 0.016 s
    // passes unchanged, 5 s becomes 0.1 s, and a clock that steps back gives 0.
    const double elapsed = lastTime_ < 0 ? 1.0 / 60 : now - lastTime_;
    lastTime_ = now;
    return std::clamp(elapsed, 0.0, kLongestFrame);
}

void WebHost::present(const DrawList& frame) {
    // Art and fonts arrive after the frame that first asked for them: that frame is painted again.
    if (painted_ && frame == last_ && !mm_paint_wanted()) return;
    paint(frame);
    last_ = frame;
    painted_ = true;
}

void WebHost::paint(const DrawList& frame) {
    mm_paint_begin(frame.clear.r, frame.clear.g, frame.clear.b);
    bool clipping = false;
    for (const DrawItem& item : frame.items) {
        // The page is told about every clipped item and about the first unclipped one after it,
        // which switches clipping off. For clipped, clipped, plain, plain the calls are on, on,
        // off and none.
        if (item.clipped || clipping) {
            mm_paint_clip(item.clipped, item.clip.center.x, item.clip.center.y, item.clip.size.x, item.clip.size.y);
            clipping = item.clipped;
        }
        switch (item.kind) {
            case DrawItem::Kind::Sprite: {
                const DrawSprite& s = item.sprite;
                mm_paint_sprite(s.sprite.c_str(), s.rect.center.x, s.rect.center.y, s.rect.size.x, s.rect.size.y,
                                s.rotation, s.color.r, s.color.g, s.color.b, s.color.a, int(s.fill), s.fillAmount,
                                s.flipX);
                break;
            }
            case DrawItem::Kind::Text: {
                const DrawText& t = item.text;
                mm_paint_text(t.text.c_str(), t.rect.center.x, t.rect.center.y, t.rect.size.x, t.rect.size.y,
                              t.fontSize, t.color.r, t.color.g, t.color.b, t.color.a, int(t.align), t.wrap, t.rotation);
                break;
            }
            case DrawItem::Kind::Image: {
                const DrawImage& i = item.image;
                // The page reads width * height * 4 bytes, so an image with fewer is skipped: 2 by
                // 3 pixels need 24 bytes. The break leaves the switch only, and the items after it
                // are still painted.
                if (!i.pixels || i.pixels->size() < std::size_t(i.width) * std::size_t(std::max(0, i.height)) * 4) break;
                mm_paint_image(i.pixels->data(), i.width, i.height, int(i.serial), i.rect.center.x, i.rect.center.y,
                               i.rect.size.x, i.rect.size.y, i.color.r, i.color.g, i.color.b, i.color.a);
                break;
            }
        }
    }
    mm_paint_end();
}

std::unique_ptr<VideoDecoder> WebHost::openVideo(const std::string& path, std::string& why) {
    return openWebVideo(path, why);
}

UrlOpen WebHost::openUrl(const std::string& url) {
    return mm_open_url(url.c_str()) != 0 ? UrlOpen::Opened : UrlOpen::Failed;
}

std::string WebHost::offerFile(const std::string& path, const std::string& name) {
    std::string bytes;
    // The download is tried only once the whole file has been read within the size limit. An empty
    // result tells the caller that nothing was offered.
    if (!files::readRegular(path, bytes, files::kMostExportBytes) ||
        !mm_download(name.c_str(), bytes.data(), static_cast<int>(bytes.size())))
        return {};
    return name + " in the browser's downloads";
}

void WebHost::quit() { mm_quit(); }

void WebHost::keepScreenOn(bool on) { mm_keep_awake(on); }

void WebHost::log(const std::string& line) { mm_log(line.c_str()); }

void WebHost::mirrorStores(const Profiles& children) {
    std::set<int> now;
    for (const Profile& p : children.list()) now.insert(p.id);
    const bool switched = children.chosen() != child_;
    if (switched) mirrorStore();  // the last values of the child played until now
    // On the first call children_ is still empty, so every child would look new and lose its
    // stored values; the comparison therefore waits until a child has been chosen. It comes after
    // the flush above, so what that wrote for a child just removed is forgotten as well.
    if (child_ != 0) {
        for (const int id : children_)
            if (!now.contains(id)) mm_store_forget(id);
        for (const int id : now)
            if (!children_.contains(id)) mm_store_forget(id);  // what a child of that number left
    }
    children_ = std::move(now);
    if (switched) {
        child_ = children.chosen();
        storePath_ = children.folder(child_) + "/store.txt";
        storeSeen_.clear();
        files::readRegular(storePath_, storeSeen_, files::kMostStoreBytes);
        // The file as found at the switch is taken as already held by local storage, so only later
        // changes are sent.
        kept_ = parseStore(storeSeen_);
    }
    mirrorStore();
}

void WebHost::mirrorStore() {
    std::string text;
    if (!files::readRegular(storePath_, text, files::kMostStoreBytes) || text == storeSeen_) return;
    storeSeen_ = std::move(text);
    auto now = parseStore(storeSeen_);
    std::string changed;
    // Only new or changed keys are sent. With a=1, b=2 kept and a=1, b=5, c=4 in the file, the
    // page gets "b=5" and "c=4". A key that left the file is not reported to the page.
    for (const auto& [key, value] : now) {
        if (auto it = kept_.find(key); it == kept_.end() || it->second != value)
            changed += key + "=" + std::to_string(value) + "\n";
    }
    // Kept whole or not at all; what was not kept goes with the next change.
    if (changed.empty() || mm_store_write(child_, changed.c_str())) kept_ = std::move(now);
}

std::string storeFromLocalStorage(int child) {
    char* lines = mm_store_lines(child);
    std::string text = lines;
    std::free(lines);
    return text;
}

}  // namespace mm::web
