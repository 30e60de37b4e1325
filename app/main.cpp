// Math Meadow: picks a host, registers the scenes and runs the loop (--help lists the options).
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "app/demo.h"
#include "app/headless_app.h"
#include "app/locations.h"
#include "frontend/sdl/screenshot.h"
#include "frontend/sdl/sdl_host.h"
#include "platform/engine.h"
#include "platform/store_file.h"
#include "scenes/scenes.h"

namespace {

// What parse fills in. An absent script or demoDir is told from an empty one by the optional; for
// dataDir and assetDir, empty means that the default applies.
struct Options {
    bool headless = false;
    bool quitAfterFirstFrame = false;
    bool fullscreen = false;
    bool log = false;
    bool help = false;
    bool version = false;
    std::optional<std::string> script;
    std::optional<std::string> demoDir;
    std::string dataDir;
    std::string assetDir;
    std::uint64_t seed = 0;
    bool seeded = false;
};

const char* kHelp =
    "Usage: mathmeadow [OPTION]...\n"
    "Math Meadow: small mathematics games for children of four to eight, in a window.\n"
    "Without a display it runs a short demo with no window and says where its\n"
    "screenshots are.\n"
    "\n"
    "      --data-dir DIR    keep the scores in DIR (default: $XDG_DATA_HOME/mathmeadow,\n"
    "                          else ~/.local/share/mathmeadow)\n"
    "      --asset-dir DIR   read the pictures, sounds, videos and fonts from DIR\n"
    "                          (default: $MATHMEADOW_ASSET_DIR, else the installed\n"
    "                          ../share/mathmeadow beside the program's folder)\n"
    "      --fullscreen      start full screen (F11 switches)\n"
    "      --log             write the diagnostic log to standard error (as when\n"
    "                          MATHMEADOW_LOG is set and not 0)\n"
    "      --seed N          seed the random source with N\n"
    "      --quit-after-first-frame\n"
    "                        close once the first frame is on screen (start-up timing)\n"
    "      --headless        run with no window and no sound: the short demo, or a\n"
    "                          script with --script\n"
    "      --script FILE     with --headless, run the driver script FILE (- reads\n"
    "                          standard input); see the README for its commands\n"
    "      --demo-dir DIR    with --headless, write the demo's screenshots into DIR\n"
    "      --help            display this help and exit\n"
    "      --version         output version information and exit\n"
    "\n"
    "Exit status: 0 on success, 1 when a script fails or the app cannot start,\n"
    "2 for a wrong command line.\n"
    "\n"
    "How to play, the keys and the files: 'man 6 mathmeadow', and the README in\n"
    "/usr/share/doc/mathmeadow/README.\n"
    "\n"
    "Math Meadow home page: <" MM_WEBSITE ">\n";

const char* kVersion =
    "mathmeadow (Math Meadow) " MM_VERSION "\n"
    "Copyright (C) 2026 the Math Meadow authors.\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>;\n"
    "the pictures, sounds and videos: CC BY-SA 4.0.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// Reads the command line in the GNU manner (--name VALUE or --name=VALUE); an
// empty string, or what is wrong with it.
std::string parse(int argc, char** argv, Options& o) {
    // Pointers to members let one assignment in the loop below set whichever flag was named.
    const std::map<std::string, bool Options::*> flags{
        {"--help", &Options::help},
        {"--version", &Options::version},
        {"--headless", &Options::headless},
        {"--fullscreen", &Options::fullscreen},
        {"--log", &Options::log},
        {"--quit-after-first-frame", &Options::quitAfterFirstFrame},
    };
    // Each option that takes a value: what it does with it, and what is wrong with it.
    using Take = std::function<std::string(const std::string&)>;
    // Makes a Take that stores the value in one field and accepts anything. It keeps a reference
    // into the caller's Options, which outlives these local maps.
    const auto into = [](auto& field) -> Take {
        return [&field](const std::string& v) {
            field = v;
            return std::string();
        };
    };
    const std::map<std::string, Take> valued{
        {"--script", into(o.script)},
        {"--demo-dir", into(o.demoDir)},
        {"--asset-dir", into(o.assetDir)},
        {"--data-dir", [&](const std::string& v) {
             o.dataDir = v;
             return v.empty() ? "option '--data-dir' needs a folder name" : std::string();
         }},
        {"--seed", [&](const std::string& v) {
             char* end = nullptr;
             // strtoull sets errno on overflow but does not clear it on success, so an earlier
             // ERANGE would otherwise make a good seed look too large.
             errno = 0;
             o.seed = std::strtoull(v.c_str(), &end, 10);
             // strtoull alone is too lenient: it skips leading spaces and takes a sign, so "-1"
             // would wrap to 18446744073709551615. The first character must therefore be a digit.
             // "12x" fails because end stops at the x, and a number past 64 bits fails by ERANGE.
             if (v.empty() || *end || !std::isdigit(static_cast<unsigned char>(v[0])) || errno == ERANGE)
                 return "invalid seed '" + v + "' (a whole number from 0 to 18446744073709551615 is needed)";
             o.seeded = true;
             return std::string();
         }},
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::optional<std::string> attached;
        // Splits at the first '=' only, so "--script=a=b" gives the option "--script" and the
        // value "a=b". "--seed=" attaches an empty value, which is not the same as attaching none:
        // the option's own Take then judges it.
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            attached = arg.substr(eq + 1);
            arg.resize(eq);
        }
        if (auto flag = flags.find(arg); flag != flags.end()) {
            if (attached) return "option '" + arg + "' doesn't allow an argument";
            o.*flag->second = true;
        } else if (auto take = valued.find(arg); take != valued.end()) {
            // A separate value is the next argument whatever it looks like, which lets "--script
            // -" name standard input; it also means "--demo-dir --log" takes "--log" as the
            // folder. The index moves on only when nothing was attached.
            if (!attached && i + 1 >= argc) return "option '" + arg + "' requires an argument";
            if (std::string error = take->second(attached ? *attached : argv[++i]); !error.empty()) return error;
        } else if (arg.starts_with("-")) {
            // Quotes argv[i] rather than arg, which has lost its "=VALUE" part by now. A lone "-"
            // ends here too.
            return "unrecognized option '" + std::string(argv[i]) + "'";
        } else {
            return "extra operand '" + arg + "'";
        }
    }
    return {};
}

