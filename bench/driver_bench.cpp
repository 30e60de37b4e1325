// One simulated minute of an addition question through the automation driver.
// The goal: at least 1,000 times faster than real time (under 60 ms a minute).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "frontend/headless/driver.h"
#include "frontend/headless/headless_host.h"
#include "platform/engine.h"
#include "scenes/scenes.h"

namespace {

void AdditionQuestionMinute(benchmark::State& state) {
    auto data = std::filesystem::temp_directory_path() / "mm-bench-data";
    for (auto _ : state) {
        mm::headless::HeadlessHost host(MM_ASSET_DIR);
        mm::EngineOptions options;
        options.buildList = mm::scenes::buildList();
        options.dataDir = data.string();
        options.assetDir = MM_ASSET_DIR;
        options.seed = 3;
        mm::Engine engine(host, options);
        engine.frame(false);
        std::istringstream script("rand 20 30 1 2 1\nload Addition\nrun 60\n");
        std::ostringstream out, err;
        if (mm::headless::runScript(script, engine, host, out, err) != 0) state.SkipWithError(err.str().c_str());
    }
    state.counters["x_real_time"] =
        benchmark::Counter(60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(AdditionQuestionMinute)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
