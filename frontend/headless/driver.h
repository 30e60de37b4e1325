// The automation driver: runs a script of actions, queries and expectations
// against the app on the headless host. Queries print one line each to `out`;
// the first failure prints "error: line N: ..." to `err` and ends the script.
#pragma once

#include <iosfwd>
#include <string>

#include "frontend/headless/headless_host.h"
#include "platform/engine.h"

namespace mm::headless {

// Bounds for a script from an untrusted source (the fuzzer): past them a line fails.
struct ScriptLimits {
    long frames = -1;         // frames the whole script may run; -1: no bound
    bool screenshots = true;  // whether `screenshot` may write files
};

// Runs the script to its end or its first failure; returns the exit status (0 or 1).
// Each line's answers are flushed before the next line is read.
int runScript(std::istream& script, Engine& engine, HeadlessHost& host, std::ostream& out, std::ostream& err,
              ScriptLimits limits = {});

}  // namespace mm::headless
