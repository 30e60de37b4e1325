// One frame of the Addition scene, logic and drawing, on SDL's software renderer
// at 1280 x 720, with fifty birds on the tree. Goal: median at most 8 ms.
// Beside it, the logic alone of that frame and of a physics frame (40 bodies
// bouncing in a box). Goal: logic under 1 % of a 16.7 ms frame (167 us).
// Then the number kit's level two with all eight comets flying in and a bullet
// always in the air, drawn (goal: at most 8 ms, as Addition) and logic alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "frontend/headless/driver.h"
#include "frontend/headless/headless_host.h"
#include "frontend/sdl/painter.h"
#include "frontend/sdl/viewport.h"
#include "games/number_kit/controller_lvl3.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "scenes/scenes.h"

namespace {

mm::EngineOptions benchOptions(std::vector<mm::SceneEntry> buildList) {
    mm::EngineOptions options;
    options.buildList = std::move(buildList);
    options.dataDir = (std::filesystem::temp_directory_path() / "mm-bench-data").string();
    options.assetDir = MM_ASSET_DIR;
    return options;
}

// The Addition question with its birds all arrived.
void openAddition(mm::Engine& engine, mm::headless::HeadlessHost& host) {
    engine.frame(false);
    std::istringstream script("rand 20 30 1 2 1\nload Addition\nrun 8\n");
    std::ostringstream out, err;
    mm::headless::runScript(script, engine, host, out, err);
}

// Level two just after Play, its first target picked.
void openLevel2(mm::Engine& engine, mm::headless::HeadlessHost& host) {
    engine.frame(false);
    std::istringstream script("load NumberKit_Level2\nrand 3 4 1 1 9 9 2 5 7 3 1 9 6 6 4 8\ntap Play\nrun 1.5\n");
    std::ostringstream out, err;
    mm::headless::runScript(script, engine, host, out, err);
}

// Keeps a bullet in the air: the ship, turned between two comets, fires every half second.
void fireBetweenComets(long frame) {
    auto& cs = *mm::ControllerScriptLvl3::cs;
    if (frame == 0) cs.Spaceshooter->localRotation = -22.5f;
    if (frame % 30 == 0) cs.Shootbutton();
}

// Times frames drawn on the software renderer; `beforeFrame` runs before each.
void timeDrawnFrames(benchmark::State& state, mm::Engine& engine, void (*beforeFrame)(long) = nullptr) {
    const int width = 1280, height = 720;
    mm::sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    mm::sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    mm::sdl::Painter painter(renderer.get(), MM_ASSET_DIR, {});
    auto viewport = mm::sdl::letterbox(width, height);
    long frame = 0;
    for (auto _ : state) {
        if (beforeFrame) beforeFrame(frame++);
        engine.frame(false);
        painter.paint(engine.drawList(), viewport);
        SDL_RenderFlush(renderer.get());
    }
}

void AdditionFrameSoftware(benchmark::State& state) {
    mm::headless::HeadlessHost host(MM_ASSET_DIR);
    mm::Engine engine(host, benchOptions(mm::scenes::buildList()));
    openAddition(engine, host);
    timeDrawnFrames(state, engine);
}
BENCHMARK(AdditionFrameSoftware)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void AdditionFrameLogic(benchmark::State& state) {
    mm::headless::HeadlessHost host(MM_ASSET_DIR);
    mm::Engine engine(host, benchOptions(mm::scenes::buildList()));
    openAddition(engine, host);
    for (auto _ : state) engine.frame(false);
}
BENCHMARK(AdditionFrameLogic)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Forty balls that never stop bouncing in a closed box, with a sprite each.
void bouncingBox(mm::Scene& s) {
    auto wall = [&](const char* name, mm::Vec2 at, mm::Vec2 size) {
        mm::Object& w = s.create(name);
        w.localPosition = at;
        w.size = size;
        w.add<mm::Collider2D>().bounciness = 1;
    };
    wall("floor", {0, -5}, {18, 1});
    wall("roof", {0, 5}, {18, 1});
    wall("left", {-9, 0}, {1, 10});
    wall("right", {9, 0}, {1, 10});
    for (int i = 0; i < 40; ++i) {
        mm::Object& ball = s.create("ball" + std::to_string(i));
        ball.localPosition = {-7.0f + static_cast<float>(i % 8) * 2, -3.0f + static_cast<float>(i / 8) * 1.5f};
        ball.size = {0.6f, 0.6f};
        ball.add<mm::SpriteRenderer>();
        auto& body = ball.add<mm::Rigidbody2D>();
        body.velocity = {static_cast<float>(i % 5) - 2, static_cast<float>(i % 3) + 1};
        auto& collider = ball.add<mm::Collider2D>();
        collider.radius = 0.3f;
        collider.bounciness = 1;
        collider.friction = 0;
    }
}

void PhysicsFrameLogic(benchmark::State& state) {
    mm::headless::HeadlessHost host(MM_ASSET_DIR);
    mm::Engine engine(host, benchOptions({{"Box", bouncingBox}}));
    for (int i = 0; i < 120; ++i) engine.frame(false);  // two seconds in, the balls well mixed
    for (auto _ : state) engine.frame(false);
    state.counters["steps_per_frame"] = static_cast<double>(engine.physics().steps()) /
                                        static_cast<double>(state.iterations() + 121);
}
BENCHMARK(PhysicsFrameLogic)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void NumberKitLevel2FrameSoftware(benchmark::State& state) {
    mm::headless::HeadlessHost host(MM_ASSET_DIR);
    mm::Engine engine(host, benchOptions(mm::scenes::buildList()));
    openLevel2(engine, host);
    timeDrawnFrames(state, engine, fireBetweenComets);
}
BENCHMARK(NumberKitLevel2FrameSoftware)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void NumberKitLevel2FrameLogic(benchmark::State& state) {
    mm::headless::HeadlessHost host(MM_ASSET_DIR);
    mm::Engine engine(host, benchOptions(mm::scenes::buildList()));
    openLevel2(engine, host);
    long frame = 0;
    for (auto _ : state) {
        fireBetweenComets(frame++);
        engine.frame(false);
    }
}
BENCHMARK(NumberKitLevel2FrameLogic)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
