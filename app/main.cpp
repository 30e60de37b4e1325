// Math Meadow: picks a host, registers the scenes and runs the loop.
//   mathmeadow [--data-dir DIR] [--seed N] [--quit-after-first-frame]
//   mathmeadow --headless [--script FILE|-] [--data-dir DIR] [--seed N] [--demo-dir DIR]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/demo.h"
#include "frontend/headless/driver.h"
#include "frontend/headless/headless_host.h"
#include "frontend/sdl/sdl_host.h"
#include "platform/engine.h"
#include "platform/store_file.h"
#include "scenes/scenes.h"

namespace {

struct Options {
    bool headless = false;
    bool quitAfterFirstFrame = false;
    std::optional<std::string> script;
    std::optional<std::string> demoDir;
    std::string dataDir;
    std::uint64_t seed = 0;
    bool seeded = false;
};

const char* kUsage =
    "usage: mathmeadow [--data-dir DIR] [--seed N] [--quit-after-first-frame]\n"
    "       mathmeadow --headless [--script FILE|-] [--data-dir DIR] [--seed N] [--demo-dir DIR]\n";

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--quit-after-first-frame") {
            o.quitAfterFirstFrame = true;
        } else if (arg == "--script" && value(v)) {
            o.script = v;
        } else if (arg == "--demo-dir" && value(v)) {
            o.demoDir = v;
        } else if (arg == "--data-dir" && value(v)) {
            o.dataDir = v;
        } else if (arg == "--seed" && value(v)) {
            char* end = nullptr;
            o.seed = std::strtoull(v.c_str(), &end, 10);
            if (v.empty() || *end) return false;
            o.seeded = true;
        } else {
            return false;
        }
    }
    return true;
}

mm::EngineOptions engineOptions(const Options& o) {
    mm::EngineOptions e;
    e.buildList = mm::scenes::buildList();
    e.dataDir = o.dataDir.empty() ? mm::defaultDataDir() : o.dataDir;
    e.assetDir = MM_ASSET_DIR;
    e.website = MM_WEBSITE;
    e.seed = o.seeded ? o.seed : std::random_device{}();
    return e;
}

int runScript(const Options& o) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (*o.script != "-") {
        file.open(*o.script);
        if (!file) {
            std::cerr << "error: cannot read script " << *o.script << '\n';
            return 1;
        }
        in = &file;
    }
    mm::headless::HeadlessHost host(MM_ASSET_DIR);
    mm::Engine engine(host, engineOptions(o));
    engine.frame(false);
    return mm::headless::runScript(*in, engine, host, std::cout, std::cerr);
}

int runDesktop(const Options& o, mm::Host& host) {
    mm::Engine engine(host, engineOptions(o));
    while (!host.closing()) engine.frame();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::cerr << kUsage;
        return 2;
    }
    if (o.headless && o.script) return runScript(o);
    if (o.headless) return mm::app::runDemo(o.demoDir);

    std::string whyNot;
    auto host = mm::sdl::makeSdlHost({MM_ASSET_DIR, o.quitAfterFirstFrame, {}}, whyNot);
    if (!host) {
        std::cout << "No display could be opened (" << whyNot << "); running a short headless demo instead.\n";
        return mm::app::runDemo(o.demoDir);
    }
    return runDesktop(o, *host);
}
