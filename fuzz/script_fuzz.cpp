// Fuzzes the driver's script reader over the real scenes: whatever the script
// says, the driver never crashes or hangs, and it either runs the script to its
// end or stops with one "error: line N: ..." line. Each input may run a few
// simulated seconds and writes no screenshots.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include <unistd.h>

#include "frontend/headless/driver.h"
#include "frontend/headless/headless_host.h"
#include "platform/engine.h"
#include "scenes/scenes.h"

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
    mm::headless::HeadlessHost host(MM_ASSET_DIR);
    mm::EngineOptions options;
    options.buildList = mm::scenes::buildList();
    options.dataDir = dir;
    options.assetDir = MM_ASSET_DIR;
    options.seed = 7;
    mm::Engine engine(host, options);
    engine.frame(false);
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out, err;
    const int status = mm::headless::runScript(script, engine, host, out, err, {600, false});
    const std::string e = err.str();
    const bool oneError = e.rfind("error: line ", 0) == 0 && e.find('\n') == e.size() - 1;
    if (!(status == 0 && e.empty()) && !(status == 1 && oneError)) std::abort();
    return 0;
}
