/*
 * Runs the game's object model. A host hands in time and input, and frame() uses them to drive
 * loads, first starts, updates, timed work, physics and destruction, in a fixed order. Scene
 * objects hang from the scene's roots or from the survivors, which outlast a load. Work that
 * callbacks ask for is mostly queued or flagged and done at a later stage, because game code can
 * change the object tree and these lists while they are being walked. Saved data and history
 * follow the chosen profile, and current() gives code without an engine at hand the running one.
 */
#include "platform/engine.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/ui.h"

namespace mm {

namespace {
Engine* g_current = nullptr;

// What a call finds when no engine runs: an empty engine on a host that does
// nothing but write its log lines to standard error, and keeps no store on disk.
class StandInHost final : public Host, AudioOutput {
public:
    // No time passes here, so the spare engine's clock counts a frame while its times stay at 0.
    double beginFrame(InputBatch&) override { return 0; }
    void present(const DrawList&) override {}
    AudioOutput& audio() override { return *this; }
    std::unique_ptr<VideoDecoder> openVideo(const std::string&, std::string& why) override {
        why = "no engine is running";
        return nullptr;
    }
    UrlOpen openUrl(const std::string&) override { return UrlOpen::Failed; }
    void quit() override {}
    bool closing() override { return true; }
    void keepScreenOn(bool) override {}
    void log(const std::string& line) override { std::fprintf(stderr, "%s\n", line.c_str()); }
    bool load(const std::string&, std::string& why) override {
        why = "no engine is running";
        return false;
    }
    int play(const std::string&, float, bool) override { return -1; }
    void setVolume(int, float) override {}
    void pause(int) override {}
    void resume(int) override {}
    void stop(int) override {}
    bool isActive(int) override { return false; }
};

}  // namespace

// The spare is built on the first call that finds no engine, then kept. Its constructor sets
// g_current, so a nested call made during its first frame returns above instead of entering the
// static initialisation again.
Engine& Engine::current() {
    if (g_current) return *g_current;
    // Constructed before the spare engine and so destroyed after it; the engine keeps using its
    // host until it ends.
    static StandInHost host;
    static Engine& spare = []() -> Engine& {
        EngineOptions o;
        o.dataDir = "/dev/null/mathmeadow";   // can never be made: values live for this run only
        o.buildList = {{"", [](Scene&) {}}};  // an empty scene takes what is spawned
        static Engine engine(host, o);
        // Carries out the load the constructor requested. Until a load has run there is no scene,
        // and adoptRoot() would have nowhere to put a spawned object.
        engine.frame(false);
        g_current = nullptr;  // it stands in only while no engine runs
        return engine;
    }();
    spare.log("engine: a facility was called with no engine running; the call does nothing");
    return spare;
}

// The newest engine becomes the current one. Build number 0 is only requested here: its scene is
// built at the start of the first frame().
Engine::Engine(Host& host, EngineOptions options)
    : host_(host), options_(std::move(options)), rng_(options_.seed) {
    g_current = this;
    if (!options_.profilesDir.empty()) {
        profiles_ = std::make_unique<Profiles>(options_.profilesDir, [this](const std::string& line) { log(line); });
        // With profiles in use, the chosen profile's folder replaces any dataDir the caller gave.
        options_.dataDir = profiles_->folder(profiles_->chosen());
    }
    openData();
    requestLoad(0);
}

// Opens store and history in the present dataDir, so dataDir must be set first. The second history
// slot is emptied too, since its profile may be the one chosen now.
void Engine::openData() {
    store_ = std::make_unique<StoreFile>(options_.dataDir, [this](const std::string& line) { log(line); });
    history_ = openHistory(options_.dataDir);
    otherHistory_.reset();
    otherProfile_ = 0;
}

std::unique_ptr<HistoryDb> Engine::openHistory(const std::string& dir) {
    return std::make_unique<HistoryDb>(
        dir, [this](const std::string& line) { log(line); }, [this] { return host_.wallSeconds(); });
}

// An unknown id, or the one already chosen, changes nothing. The scene is not reloaded: live
// objects stay as they are while the store and history change under them.
void Engine::useProfile(int id) {
    if (!profiles_ || !profiles_->find(id) || id == profiles_->chosen()) return;
    profiles_->choose(id);
    options_.dataDir = profiles_->folder(id);
    openData();
}

// Refuses to remove the last profile, so there is one left to choose. False means nothing was
// changed.
bool Engine::removeProfile(int id) {
    if (!profiles_ || !profiles_->find(id) || profiles_->list().size() <= 1) return false;
    const bool chosen = id == profiles_->chosen();
    otherHistory_.reset();  // nothing of theirs stays open while the folder goes
    otherProfile_ = 0;
    // history_ is null from here until openData(), so nothing in between may call historyOf() for
    // the chosen profile.
    if (chosen) history_.reset();
    profiles_->remove(id);
    if (chosen) {
        options_.dataDir = profiles_->folder(profiles_->chosen());
        openData();
    }
    return true;
}

// Keeps one other history open besides the chosen one. Asking for profile 2 and then 3 closes 2's,
// so a reference got here must not be held across a call for another profile or a profile change.
// An unknown id gets the chosen profile's history.
HistoryDb& Engine::historyOf(int profile) {
    if (!profiles_ || profile == profiles_->chosen() || !profiles_->find(profile)) return *history_;
    if (profile != otherProfile_) {
        otherHistory_ = openHistory(profiles_->folder(profile));
        otherProfile_ = profile;
    }
    return *otherHistory_;
}

// Sends no onDisable() or onDestroy() itself; the objects are simply freed.
Engine::~Engine() {
    // Sequences hold coroutine frames; end them before the objects go.
    for (auto& s : sequences_) s.handle.destroy();
    sequences_.clear();
    scene_.reset();
    survivors_.clear();
    // Cleared last, so code that runs while the objects go still finds this engine. If a newer
    // engine has taken over, it stays current.
    if (g_current == this) g_current = nullptr;
}

// ---- scenes ----

int Engine::buildNumberOf(const std::string& name) const {
    for (std::size_t i = 0; i < options_.buildList.size(); ++i)
        if (options_.buildList[i].name == name) return static_cast<int>(i);
    return -1;
}

// Only notes the number; the load happens at the start of the next frame. Of several valid
// requests before then the last wins, and an invalid one leaves an earlier request standing.
void Engine::requestLoad(int buildNumber) {
    if (buildNumber < 0 || buildNumber >= static_cast<int>(options_.buildList.size())) {
        log("scene: no scene with build number " + std::to_string(buildNumber) + " in the build list");
        return;
    }
    pendingLoad_ = buildNumber;
}

void Engine::completeLoad() {
    int number = *pendingLoad_;
    // Cleared before any callback runs, so a load requested by the old scene's onDisable() or the
    // new one's awake() is kept for the next frame.
    pendingLoad_.reset();
    if (scene_) {
        for (auto& root : scene_->roots_)
            if (!root->destroyed_) markDestroyed(*root, 0);
        // Runs while the old scene is still in place, because detach() looks for the roots in it.
        // Survivors are not touched.
        runDestructions();
    }
    scene_ = std::make_unique<Scene>(options_.buildList[number].name);
    activeBuild_ = number;
    input_.sceneLoaded(clock_.realNow);
    options_.buildList[number].build(*scene_);
    // A copy, since awake() may add or move roots. Going live only after the whole build lets the
    // first root's awake() find objects of the last.
    auto roots = scene_->roots_;
    for (auto& root : roots) goLive(*root);
}

// Scene roots first, then survivors. Inactive roots and destroyed ones not yet freed are included,
// so callers filter them; templates are not.
std::vector<Object*> Engine::liveRoots() const {
    std::vector<Object*> out;
    if (scene_)
        for (auto& r : scene_->roots_) out.push_back(r.get());
    for (auto& r : survivors_) out.push_back(r.get());
    return out;
}

void Engine::adoptRoot(std::shared_ptr<Object> root) {
    root->parent_ = nullptr;
    if (root->survives_)
        survivors_.push_back(std::move(root));
    else if (scene_)
        scene_->roots_.push_back(std::move(root));
}

// Takes the object out of the list that owns it and hands over that ownership; dropping the result
// can free the object. parent_ is left as it was. Null when no list holds it, as for a template.
std::shared_ptr<Object> Engine::detach(Object& object) {
    auto take = [&](std::vector<std::shared_ptr<Object>>& list) -> std::shared_ptr<Object> {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == &object) {
                // Copied before the erase, which could otherwise release the last owner.
                auto keep = *it;
                list.erase(it);
                return keep;
            }
        return nullptr;
    };
    if (object.parent_) return take(object.parent_->children_);
    if (auto found = take(survivors_)) return found;
    return scene_ ? take(scene_->roots_) : nullptr;
}