std::string dataDir(const Options& o) { return o.dataDir.empty() ? mm::defaultDataDir() : o.dataDir; }

// Diagnostic lines are for developers: they reach standard error only when asked for,
// so a child's terminal stays clean.
bool logAsked(const Options& o) {
    const char* set = std::getenv("MATHMEADOW_LOG");
    // Set but empty counts as off, and so does exactly "0"; any other text, even "00", turns the
    // log on.
    return o.log || (set && *set && std::strcmp(set, "0") != 0);
}

// The engine opens the chosen profile's store; the data folder holds every profile.
mm::EngineOptions engineOptions(const Options& o, const std::string& assetDir) {
    mm::EngineOptions e;
    e.buildList = mm::scenes::buildList();
    e.profilesDir = dataDir(o);
    e.assetDir = assetDir;
    e.website = MM_WEBSITE;
    // The separate seeded flag lets --seed 0 be a real, repeatable seed instead of meaning a
    // random one.
    e.seed = o.seeded ? o.seed : std::random_device{}();
    return e;
}

// Why DIR can never be a folder (a file stands in its way), or empty. A folder the app
// cannot write is no reason to stop: the store keeps the scores for this run only and
// says so, as it does for the default folder; the store makes a missing one itself.
std::string notAFolder(const std::string& dir) {
    // A missing folder fails with ENOENT and passes. With a plain file named f, "f" is reported as
    // not a folder and "f/scores" fails with ENOTDIR, whose system text is returned.
    struct stat st {};
    if (::stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? "" : "not a folder";
    return errno == ENOTDIR ? std::strerror(errno) : "";
}

// Opens the script before building the app, so an unreadable one ends the run before any engine
// exists.
int runScript(const Options& o, const std::string& assetDir) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (*o.script != "-") {
        std::error_code ec;
        // Opening a directory as a stream can succeed on Linux and fail only on reading, which
        // would pass for an empty script. A directory is left unopened, so the test below reports
        // it.
        if (!std::filesystem::is_directory(*o.script, ec)) file.open(*o.script);
        if (!file.is_open() || !file) {
            std::cerr << "error: cannot read script " << *o.script << '\n';
            return 1;
        }
        in = &file;
    }
    mm::app::HeadlessApp app(engineOptions(o, assetDir), mm::sdl::writeScreenshot);
    return app.run(*in, std::cout, std::cerr);
}

