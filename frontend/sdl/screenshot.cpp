#include "frontend/sdl/screenshot.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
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

    canvas.painter->setLog(log ? log : Log(toStandardError));
    canvas.painter->paint(list, letterbox(width, height));
    SDL_RenderFlush(canvas.renderer.get());
    canvas.painter->setLog({});
    if (IMG_SavePNG(canvas.surface.get(), pngPath.c_str()) != 0) {
        error = "screenshot: cannot write " + pngPath + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace mm::sdl
