/*
 * Sets the engine up over the headless host and passes scripts to the driver; the string form of
 * run wraps its script in streams and calls the stream form, so successive runs act on one engine
 * and each starts from the state the last one left.
 */
#include "app/headless_app.h"

#include <sstream>
#include <utility>

#include "scenes/scenes.h"

namespace mm::app {

namespace {
EngineOptions withScenes(EngineOptions options) {
    if (options.buildList.empty()) options.buildList = scenes::buildList();
    return options;
}
}  // namespace

// host_ is declared before engine_, so assetDir is read before options is moved from.
HeadlessApp::HeadlessApp(EngineOptions options, headless::ScreenshotWriter screenshots)
    : host_(options.assetDir), engine_(host_, withScenes(std::move(options))) {
    host_.screenshots = std::move(screenshots);
    engine_.frame(false);
}

int HeadlessApp::run(std::istream& script, std::ostream& out, std::ostream& err, headless::ScriptLimits limits) {
    return headless::runScript(script, engine_, host_, out, err, limits);
}

HeadlessApp::Run HeadlessApp::run(const std::string& script, headless::ScriptLimits limits) {
    std::istringstream in(script);
    std::ostringstream out, err;
    const int status = run(in, out, err, limits);
    return {status, out.str(), err.str()};
}

}  // namespace mm::app
