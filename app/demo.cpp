#include "app/demo.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "frontend/headless/driver.h"
#include "frontend/headless/headless_host.h"
#include "frontend/sdl/screenshot.h"
#include "platform/engine.h"
#include "scenes/scenes.h"

namespace mm::app {

namespace {
// The tour, as a driver script. The queued draws fix the question at 3 + 4,
// with the right answer on the first button.
std::string tour(const std::string& dir) {
    std::ostringstream s;
    s << "screenshot \"" << dir << "/1-launcher.png\"\n"
      << "tap Play\n"
      << "screenshot \"" << dir << "/2-topics.png\"\n"
      << "rand 3 4 10 20 1\n"
      << "tap Menu_Add\n"
      << "tap PlayAddition\n"
      << "run 4\n"
      << "screenshot \"" << dir << "/3-birds-arrive.png\"\n"
      << "run 4\n"
      << "screenshot \"" << dir << "/4-question.png\"\n"
      << "tap choice1butt\n"
      << "screenshot \"" << dir << "/5-well-done.png\"\n";
    return s.str();
}
}  // namespace

int runDemo(const std::optional<std::string>& dir, const std::string& assetDir) {
    namespace fs = std::filesystem;
    std::string folder;
    if (dir) {
        folder = *dir;
        std::error_code ec;
        fs::create_directories(folder, ec);
    } else {
        std::string pattern = (fs::temp_directory_path() / "mathmeadow-demo-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::cerr << "error: cannot make a folder for the demo's screenshots\n";
            return 1;
        }
        folder = pattern;
    }
    headless::HeadlessHost host(assetDir);
    host.screenshots = sdl::writeScreenshot;
    EngineOptions options;
    options.buildList = scenes::buildList();
    options.dataDir = folder + "/data";  // the tour's score stays out of the child's store
    options.assetDir = assetDir;
    options.website = MM_WEBSITE;
    Engine engine(host, options);
    engine.frame(false);
    std::istringstream script(tour(folder));
    std::ostringstream quiet;
    int status = headless::runScript(script, engine, host, quiet, std::cerr);
    if (status == 0) std::cout << "The demo's screenshots are in " << folder << '\n';
    return status;
}

}  // namespace mm::app
