// Physics logic per frame (no drawing) for 10 to 1,280 balls that never stop bouncing
// in a closed box, the box grown with their number so that each ball meets as many
// others at every size. (Under gravity they would pile on the floor, where the physics
// library's time-of-impact pass scans every contact for each impact: a cost of its own
// that grows faster than the bodies.) Goals: 40 balls under 1 % of a 16.7 ms frame (167 us), 1,280
// within 2 ms, and a cost growing no faster than bodies x log bodies (the fitted
// complexity printed at the end, and the growth per doubling in each row's counters).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>

#include "app/headless_app.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace {

// n balls with a sprite each in a box of about 3.8 square units a ball, walls bouncing them back at full
// speed, and no gravity: they stay spread over the box rather than piling up on its floor.
void bouncingBox(mm::Scene& s, int n) {
    mm::physics::setGravity({0, 0});
    const int columns = std::max(8, int(std::ceil(std::sqrt(n * 2.0))));
    const int rows = (n + columns - 1) / columns;
    const float width = float(columns) * 2 + 2, height = float(rows) * 1.5f + 4;
    auto wall = [&](const char* name, mm::Vec2 at, mm::Vec2 size) {
        mm::Object& w = s.create(name);
        w.localPosition = at;
        w.size = size;
        w.add<mm::Collider2D>().bounciness = 1;
    };
    wall("floor", {0, -height / 2}, {width, 1});
    wall("roof", {0, height / 2}, {width, 1});
    wall("left", {-width / 2, 0}, {1, height});
    wall("right", {width / 2, 0}, {1, height});
    for (int i = 0; i < n; ++i) {
        mm::Object& ball = s.create("ball" + std::to_string(i));
        const int row = i / columns, column = i % columns;
        ball.localPosition = {-width / 2 + 2 + float(column) * 2, -height / 2 + 2 + float(row) * 1.5f};
        ball.size = {0.6f, 0.6f};
        ball.add<mm::SpriteRenderer>();
        auto& body = ball.add<mm::Rigidbody2D>();
        body.velocity = {float(i % 5) - 2, float(i % 3) + 1};
        auto& collider = ball.add<mm::Collider2D>();
        collider.radius = 0.3f;
        collider.bounciness = 1;
        collider.friction = 0;
    }
}

// Mean microseconds a frame by body count, for the growth from the size before.
std::map<int, double>& meanByBodies() {
    static std::map<int, double> means;
    return means;
}

void PhysicsFrameLogic(benchmark::State& state) {
    const int n = int(state.range(0));
    mm::app::HeadlessApp app({.buildList = {{"Box", [n](mm::Scene& s) { bouncingBox(s, n); }}},
                              .dataDir = (std::filesystem::temp_directory_path() / "mm-bench-data").string(),
                              .assetDir = MM_ASSET_DIR});
    mm::Engine& engine = app.engine();
    for (int i = 1; i < 120; ++i) engine.frame(false);  // two seconds in, the balls well mixed
    const long stepsBefore = engine.physics().steps();
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) engine.frame(false);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double mean = seconds * 1e6 / double(state.iterations());
    state.SetComplexityN(n);
    state.counters["steps_per_frame"] =
        double(engine.physics().steps() - stepsBefore) / double(state.iterations());
    auto& means = meanByBodies();
    if (auto before = means.lower_bound(n); before != means.begin()) {
        --before;
        // 2.0 a doubling is linear, 2.2 from 640 to 1,280 is n log n; 4.0 is the square.
        state.counters["growth_per_doubling"] =
            std::pow(mean / before->second, std::log(2.0) / std::log(double(n) / before->first));
    }
    means[n] = mean;
}
BENCHMARK(PhysicsFrameLogic)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Arg(80)
    ->Arg(160)
    ->Arg(320)
    ->Arg(640)
    ->Arg(1280)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.5)
    ->Complexity(benchmark::oNLogN);

}  // namespace

BENCHMARK_MAIN();
