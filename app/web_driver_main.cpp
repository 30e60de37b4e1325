// The automation driver in the browser: each call runs one script on the app over
// the headless host, as `mathmeadow --headless --seed N --script FILE` does with an
// empty data folder (or the one the last run left, kept in the browser's storage by
// data_folder.js), and keeps what it printed for the page to read.
#include <emscripten.h>

#include <filesystem>
#include <string>
#include <utility>

#include "app/headless_app.h"

namespace {

constexpr const char* kAssetDir = "/assets";      // the sounds and videos packed with the module
constexpr const char* kDataDir = "/data/driver";  // within the folder kept in the browser's storage

std::string output, errors;

}  // namespace

extern "C" {
// Runs `script` with an empty data folder, or the one kept when `keep` is set, and the random
// source seeded with `seed`; returns the exit status (0, or 1 at the first failure).
EMSCRIPTEN_KEEPALIVE int mm_driver_run(const char* script, unsigned seed, int keep) {
    if (!keep) std::filesystem::remove_all(kDataDir);
    std::filesystem::create_directories(kDataDir);
    mm::app::HeadlessApp app({.dataDir = kDataDir, .assetDir = kAssetDir, .website = MM_WEBSITE, .seed = seed});
    mm::app::HeadlessApp::Run run = app.run(script);
    output = std::move(run.out);
    errors = std::move(run.err);
    return run.status;
}
// What the last script's queries printed, and its error line.
EMSCRIPTEN_KEEPALIVE const char* mm_driver_output() { return output.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* mm_driver_errors() { return errors.c_str(); }
}
