// One frame of the Addition scene, logic and drawing, on SDL's software renderer
// at 1280 x 720, with fifty birds on the tree. Goal: median at most 8 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "frontend/headless/driver.h"
#include "frontend/headless/headless_host.h"
#include "frontend/sdl/painter.h"
#include "frontend/sdl/viewport.h"
#include "platform/engine.h"
#include "scenes/scenes.h"

namespace {

void AdditionFrameSoftware(benchmark::State& state) {
    mm::headless::HeadlessHost host(MM_ASSET_DIR);
    mm::EngineOptions options;
    options.buildList = mm::scenes::buildList();
    options.dataDir = (std::filesystem::temp_directory_path() / "mm-bench-data").string();
    options.assetDir = MM_ASSET_DIR;
    mm::Engine engine(host, options);
    engine.frame(false);
    std::istringstream script("rand 20 30 1 2 1\nload Addition\nrun 8\n");
    std::ostringstream out, err;
    mm::headless::runScript(script, engine, host, out, err);

    const int width = 1280, height = 720;
    mm::sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    mm::sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    mm::sdl::Painter painter(renderer.get(), MM_ASSET_DIR, {});
    auto viewport = mm::sdl::letterbox(width, height);
    for (auto _ : state) {
        engine.frame(false);
        painter.paint(engine.drawList(), viewport);
        SDL_RenderFlush(renderer.get());
    }
}
BENCHMARK(AdditionFrameSoftware)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