bool Engine::owns(const Object& object) const {
    const Object* root = &object;
    while (root->parent_) root = root->parent_;
    auto in = [root](const std::vector<std::shared_ptr<Object>>& list) {
        return std::any_of(list.begin(), list.end(), [root](const auto& o) { return o.get() == root; });
    };
    return in(survivors_) || (scene_ && (in(scene_->roots_) || in(scene_->templates_)));
}

// Keeps the whole tree: a call on a child moves its topmost parent to the survivors.
void Engine::keepAcrossLoads(Object& object) {
    Object* root = &object;
    while (root->parent_) root = root->parent_;
    if (root->survives_ || root->destroyed_) return;  // one that is going anyway needs no keeping
    if (root->template_) return log("object: " + object.name + " is a template; templates are not kept across loads");
    auto owned = detach(*root);
    if (!owned) return log("object: " + object.name + " belongs to no scene; it cannot be kept across loads");
    root->survives_ = true;
    survivors_.push_back(std::move(owned));
}

// ---- lifecycle ----

void Engine::registerComponent(Component& component) {
    component.serial_ = ++serial_;
    // Registration order is also the order in which runUpdates() calls update().
    components_.emplace_back(&component);
}

void Engine::forEachComponent(Object& object, bool onlyActive, const std::function<void(Component&)>& fn) {
    // The object itself always counts (it may just have been switched off); below
    // it, `onlyActive` skips the subtrees that are switched off on their own.
    auto components = object.components_;
    // Works on copies, so fn may add or remove components and children; those added meanwhile are
    // not visited.
    for (auto& c : components) fn(*c);
    auto children = object.children_;
    for (auto& child : children)
        if (!onlyActive || child->active_) forEachComponent(*child, onlyActive, fn);
}

