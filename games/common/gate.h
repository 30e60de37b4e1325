// The grown-ups' gate: what leads out of the app or into its settings opens the
// gate first, and what it guards happens only once a grown-up has passed it.
// The gate is a screen of its own ("GrownUpGate", shell/grown_up_gate.h); on
// Back it returns to the screen it was opened on, and three wrong answers
// return to the title.
//
//   gate::toScene(scenes::GrownUps);   // passing it loads that scene
//   gate::toWebsite();                 // passing it opens the maker's website, then back
//   gate::toAction([] { return exportHistory() ? "" : "The file could not be written."; });
//
// An action runs on the gate's screen (the screen that opened it is gone by
// then), so it may capture values but no component of that screen. One that
// waits on something (a browser starting) returns nullopt and is called again
// each frame until it has its answer.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "games/common/scene_names.h"

namespace mm::common::gate {

inline constexpr const char* kScene = scenes::GrownUpGate;
inline constexpr const char* kTitle = scenes::Launcher;

// Runs once the gate is passed; returns a sentence for the grown-up when it
// could not do its work (the gate then stays and shows it), "" when done, or
// nullopt while still at work (it is called again next frame).
using Action = std::function<std::optional<std::string>()>;

// What the open gate leads to.
struct Request {
    std::string scene;  // a scene to load once passed; when empty, `action` runs instead
    Action action;
    std::string from;  // the screen the gate was opened on
};
const Request& request();

// Opens the gate (time scale 1, the gate's screen loads next frame).
void toScene(const std::string& scene);
void toAction(Action action);
void toWebsite();

}  // namespace mm::common::gate
