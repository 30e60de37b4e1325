// Scenes: built by functions registered in the build list; a load completes at
// the start of the next frame. Objects kept across loads survive it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

namespace mm {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    // A new root object of the scene.
    Object& create(const std::string& objectName);
    // A new template: kept out of the live tree, never found, never updated.
    Object& createTemplate(const std::string& objectName);

    const std::vector<std::shared_ptr<Object>>& roots() const { return roots_; }
    const std::vector<std::shared_ptr<Object>>& templates() const { return templates_; }

private:
    friend class Engine;
    std::string name_;
    std::vector<std::shared_ptr<Object>> roots_;
    std::vector<std::shared_ptr<Object>> templates_;
};

using SceneBuilder = std::function<void(Scene&)>;

struct SceneEntry {
    std::string name;
    SceneBuilder build;
};

namespace scene {

// Requests the load of a scene by name or build number; it completes at the
// start of the next frame. An unknown scene writes one diagnostic line and
// changes nothing.
void load(const std::string& name);
void load(int buildNumber);
void reload();
const std::string& activeName();
int activeBuildNumber();
// True when the build list has a scene of that name.
bool exists(const std::string& name);
// The build number of the named scene, or -1 when the build list has none.
// Scenes wire build numbers through this, so the list's order can grow freely.
int buildNumber(const std::string& name);

}  // namespace scene
}  // namespace mm