// Marks the whole tree live before the first awake(). If the root is switched off, awake() waits
// until it is activated.
void Engine::goLive(Object& root) {
    std::vector<Object*> stack{&root};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->live_ = true;
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    if (root.activeInHierarchy()) activationChanged(root, true);
}

void Engine::activationChanged(Object& object, bool nowActive) {
    if (!nowActive) {
        // Subtrees switched off on their own are skipped. Sequences and delayed calls end for good
        // here; switching the object on again does not bring them back.
        forEachComponent(object, true, [&](Component& c) {
            stopSequences(c);
            cancelInvoke(c, "");
            c.onDisable();
        });
        return;
    }
    std::vector<Ref<Component>> batch;
    forEachComponent(object, true, [&](Component& c) { batch.emplace_back(c); });
    activate(batch);
}

void Engine::activate(const std::vector<Ref<Component>>& batch) {
    auto active = [](const Component& c) {
        return c.object_->live_ && !c.object_->destroyed_ && c.object_->activeInHierarchy();
    };
    // Every creation call of the batch comes before any enable call, so a
    // component that removes its object on creation keeps the others quiet.
    for (const auto& ref : batch) {
        Component* c = ref.get();
        // awake() runs once in a component's life. Activity is tested afresh each time, because an
        // earlier awake() in the batch may have switched this object off.
        if (!c || c->awoken_ || !active(*c)) continue;
        c->awoken_ = true;
        c->awake();
    }
    for (const auto& ref : batch) {
        Component* c = ref.get();
        if (!c || !c->awoken_ || !active(*c)) continue;
        c->onEnable();
        // startQueued_ keeps a component that is switched off and on again before its start() from
        // being queued twice.
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            startQueue_.emplace_back(c);
        }
    }
}

void Engine::markDestroyed(Object& object, double delay) {
    if (object.template_) return log("object: " + object.name + " is a template; templates are never destroyed");
    if (object.destroyed_) return;
    if (delay > 0) {
        // The object stays fully alive until runScheduled() finds the time reached and calls this
        // again with no delay.
        delayedDestroys_.push_back({Ref<Object>(object), clock_.now + delay});
        return;
    }
    // Order matters: timed work stops in the whole tree, active components hear onDisable(), and
    // only then are the objects flagged. The memory stays until runDestructions(), so plain
    // pointers to them hold for the rest of the frame.
    bool wasActive = object.live_ && object.activeInHierarchy();
    std::vector<Object*> stack{&object};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        for (auto& c : o->components_) {
            stopSequences(*c);
            cancelInvoke(*c, "");
        }
        for (auto& child : o->children_) stack.push_back(child.get());
    }
    if (wasActive) {
        forEachComponent(object, true, [](Component& c) { c.onDisable(); });
    }
    std::vector<Object*> all{&object};
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i]->destroyed_ = true;
        for (auto& child : all[i]->children_) all.push_back(child.get());
    }
    pendingDestroy_.emplace_back(object);
}

