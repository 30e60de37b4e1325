/*
 * Keeps a scene's live objects apart from its templates, and passes load requests and scene
 * queries to the current engine. A load by name is first turned into a build number, so both kinds
 * of load end in the same request.
 */
#include "platform/scene.h"

#include "platform/engine.h"

namespace mm {

Object& Scene::create(const std::string& objectName) {
    auto o = std::make_shared<Object>(objectName);
    // Serials come from one engine-wide counter, so they keep rising across scenes; a template
    // gets none here.
    o->serial_ = ++Engine::current().serial_;
    // Taken before the move empties `o`; the object itself stays put when the list grows.
    Object& ref = *o;
    roots_.push_back(std::move(o));
    return ref;
}

Object& Scene::createTemplate(const std::string& objectName) {
    auto o = std::make_shared<Object>(objectName);
    o->template_ = true;
    Object& ref = *o;
    templates_.push_back(std::move(o));
    return ref;
}

namespace scene {

void load(const std::string& name) {
    auto& engine = Engine::current();
    int number = engine.buildNumberOf(name);
    if (number < 0) {
        engine.log("scene: no scene named \"" + name + "\" in the build list");
        return;
    }
    engine.requestLoad(number);
}

void load(int buildNumber) { Engine::current().requestLoad(buildNumber); }
void reload() { Engine::current().requestLoad(Engine::current().activeBuildNumber()); }

const std::string& activeName() {
    static const std::string none;
    auto* s = Engine::current().activeScene();
    return s ? s->name() : none;
}

int activeBuildNumber() { return Engine::current().activeBuildNumber(); }
bool exists(const std::string& name) { return buildNumber(name) >= 0; }
int buildNumber(const std::string& name) { return Engine::current().buildNumberOf(name); }

}  // namespace scene
}  // namespace mm
