#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frontend/sdl/screenshot.h"
#include "scenes/scenes.h"

namespace mm::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mm-test-XXXXXX").string();
    // Without a folder of its own a test would write into some other, real one.
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "test: cannot make a temporary folder %s: %s\n", pattern.c_str(), std::strerror(errno));
        std::abort();
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

App::App(std::vector<SceneEntry> buildList, bool profiles) : host_(MM_ASSET_DIR) {
    host_.screenshots = sdl::writeScreenshot;
    EngineOptions options;
    options.buildList = buildList.empty() ? scenes::buildList() : std::move(buildList);
    (profiles ? options.profilesDir : options.dataDir) = data_.path() + "/data";
    options.assetDir = MM_ASSET_DIR;
    options.website = "https://example.org/maker";
    options.seed = 1;
    engine_ = std::make_unique<Engine>(host_, std::move(options));
    engine_->frame(false);
}

App::~App() = default;

std::string App::script(const std::string& lines) {
    std::istringstream in(lines);
    std::ostringstream out, err;
    int status = headless::runScript(in, *engine_, host_, out, err);
    EXPECT_EQ(status, 0) << err.str();
    return out.str();
}

std::string App::failingScript(const std::string& lines) {
    std::istringstream in(lines);
    std::ostringstream out, err;
    int status = headless::runScript(in, *engine_, host_, out, err);
    EXPECT_EQ(status, 1) << "the script was expected to fail";
    return err.str();
}

void forEachObject(Object& o, const std::function<void(Object&)>& fn) {
    fn(o);
    for (auto& child : o.children()) forEachObject(*child, fn);
}

void forEachActiveObject(Object& o, const std::function<void(Object&)>& fn) {
    if (!o.activeSelf()) return;
    fn(o);
    for (auto& child : o.children()) forEachActiveObject(*child, fn);
}

}  // namespace mm::test