void Engine::destroyNow(Object& object) {
    // Inactive objects count too, but a component that never had awake() gets no onDestroy().
    forEachComponent(object, false, [](Component& c) {
        if (c.awoken_) c.onDestroy();
    });
    auto owned = detach(object);  // freed when this goes out of scope
}

void Engine::runDestructions() {
    // Repeats because onDestroy() may destroy further objects. When a parent and its child are
    // both queued, freeing the parent first leaves the child's Ref null, and it is skipped.
    while (!pendingDestroy_.empty()) {
        auto batch = std::exchange(pendingDestroy_, {});
        for (auto& ref : batch)
            if (Object* o = ref.get()) destroyNow(*o);
    }
    physics_.prune();
    std::erase_if(components_, [](const Ref<Component>& c) { return !c; });
}

void Engine::runStarts() {
    // A component activated by one of these start() calls joins the fresh queue and starts next
    // frame.
    auto batch = std::exchange(startQueue_, {});
    for (auto& ref : batch) {
        Component* c = ref.get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || c->object_->destroyed_) continue;
        if (!c->object_->live_ || !c->object_->activeInHierarchy()) continue;  // queued again when active
        c->started_ = true;
        c->start();
    }
}

void Engine::runUpdates() {
    // Counts by index up to the old size: update() may register components, which can move the
    // vector's storage.
    std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i].get();
        if (!c || !c->started_ || !c->enabled) continue;
        Object& o = *c->object_;
        if (o.destroyed_ || !o.live_ || !o.activeInHierarchy()) continue;
        c->update();
    }
}

// ---- sequences and delayed calls ----

void Engine::startSequence(Component& owner, Sequence sequence) {
    if (owner.object_->destroyed_ || owner.object_->template_)
        return log(std::string("sequence: ") + owner.className() + " on " + owner.object_->name +
                   " cannot start one: its object is " + (owner.object_->template_ ? "a template" : "destroyed"));
    auto h = sequence.release();
    // Listed before it first runs, so that stopSequences() can find it even during that run, which
    // goes at once up to the first wait.
    sequences_.push_back({Ref<Component>(owner), h});
    resumeSequence(h);
}

void Engine::resumeSequence(Sequence::Handle h) {
    h.promise().resume = Resume::Now;
    // A stack, because a running sequence may start another, which runs inside it. stopSequences()
    // reads it to avoid destroying a coroutine that is still executing.
    running_.push_back(h);
    h.resume();
    running_.pop_back();
    // Looked up only after the run, which may have added or removed entries. If the entry is gone,
    // the sequence was stopped meanwhile and its frame is still to be freed here.
    auto it = std::find_if(sequences_.begin(), sequences_.end(), [&](auto& s) { return s.handle == h; });
    bool owned = it != sequences_.end();
    // A sequence stopped while it ran (it switched its own object off) is freed only now.
    if (h.done() || !owned) {
        if (owned) sequences_.erase(it);
        h.destroy();
    }
}

void Engine::stopSequences(Component& owner) {
    for (auto it = sequences_.begin(); it != sequences_.end();) {
        if (it->owner.get() == &owner) {
            auto h = it->handle;
            it = sequences_.erase(it);
            bool running = std::find(running_.begin(), running_.end(), h) != running_.end();
            if (!running) h.destroy();
        } else {
            ++it;
        }
    }
}

// Times are scaled game time. A repeat of 0 means a single call.
void Engine::invoke(Component& owner, const std::string& name, std::function<void()> fn, double delay, double repeat) {
    if (owner.object_->destroyed_ || owner.object_->template_)
        return log("invoke: " + name + " on " + owner.object_->name + " is not scheduled: its object is " +
                   (owner.object_->template_ ? "a template" : "destroyed"));
    invokes_.push_back({Ref<Component>(owner), name, std::move(fn), clock_.now + delay, repeat});
}

