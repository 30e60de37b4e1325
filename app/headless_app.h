// The app with no window and no sound device, for the automation driver: the
// headless host and the engine, open on build number 0 with its first frame run.
// The command line, the demo, the browser's driver, the fuzzer, the benchmarks
// and the tests all set the app up through it.
#pragma once

#include <iosfwd>
#include <string>

#include "frontend/headless/driver.h"
#include "frontend/headless/headless_host.h"
#include "platform/engine.h"

namespace mm::app {

class HeadlessApp {
public:
    // An empty build list is the app's own scenes. Without a screenshot writer, a
    // script's `screenshot` fails with a clear line.
    explicit HeadlessApp(EngineOptions options, headless::ScreenshotWriter screenshots = {});

    // What a script printed: its queries' answers, and its one failure line.
    struct Run {
        int status;  // 0, or 1 at the first failure
        std::string out, err;
    };
    // Runs a driver script on the app as it is now, to its end or its first failure.
    int run(std::istream& script, std::ostream& out, std::ostream& err, headless::ScriptLimits limits = {});
    Run run(const std::string& script, headless::ScriptLimits limits = {});

    Engine& engine() { return engine_; }
    headless::HeadlessHost& host() { return host_; }

private:
    headless::HeadlessHost host_;
    Engine engine_;
};

}  // namespace mm::app
