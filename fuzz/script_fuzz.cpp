// Fuzzes the driver's script reader over the real scenes: whatever the script
// says, the driver never crashes or hangs, and it either runs the script to its
// end or stops with one "error: line N: ..." line. Each input may run a few
// simulated seconds and writes no screenshots.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "app/headless_app.h"

namespace {

std::string folder() {
    const char* shm = "/dev/shm";
    std::string pattern = std::string(access(shm, W_OK) == 0 ? shm : "/tmp") + "/script-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string dir = folder();
    mm::app::HeadlessApp app({.dataDir = dir, .assetDir = MM_ASSET_DIR, .seed = 7});
    const auto run = app.run(std::string(reinterpret_cast<const char*>(data), size), {600, false});
    const std::string& e = run.err;
    const bool oneError = e.rfind("error: line ", 0) == 0 && e.find('\n') == e.size() - 1;
    if (!(run.status == 0 && e.empty()) && !(run.status == 1 && oneError)) std::abort();
    return 0;
}
