// The app on the headless host for tests: a fresh data directory, the real
// build list, and the automation driver for scripted steps.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/headless_app.h"

namespace mm::test {

// A temporary directory removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class App {
public:
    // Opens the app on build number 0 (or the given scenes) and runs its first frame.
    // With profiles, the data directory holds the children's profiles, as the app's does.
    explicit App(std::vector<SceneEntry> buildList = {}, bool profiles = false);
    ~App();

    // Runs driver lines; returns what the queries printed. A failing line fails the test.
    std::string script(const std::string& lines);
    // The same, for a script expected to fail: returns its error line.
    std::string failingScript(const std::string& lines);

    Engine& engine() { return app_.engine(); }
    headless::HeadlessHost& host() { return app_.host(); }
    const std::string& dataDir() const { return data_.path(); }

private:
    TempDir data_;
    app::HeadlessApp app_;
};

// Calls fn on the object and every object below it; the active-only walk passes
// over inactive objects and all below them.
void forEachObject(Object& o, const std::function<void(Object&)>& fn);
void forEachActiveObject(Object& o, const std::function<void(Object&)>& fn);

}  // namespace mm::test
