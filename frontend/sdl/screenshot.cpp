/*
 * Turns a draw list into a picture file: it picks or makes a canvas, paints on that canvas's
 * in-memory surface, encodes the surface to a string of PNG bytes, then writes the string to disk.
 * Canvases live in a static list ordered by last use, so they outlast the call that made them. One
 * mutex is held for the whole call, so two threads never use a painter at once. The target file is
 * not opened until the encoding has succeeded.
 */
#include "frontend/sdl/screenshot.h"

#include <SDL_image.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <list>
#include <memory>
#include <mutex>

#include "frontend/sdl/painter.h"

namespace mm::sdl {
namespace {

// A software canvas of one size, kept so its rasterised art and texts serve the next call.
struct Canvas {
    int width = 0, height = 0;
    std::string assetDir;
    // Declaration order matters: members are destroyed in reverse, so the painter goes before its
    // renderer, and the renderer before the surface it draws into.
    SurfacePtr surface;
    RendererPtr renderer;
    std::unique_ptr<Painter> painter;
};

constexpr std::size_t kCanvasesKept = 4;

void toStandardError(const std::string& line) { std::fprintf(stderr, "log: %s\n", line.c_str()); }

std::unique_ptr<Canvas> makeCanvas(int width, int height, const std::string& assetDir, std::string& error) {
    auto canvas = std::make_unique<Canvas>();
    canvas->width = width;
    canvas->height = height;
    canvas->assetDir = assetDir;
    // No alpha channel: the output is opaque, and blending onto it takes SDL's fastest path.
    canvas->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    if (canvas->surface) canvas->renderer.reset(SDL_CreateSoftwareRenderer(canvas->surface.get()));
    if (!canvas->renderer) {
        error = std::string("screenshot: cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
                " canvas: " + SDL_GetError();
        return nullptr;
    }
    canvas->painter = std::make_unique<Painter>(canvas->renderer.get(), assetDir, Log{});
    return canvas;
}

// An SDL stream that collects what is written to it, so the file itself is
// written in one place where every failure is seen.
SDL_RWops* collector(std::string& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* r) { return Sint64(static_cast<std::string*>(r->hidden.unknown.data1)->size()); };
    rw->seek = [](SDL_RWops* r, Sint64 offset, int whence) -> Sint64 {
        auto size = Sint64(static_cast<std::string*>(r->hidden.unknown.data1)->size());
        // Only a seek that stays at the end works, since writes can only append: with 100 bytes
        // held, 100 from the start or 0 from the current place or the end gives 100, and 40 from
        // the start gives -1.
        return whence == RW_SEEK_SET && offset == size ? size : whence != RW_SEEK_SET && offset == 0 ? size
                                                                                                     : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* r, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(r->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Frees only the stream; the string belongs to the caller and must outlive it.
    rw->close = [](SDL_RWops* r) {
        SDL_FreeRW(r);
        return 0;
    };
    return rw;
}

// Writes the whole file; a regular file that could not be written whole is removed.
bool writeFile(const std::string& path, const std::string& bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "screenshot: cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // Taken before fstat and close can change errno; EIO stands in when errno is 0, so a short
    // file never passes as success.
    int err = done == bytes.size() ? 0 : errno ? errno
                                               : EIO;
    struct stat st {};
    // Asked while the descriptor is still open; a device or pipe given as the path must not be
    // unlinked.
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (::close(fd) != 0 && !err) err = errno;
    if (!err) return true;
    if (regular) ::unlink(path.c_str());
    error = "screenshot: cannot write " + path + ": " + std::strerror(err);
    return false;
}

}  // namespace

bool writeScreenshot(const DrawList& list, const std::string& pngPath, int width, int height,
                     const std::string& assetDir, std::string& error, const Log& log) {
    static std::mutex lock;
    static std::list<std::unique_ptr<Canvas>> canvases;  // most recently used first
    std::lock_guard guard(lock);

    if (width <= 0 || height <= 0) {
        error = "screenshot: the size must be positive";
        return false;
    }
    auto found = std::find_if(canvases.begin(), canvases.end(), [&](const auto& c) {
        return c->width == width && c->height == height && c->assetDir == assetDir;
    });
    if (found == canvases.end()) {
        auto canvas = makeCanvas(width, height, assetDir, error);
        if (!canvas) return false;
        canvases.push_front(std::move(canvas));
        if (canvases.size() > kCanvasesKept) canvases.pop_back();
    } else {
        canvases.splice(canvases.begin(), canvases, found);
    }
    Canvas& canvas = *canvases.front();

    // The painter outlives this call, so it holds the caller's log only while it paints; the log
    // is taken away again below, before any later return, lest a later use call something already
    // gone.
    canvas.painter->setLog(log ? log : Log(toStandardError));
    canvas.painter->paint(list, letterbox(width, height));
    canvas.painter->dropUnused();  // the next screenshot may be of another screen, long after
    // SDL may still hold queued drawing commands, and nothing is presented here; without the flush
    // the surface could be encoded unfinished.
    SDL_RenderFlush(canvas.renderer.get());
    canvas.painter->setLog({});
    std::string png;
    SDL_RWops* out = collector(png);
    // The final 1 makes SDL_image close the stream, whether or not the encoding works, so it is
    // not freed here.
    if (!out || IMG_SavePNG_RW(canvas.surface.get(), out, 1) != 0) {
        error = std::string("screenshot: cannot encode the picture: ") + IMG_GetError();
        return false;
    }
    return writeFile(pngPath, png, error);
}

}  // namespace mm::sdl
