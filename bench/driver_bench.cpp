// One simulated minute of an addition question through the automation driver.
// The goal: at least 1,000 times faster than real time (under 60 ms a minute).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/headless_app.h"

namespace {

void AdditionQuestionMinute(benchmark::State& state) {
    auto data = std::filesystem::temp_directory_path() / "mm-bench-data";
    for (auto _ : state) {
        mm::app::HeadlessApp app({.dataDir = data.string(), .assetDir = MM_ASSET_DIR, .seed = 3});
        const auto run = app.run("rand 20 30 1 2 1\nload Addition\nrun 60\n");
        if (run.status != 0) state.SkipWithError(run.err.c_str());
    }
    state.counters["x_real_time"] =
        benchmark::Counter(60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(AdditionQuestionMinute)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
