#include "games/common/gate.h"

#include "platform/os.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace mm::common::gate {

namespace {
// Outlives the loads around the gate.
Request& current() {
    static Request r;
    return r;
}

void open(Request r) {
    const std::string& active = scene::activeName();
    // Opened from the gate itself (never by a button), it keeps the screen it leads back to.
    r.from = active == kScene ? current().from : active;
    current() = std::move(r);
    time::setScale(1);
    scene::load(kScene);
}
}  // namespace

const Request& request() { return current(); }

void toScene(const std::string& scene) { open({scene, {}, {}}); }

void toAction(Action action) { open({{}, std::move(action), {}}); }

void toWebsite() {
    toAction([started = false]() mutable -> std::optional<std::string> {
        const UrlOpen opened = started ? os::websiteOpened() : os::openWebsite();
        started = true;
        if (opened == UrlOpen::Pending) return std::nullopt;
        if (opened == UrlOpen::Opened) return "";
        return "No web browser opened on this device. The website is " + os::websiteAddress();
    });
}

}  // namespace mm::common::gate