// The engine is local and uses the host by reference, so it is destroyed on return while the
// caller still owns the host.
int runDesktop(const Options& o, const std::string& assetDir, mm::Host& host) {
    mm::Engine engine(host, engineOptions(o, assetDir));
    while (!host.closing()) engine.frame();
    return 0;
}

}  // namespace

// Settles the command line first, then help and version, which need no folders and so work even
// with an incomplete installation; help wins when both are given. The data and asset folders are
// checked next, before a host or an engine is made, so a wrong path ends in one clear line. Only
// then is the way to run chosen.
int main(int argc, char** argv) {
    Options o;
    if (std::string error = parse(argc, argv, o); !error.empty()) {
        std::cerr << "mathmeadow: " << error << "\nTry 'mathmeadow --help' for more information.\n";
        return 2;
    }
    if (o.help) {
        std::cout << kHelp;
        return 0;
    }
    if (o.version) {
        std::cout << kVersion;
        return 0;
    }
    // Only a folder named on the command line is checked; the default one goes to the store as it
    // is.
    if (!o.dataDir.empty()) {
        if (std::string why = notAFolder(o.dataDir); !why.empty()) {
            std::cerr << "mathmeadow: cannot keep the scores in " << o.dataDir << ": " << why << '\n';
            return 1;
        }
    }
    const std::string assetDir = mm::app::assetDir(o.assetDir);
    // The error_code form does not throw, so a missing or unreadable path simply counts as no
    // folder.
    if (std::error_code ec; !std::filesystem::is_directory(assetDir + "/art", ec)) {
        std::cerr << "mathmeadow: no pictures in " << assetDir << "/art: the installation is incomplete, or --asset-dir (or "
                  << mm::app::kAssetDirVariable << ") names the wrong folder\n";
        return 1;
    }
    // With --headless, a script takes precedence over the demo, and demoDir then plays no part.
    if (o.headless && o.script) return runScript(o, assetDir);
    if (o.headless) return mm::app::runDemo(o.demoDir, assetDir);

    std::string whyNot;
    const std::string dataDir = o.dataDir.empty() ? mm::defaultDataDir() : o.dataDir;
    std::function<void(const std::string&)> log;  // empty: the host writes standard error
    // An empty function would select standard error, so silence needs a real function that drops
    // each line.
    if (!logAsked(o)) log = [](const std::string&) {};
    auto host = mm::sdl::makeSdlHost(
        {assetDir, mm::app::videoModulePath(), o.quitAfterFirstFrame, o.fullscreen, dataDir, log, false}, whyNot);
    // No host means no display, which is not an error in itself: the exit status is the demo's,
    // and a --demo-dir given without --headless is still honoured here.
    if (!host) {
        std::cout << "No display could be opened (" << whyNot << "); running a short headless demo instead.\n";
        return mm::app::runDemo(o.demoDir, assetDir);
    }
    return runDesktop(o, assetDir, *host);
}
