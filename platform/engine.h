// The loop: owns the scenes and the facilities' state (platform/detail/) and
// runs each frame in the fixed order below. One thread; nothing is locked.
//   1 pending scene load   2 first-active calls   3 input
//   4 every-frame calls    5 timed sequences and delayed calls
//   6 tweens               7 physics steps, with their contact events
//   8 end-of-frame sequences, then destructions     9 drawing
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <unordered_map>
#include <string>
#include <utility>
#include <vector>

#include "platform/detail/clock.h"
#include "platform/detail/input_state.h"
#include "platform/detail/physics_world.h"
#include "platform/detail/tween_system.h"
#include "platform/draw.h"
#include "platform/history_db.h"
#include "platform/host.h"
#include "platform/object.h"
#include "platform/profiles.h"
#include "platform/scene.h"
#include "platform/store_file.h"
#include "platform/tween.h"

namespace mm {

struct EngineOptions {
    std::vector<SceneEntry> buildList{};  // build number = index; 0 opens first
    std::string dataDir{};                // where the store and the history live
    std::string profilesDir{};            // set: the children's profiles live here, and dataDir
                                          // becomes the chosen child's folder; empty: one child
    std::string assetDir{};               // art/, sounds/, media/
    std::string website{};                // the maker's website address
    std::uint64_t seed = 0;
};

class Engine {
public:
    Engine(Host& host, EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; there is one at a time.
    static Engine& current();

    // Runs one frame; draws it when `draw` (the headless driver skips drawing).
    void frame(bool draw = true);
    DrawList drawList() const;
    // Where the object's own rect (its size and scale at its place) lies in the draw list, drawn or not.
    Rect frameRect(const Object& object) const;

    Host& host() { return host_; }
    const EngineOptions& options() const { return options_; }
    void log(const std::string& line) { host_.log(line); }

    // Problems a test script must fail on (a queued random value out of range).
    void scriptError(const std::string& message) { scriptErrors_.push_back(message); }
    std::vector<std::string> takeScriptErrors() { return std::exchange(scriptErrors_, {}); }
    // Sounds started since the last call: "source-path clip" (none unless the host records plays).
    std::vector<std::string> takePlays() { return std::exchange(plays_, {}); }
    void recordPlay(const Object& source, const std::string& clip) {
        if (host_.recordsPlays()) plays_.push_back(source.path() + " " + clip);
    }

    // --- for the facility implementations ---
    // Live roots: the active scene's, then the survivors'.
    std::vector<Object*> liveRoots() const;
    Scene* activeScene() { return scene_.get(); }

    // The facilities' own state, each advanced at its place in the frame.
    Clock& clock() { return clock_; }
    InputState& input() { return input_; }
    TweenSystem& tweens() { return tweens_; }
    PhysicsWorld& physics() { return physics_; }
    float masterVolume = 1;                        // kept until the app ends
    std::array<float, 3> channelVolumes{1, 1, 1};  // by SoundChannel

    void requestLoad(int buildNumber);
    int buildNumberOf(const std::string& name) const;
    int activeBuildNumber() const { return activeBuild_; }
    bool loadPending() const { return pendingLoad_.has_value(); }

    void goLive(Object& root);
    void activationChanged(Object& object, bool nowActive);
    void markDestroyed(Object& object, double delay);
    void keepAcrossLoads(Object& object);
    // True when the object's root is a root of the scene, a survivor or a template.
    bool owns(const Object& object) const;
    Object& spawnCopy(const Object& original, Vec2 position, float rotation, Object* parent);
    void adoptRoot(std::shared_ptr<Object> root);
    std::shared_ptr<Object> detach(Object& object);
    void registerComponent(Component& component);

    void startSequence(Component& owner, Sequence sequence);
    void stopSequences(Component& owner);
    void invoke(Component& owner, const std::string& name, std::function<void()> fn, double delay, double repeat);
    void cancelInvoke(Component& owner, const std::string& name);
    void resumeSequence(Sequence::Handle h);

    StoreFile& store() { return *store_; }
    HistoryDb& history() { return *history_; }
    // The child's history: the chosen one's, or another's opened for reading.
    HistoryDb& historyOf(int profile);
    // The children, or null when the host keeps one store only.
    Profiles* profiles() { return profiles_.get(); }
    // Plays as this child from now on: the store and the history become theirs.
    void useProfile(int id);
    // Removes the child with their store and history (the last one stays).
    bool removeProfile(int id);
    std::mt19937_64& rng() { return rng_; }
    std::vector<double>& randomQueue() { return randomQueue_; }
    bool audioClipReady(const std::string& clip);

private:
    void openData();  // the store and the history of options_.dataDir
    std::unique_ptr<HistoryDb> openHistory(const std::string& dir);
    void completeLoad();
    void runStarts();
    void runUpdates();
    void runScheduled();
    void runEndOfFrame();
    void runDestructions();
    void destroyNow(Object& object);
    static std::shared_ptr<Object> copyTree(const Object& original, std::unordered_map<Node*, Node*>& map,
                                            std::vector<std::pair<Object*, std::shared_ptr<Component>>>& components);
    void forEachComponent(Object& object, bool onlyActive, const std::function<void(Component&)>& fn);
    // The lifecycle's first calls, in their one order, for components that became
    // active: creation (once), enable, and first-active queued for the next start pass.
    void activate(const std::vector<Ref<Component>>& batch);

    Host& host_;
    EngineOptions options_;
    std::unique_ptr<Scene> scene_;
    int activeBuild_ = -1;
    std::optional<int> pendingLoad_;
    std::vector<std::shared_ptr<Object>> survivors_;
    std::vector<Ref<Component>> components_;  // creation order
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Object>> pendingDestroy_;
    struct DelayedDestroy {
        Ref<Object> object;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    struct SequenceEntry {
        Ref<Component> owner;
        Sequence::Handle handle;
    };
    std::vector<SequenceEntry> sequences_;
    std::vector<Sequence::Handle> running_;  // sequences being resumed now, innermost last
    struct InvokeEntry {
        Ref<Component> owner;
        std::string name;
        std::function<void()> fn;
        double at, repeat;
        bool cancelled = false;
    };
    std::vector<InvokeEntry> invokes_;
    long serial_ = 0;
    std::unique_ptr<StoreFile> store_;
    std::unique_ptr<HistoryDb> history_;  // beside the store, opened at its first use
    std::unique_ptr<Profiles> profiles_;
    std::unique_ptr<HistoryDb> otherHistory_;  // the last other child's, for the progress page
    int otherProfile_ = 0;
    Clock clock_;
    InputState input_;
    TweenSystem tweens_;
    PhysicsWorld physics_;
    std::mt19937_64 rng_;
    std::vector<double> randomQueue_;
    std::map<std::string, bool> clipReady_;
    std::vector<std::string> scriptErrors_;
    std::vector<std::string> plays_;
    friend class Object;
    friend class Scene;
};

}  // namespace mm