// An empty name cancels all of the owner's calls. Entries are only flagged, because this may be
// called from inside runScheduled()'s loop, which erases them afterwards.
void Engine::cancelInvoke(Component& owner, const std::string& name) {
    for (auto& inv : invokes_)
        if (inv.owner.get() == &owner && (name.empty() || inv.name == name)) inv.cancelled = true;
}

void Engine::runScheduled() {
    // Sequences: a wait begun this frame is not due before the next one.
    std::vector<Sequence::Handle> due;
    // Handles are gathered first, since resuming changes sequences_. kTimeEpsilon absorbs
    // rounding: at 1.99999995 a wait until 2 is already due. A NextFrame wait begun in frame 7 is
    // due in frame 8.
    for (auto& s : sequences_) {
        auto& p = s.handle.promise();
        bool ready = (p.resume == Resume::AfterTime && clock_.now + kTimeEpsilon >= p.until) ||
                     (p.resume == Resume::NextFrame && p.frame < clock_.frame);
        if (ready) due.push_back(s.handle);
    }
    for (auto h : due) {
        // A sequence resumed earlier in this loop may have stopped this one and freed its frame.
        bool stillOwned = std::any_of(sequences_.begin(), sequences_.end(), [&](auto& s) { return s.handle == h; });
        if (stillOwned) resumeSequence(h);
    }
    // Delayed calls, in the order they fall due.
    std::size_t n = invokes_.size();
    // The count is fixed beforehand, so a call scheduled by one of these waits for the next frame.
    for (std::size_t i = 0; i < n; ++i) {
        if (invokes_[i].cancelled || !invokes_[i].owner || clock_.now + kTimeEpsilon < invokes_[i].at) continue;
        // Copied because the call may schedule others and move the vector while it runs.
        auto fn = invokes_[i].fn;
        // Updated before the call, so that a cancelInvoke() made inside it holds. The next time
        // counts from the due time, not from now, so repeats do not drift. At most one call runs
        // per frame: due at 1 with repeat 0.5, a frame at 2.2 calls once and the following frames
        // catch up 1.5 and 2.
        if (invokes_[i].repeat > 0)
            invokes_[i].at += invokes_[i].repeat;
        else
            invokes_[i].cancelled = true;
        fn();
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled || !e.owner; });
    // Delayed destructions.
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (clock_.now + kTimeEpsilon >= it->at) {
            Ref<Object> o = it->object;
            it = delayedDestroys_.erase(it);
            if (o) markDestroyed(*o, 0);
        } else {
            ++it;
        }
    }
}

// Comes after updates, tweens and physics but before objects are freed. A sequence that waits for
// the end of frame again is resumed in the next one.
void Engine::runEndOfFrame() {
    std::vector<Sequence::Handle> due;
    for (auto& s : sequences_)
        if (s.handle.promise().resume == Resume::EndOfFrame) due.push_back(s.handle);
    for (auto h : due) {
        bool stillOwned = std::any_of(sequences_.begin(), sequences_.end(), [&](auto& s) { return s.handle == h; });
        if (stillOwned) resumeSequence(h);
    }
}

// ---- the frame ----

void Engine::frame(bool draw) {
    InputBatch input;
    double real = host_.beginFrame(input);
    clock_.advance(real);

    // Loading comes before runStarts() and the input, so a new scene's active components have had
    // start() before the first event or update().
    if (pendingLoad_) completeLoad();
    runStarts();
    input_.deliver(input, clock_);
    runUpdates();
    runScheduled();
    tweens_.run(clock_.delta);
    physics_.advance(clock_.delta, clock_.fixedDelta);
    runEndOfFrame();
    // Freeing comes after all game callbacks of the frame and before drawing, so destroyed objects
    // are already out of the picture.
    runDestructions();
    if (draw) host_.present(drawList());
}

// The first answer for a clip is kept, failure included: a clip that fails to load is logged once
// and not tried again.
bool Engine::audioClipReady(const std::string& clip) {
    auto it = clipReady_.find(clip);
    if (it != clipReady_.end()) return it->second;
    std::string why;
    bool ok = host_.audio().load(clip, why);
    if (!ok) log("audio: sound clip \"" + clip + "\" stays silent: " + why);
    clipReady_[clip] = ok;
    return ok;
}

}  // namespace mm
