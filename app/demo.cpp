#include "app/demo.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/headless_app.h"
#include "frontend/sdl/screenshot.h"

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
    // The tour's score stays out of the child's store.
    HeadlessApp app({.dataDir = folder + "/data", .assetDir = assetDir, .website = MM_WEBSITE}, sdl::writeScreenshot);
    const HeadlessApp::Run run = app.run(tour(folder));
    std::cerr << run.err;
    if (run.status == 0) std::cout << "The demo's screenshots are in " << folder << '\n';
    return run.status;
}

}  // namespace mm::app
