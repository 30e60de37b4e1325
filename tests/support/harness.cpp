/*
 * Gives each test an app on the headless host with a throwaway data folder, and turns the result
 * of a script into test expectations. The folder is made before the app and removed after it,
 * because App declares it first.
 */
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frontend/sdl/screenshot.h"

namespace mm::test {

TempDir::TempDir() {
    // mkdtemp writes the chosen name over the X's in place, so the pattern must be a string that
    // can be changed.
    std::string pattern = (std::filesystem::temp_directory_path() / "mm-test-XXXXXX").string();
    // Without a folder of its own a test would write into some other, real one.
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "test: cannot make a temporary folder %s: %s\n", pattern.c_str(), std::strerror(errno));
        std::abort();
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

namespace {
EngineOptions options(std::vector<SceneEntry> buildList, bool profiles, const std::string& data) {
    EngineOptions o{.buildList = std::move(buildList),
                    .assetDir = MM_ASSET_DIR,
                    .website = "https://example.org/maker",
                    .seed = 1};
    (profiles ? o.profilesDir : o.dataDir) = data;
    return o;
}
}  // namespace

App::App(std::vector<SceneEntry> buildList, bool profiles)
    : app_(options(std::move(buildList), profiles, data_.path() + "/data"), sdl::writeScreenshot) {}

App::~App() = default;

std::string App::script(const std::string& lines) {
    const auto run = app_.run(lines);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
}

std::string App::failingScript(const std::string& lines) {
    const auto run = app_.run(lines);
    EXPECT_EQ(run.status, 1) << "the script was expected to fail";
    return run.err;
}

void forEachObject(Object& o, const std::function<void(Object&)>& fn) {
    fn(o);
    for (auto& child : o.children()) forEachObject(*child, fn);
}

void forEachActiveObject(Object& o, const std::function<void(Object&)>& fn) {
    // Looks at the object's own flag only, so an inactive parent above the starting object goes
    // unnoticed.
    if (!o.activeSelf()) return;
    fn(o);
    for (auto& child : o.children()) forEachActiveObject(*child, fn);
}

}  // namespace mm::test
