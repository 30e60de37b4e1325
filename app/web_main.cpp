// Math Meadow in the browser: the page's script loads this module, which
// registers the scenes and runs one frame for each frame the browser draws.
#include <emscripten.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include <unistd.h>

#include "frontend/web/web_host.h"
#include "platform/engine.h"
#include "platform/regular_file.h"
#include "scenes/scenes.h"

namespace {

constexpr const char* kDataDir = "/data";

mm::web::WebHost* host = nullptr;
mm::Engine* engine = nullptr;

EM_JS(void, mm_scene_shown, (const char* name), { MM.sceneShown(UTF8ToString(name)); });
EM_JS(int, mm_page_waiting, (), { return MM.waiting() ? 1 : 0; });
// A seed the page's tests may set (self.MM_SEED), so that every browser draws the same games; 0 if none.
EM_JS(unsigned, mm_page_seed, (), { return (self.MM_SEED >>> 0) || 0; });
EM_JS(void, mm_persist, (), { Module.persist(); });

// The scene on screen, by its build-list name ("" before the first).
const char* activeScene() {
    const auto& list = engine->options().buildList;
    const int at = engine->activeBuildNumber();
    return at >= 0 && at < int(list.size()) ? list[std::size_t(at)].name.c_str() : "";
}

void frame() {
    static int shown = -1;
    static bool playing = false;
    if (mm_page_waiting()) return;  // held upright: the game waits until the device is turned
    engine->frame();
    host->mirrorStores(*engine->profiles());
    // The history is kept in the browser's storage when a game ends and when the screen changes.
    const bool ended = playing && engine->history().playing().empty();
    playing = !engine->history().playing().empty();
    if (engine->activeBuildNumber() != shown) {
        shown = engine->activeBuildNumber();
        mm_scene_shown(activeScene());
        mm_persist();
    } else if (ended) {
        mm_persist();
    }
}

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void mm_web_pointer(int type, float x, float y) {
    if (host) host->push(mm::PointerEvent{static_cast<mm::PointerEvent::Type>(type), {x, y}});
}
EMSCRIPTEN_KEEPALIVE void mm_web_key(int key, int down) {
    if (host && key >= 0 && key < mm::kKeyCount) host->push(mm::KeyEvent{static_cast<mm::Key>(key), down != 0});
}
// The scene on screen, by its build-list name (for the page's tests).
EMSCRIPTEN_KEEPALIVE const char* mm_web_scene() { return engine ? activeScene() : ""; }
// Whether a press now reaches the screen, a new one's guard over (for the page's tests).
EMSCRIPTEN_KEEPALIVE int mm_web_takes_presses() {
    return engine && engine->input().takesPressAt(engine->clock().realNow) ? 1 : 0;
}
// The history as the driver's `history` query prints it, CSV (for the page's tests).
EMSCRIPTEN_KEEPALIVE const char* mm_web_history() {
    static std::string csv;
    csv = engine ? engine->history().csv() : std::string();
    return csv.c_str();
}
// Merges another tab's copy of a history into the one at `path` (for data_folder.js).
EMSCRIPTEN_KEEPALIVE int mm_web_merge_history(const char* path, const char* theirs) {
    return mm::HistoryDb::merge(path, theirs) ? 1 : 0;
}
// Opens a scene by its build-list name (a test hook, for the benchmarks), as the driver's load does.
EMSCRIPTEN_KEEPALIVE void mm_web_load(const char* name) {
    if (engine) engine->requestLoad(engine->buildNumberOf(name));
}
}

int main() {
    // The data folder (the children and their histories) is kept in the browser's storage by
    // data_folder.js; each child's store file is filled from the local storage, which holds its
    // values, before the engine reads it. An earlier build's one store file goes: its values
    // are the first child's there.
    ::unlink((std::string(kDataDir) + "/store.txt").c_str());
    for (int child = 1; child <= mm::Profiles::kMaxProfiles; ++child) {
        const std::string values = mm::web::storeFromLocalStorage(child);
        const std::string folder = mm::Profiles::folderIn(kDataDir, child);
        if (!values.empty() && mm::files::makeDirs(folder)) std::ofstream(folder + "/store.txt") << values;
    }
    host = new mm::web::WebHost();

    mm::EngineOptions options;
    options.buildList = mm::scenes::buildList();
    options.profilesDir = kDataDir;
    options.assetDir = "assets";
    options.website = MM_WEBSITE;
    options.seed = mm_page_seed();
    if (options.seed == 0) options.seed = std::random_device{}();
    engine = new mm::Engine(*host, std::move(options));
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
