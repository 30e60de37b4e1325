// The engine's own contracts: frame order, waits under time scale 0, deferred
// loads and destructions, and clone remapping.
#include <cfloat>
#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/object.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

// Kept outside the components so that calls made while an object is being destroyed can still be
// read afterwards. Tests clear it midway to look only at what follows.
std::vector<std::string> g_calls;

// Writes every call it receives to g_calls, tagged with the object's name.
class Probe : public Component {
public:
    MM_COMPONENT(Probe)
    Ref<Object> partner;
    Ref<Object> outside;
    // The name is read at each call, so a spawned copy logs under its own name, as in "bird
    // (copy).awake".
    void note(const std::string& what) { g_calls.push_back(object().name + "." + what); }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    // Starts one piece of work for each later step a frame can have: a sequence for the next
    // frame, one for the end of this frame, a delayed call and a tween. The frame-order test reads
    // their order from the log.
    void start() override {
        note("start");
        startSequence(timed());
        startSequence(atEnd());
        // Even a delay of 0 does not run inside start(): the log shows "delayed" after this
        // frame's update.
        invoke(
            "later", [this] { note("delayed"); }, 0);
        // Moves x towards 1 over one second; the time scale test watches this movement stop and go
        // on.
        tween::move(object(), {1, 0}, 1).onComplete([] {});
    }
    void update() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    Sequence timed() {
        co_await nextFrame();
        note("sequence");
    }
    Sequence atEnd() {
        co_await endOfFrame();
        note("end-of-frame");
    }
    // Shows both references to the visitor. The copying test expects partner to follow into the
    // copy and outside to stay on the original object.
    void fields(FieldVisitor& f) override {
        f("partner", partner);
        f("outside", outside);
    }
};

void probeScene(Scene& s) { s.create("probe").add<Probe>(); }
void emptyScene(Scene& s) { s.create("other"); }

class EngineTest : public ::testing::Test {
protected:
    // The log outlives each test, so without this a test would begin with the calls of the one
    // before.
    void SetUp() override { g_calls.clear(); }
};

TEST_F(EngineTest, RunsEachFramesStepsInOrder) {
    test::App app({{"Probe", probeScene}});
    // Building the App has already run the first frame, hence the update in this list.
    // "probe.sequence" is missing because nextFrame() wakes one frame later.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"probe.awake", "probe.enable", "probe.start", "probe.update",
                                                 "probe.delayed", "probe.end-of-frame"}));
    g_calls.clear();
    app.engine().frame(false);
    // The sequence resumes after update. The delayed call and the end-of-frame sequence were
    // single events and do not come back.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"probe.update", "probe.sequence"}));
}

TEST_F(EngineTest, LoadCompletesAtTheStartOfTheNextFrameAfterDestructions) {
    test::App app({{"Probe", probeScene}, {"Other", emptyScene}});
    scene::load("Other");
    // load() only asks for the change; the old scene stays active until a frame begins.
    EXPECT_EQ(scene::activeName(), "Probe");
    g_calls.clear();
    app.engine().frame(false);
    EXPECT_EQ(scene::activeName(), "Other");
    // There is no "probe.update": the old scene is gone before that frame's updates.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"probe.disable", "probe.destroy"}));
}

TEST_F(EngineTest, UnknownScenesWriteOneLineAndChangeNothing) {
    test::App app({{"Probe", probeScene}});
    app.host().takeLog();
    scene::load("Nowhere");
    // Only one scene is registered, so index 5 fails just as the unknown name does, and each call
    // writes its own line.
    scene::load(5);
    app.engine().frame(false);
    EXPECT_EQ(scene::activeName(), "Probe");
    EXPECT_EQ(app.host().takeLog().size(), 2u);
    EXPECT_NE(find("probe"), nullptr);
}

TEST_F(EngineTest, DestroyedObjectsGetNoCallsAndReadAsNoneAfterTheFrame) {
    test::App app({{"Probe", probeScene}});
    Ref<Object> probe = find("probe");
    destroy(*probe);
    // Cleared after destroy(), which already switches the object off, so the frame below adds only
    // "probe.destroy" and no update.
    g_calls.clear();
    EXPECT_TRUE(probe);  // still there until the end of the frame
    app.engine().frame(false);
    EXPECT_FALSE(probe);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"probe.destroy"}));
}

TEST_F(EngineTest, TimeScaleZeroFreezesWaitsDelayedCallsTweensAndDelayedDestroys) {
    test::App app({{"Probe", probeScene}});
    Object& probe = *find("probe");
    probe.get<Probe>()->invoke(
        "soon", [] { g_calls.push_back("soon"); }, 0.5);
    // The delayed call and the destruction fall due at the same 0.5 scaled seconds, and the call
    // must still get through: "soon" is expected once although the object is gone.
    destroy(probe, 0.5);
    time::setScale(0);
    app.script("run 10\n");
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "soon"), 0);
    float frozenAt = probe.position().x;
    EXPECT_LT(frozenAt, 0.1f);  // the tween moved only in its first frame, at scale 1
    time::setScale(1);
    // At scale 1 only 0.4 of the 0.5 seconds pass, so the object still exists and its position may
    // be read. The next run brings the total to 0.6 and ends it; the probe reference must not be
    // used after that.
    app.script("run 0.4\n");
    EXPECT_GT(probe.position().x, frozenAt);
    app.script("run 0.2\n");
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "soon"), 1);
    EXPECT_EQ(find("probe"), nullptr);
}

TEST_F(EngineTest, WaitsCountScaledSecondsFromTheirStart) {
    struct Waiter : Component {
        MM_COMPONENT(Waiter)
        double wokeAt = -1;
        void start() override { startSequence(run()); }
        Sequence run() {
            // The wait begins in the App's first frame. After 1.9 seconds wokeAt is still -1;
            // after 2.1 it holds the time of waking, which may be off by one frame of a sixtieth
            // of a second.
            co_await wait(2);
            wokeAt = time::now();
        }
    };
    test::App app({{"W", [](Scene& s) { s.create("w").add<Waiter>(); }}});
    auto* w = find("w")->get<Waiter>();
    app.script("run 1.9\n");
    EXPECT_LT(w->wokeAt, 0);
    app.script("run 0.2\n");
    EXPECT_NEAR(w->wokeAt, 2, 1.0 / 60);
}

TEST_F(EngineTest, DeactivationEndsSequencesForGood) {
    struct Counter : Component {
        MM_COMPONENT(Counter)
        int ticks = 0;
        void start() override { startSequence(run()); }
        // The loop has no end of its own, so ticks stops rising only if the engine drops the
        // sequence.
        Sequence run() {
            for (;;) {
                ++ticks;
                co_await nextFrame();
            }
        }
    };
    test::App app({{"C", [](Scene& s) { s.create("c").add<Counter>(); }}});
    Object& o = *find("c");
    app.script("frames 3\n");
    int before = o.get<Counter>()->ticks;
    // No frame runs between the two calls, so switching off must itself end the sequence. The
    // unchanged count also shows that start() does not run a second time on reactivation.
    o.setActive(false);
    o.setActive(true);
    app.script("frames 3\n");
    EXPECT_EQ(o.get<Counter>()->ticks, before);
}

TEST_F(EngineTest, ASequenceMaySwitchItsOwnObjectOffAndIsNotResumedAgain) {
    struct Closer : Component {
        MM_COMPONENT(Closer)
        int steps = 0;
        void start() override { startSequence(run()); }
        Sequence run() {
            ++steps;
            co_await nextFrame();
            // Ends the sequence while its own body is running, so the engine must not free it
            // until it reaches its next wait.
            object().setActive(false);
            ++steps;  // runs on to its next wait, then ends
            co_await nextFrame();
            ++steps;
        }
    };
    test::App app({{"C", [](Scene& s) { s.create("c").add<Closer>(); }}});
    Object& o = *find("c");
    app.script("frames 3\n");
    EXPECT_FALSE(o.activeSelf());
    o.setActive(true);
    app.script("frames 3\n");
    // One step comes from start() and one from the following frame; the third would need a resume,
    // which reactivating must not bring.
    EXPECT_EQ(o.get<Closer>()->steps, 2);
}

// A creation call may switch on more of the tree, or remove its own object: the
// components it wakes are enabled once, and a removed one is enabled never.
TEST_F(EngineTest, EachComponentIsEnabledOnceAndNotOnceItsObjectIsDestroyed) {
    struct Opener : Component {
        MM_COMPONENT(Opener)
        void awake() override { object().children().front()->setActive(true); }
    };
    // Enabling and disabling are still logged by Probe; awake() is replaced, so it writes its own
    // note before removing the object.
    struct Remover : Probe {
        MM_COMPONENT(Remover)
        void awake() override {
            note("awake");
            destroy(object());
        }
    };
    test::App app({{"O", [](Scene& s) {
                        Object& opener = s.create("opener");
                        Object& hidden = opener.addChild("hidden");
                        hidden.add<Probe>();
                        hidden.setActive(false);
                        opener.add<Opener>();
                    }}});
    // The child could be enabled twice, by the opener's awake() and by the scene's own start-up;
    // it has to happen once.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "hidden.enable"), 1);
    g_calls.clear();
    find("hidden")->addChild("late").add<Remover>();
    // Destroying inside awake() skips enable but still gives disable at once. "late.destroy" is
    // not there yet, as no frame has ended.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late.awake", "late.disable"}));
}

TEST_F(EngineTest, SpawnedCopiesRemapReferencesInsideTheOriginal) {
    // Filled in by the scene function while the App is being built, so it is declared before the
    // App and captured by reference.
    Object* tmpl = nullptr;
    test::App app({{"T", [&](Scene& s) {
                        Object& keeper = s.create("keeper");
                        tmpl = &s.createTemplate("bird");
                        Object& wing = tmpl->addChild("wing");
                        auto& p = tmpl->add<Probe>();
                        p.partner = wing;
                        p.outside = keeper;
                    }}});
    EXPECT_EQ(find("bird"), nullptr);  // templates are never found
    g_calls.clear();
    Object& copy = spawn(*tmpl, {2, 3}, 0);
    EXPECT_EQ(copy.name, std::string("bird") + kCloneSuffix);
    EXPECT_EQ(std::string(kCloneSuffix).size(), 7u);
    auto* p = copy.get<Probe>();
    ASSERT_NE(p->partner.get(), nullptr);
    // The reference pointed at the template's wing; in the copy it must point at the copy's own
    // wing, whose parent is the copy.
    EXPECT_EQ(p->partner->parent(), &copy);
    EXPECT_EQ(p->outside.get(), find("keeper"));
    // spawn() wakes and enables the copy before it returns, but start() has not run yet.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"bird (copy).awake", "bird (copy).enable"}));
    EXPECT_EQ(copy.position(), (Vec2{2, 3}));
}

TEST_F(EngineTest, QueuedRandomValuesComeInOrderAndOutOfRangeOnesAreErrors) {
    test::App app({{"E", emptyScene}});
    random::queue(4);
    // 9 lies outside [1, 5), so the second draw reports an error naming that range and still
    // returns a value within it.
    random::queue(9);
    EXPECT_EQ(random::range(1, 5), 4);
    EXPECT_TRUE(app.engine().takeScriptErrors().empty());
    int drawn = random::range(1, 5);
    EXPECT_GE(drawn, 1);
    EXPECT_LT(drawn, 5);
    auto errors = app.engine().takeScriptErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("[1, 5)"), std::string::npos);
}

TEST_F(EngineTest, RandomDrawsStayInRangeAreEvenAndFollowTheSeedAlone) {
    test::App app({{"E", emptyScene}});
    // The first range is wider than an int can hold, 2^32 - 1 values, so a plain int subtraction
    // would overflow. The two ranges of width one can only give their lower bound.
    const std::pair<int, int> ranges[] = {{INT32_MIN, INT32_MAX}, {INT32_MIN, INT32_MIN + 1}, {-3, 4}, {0, 1}};
    for (auto [a, b] : ranges) {
        for (int i = 0; i < 1000; ++i) {
            const int v = random::range(a, b);
            ASSERT_TRUE(v >= a && v < b) << v << " from [" << a << ", " << b << ")";
        }
    }
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is twice FLT_MAX, which is infinite as a float. The upper bound
        // is excluded here too, so rounding must not land on it.
        const float v = random::range(-FLT_MAX, FLT_MAX);
        ASSERT_TRUE(v >= -FLT_MAX && v < FLT_MAX) << v;
        const float small = random::range(0.25f, 0.5f);
        ASSERT_TRUE(small >= 0.25f && small < 0.5f) << small;
    }
    int counts[3] = {};
    for (int i = 0; i < 30000; ++i) ++counts[random::range(0, 3)];
    // Each value is due 10000 times with a standard deviation of about 82, so 400 leaves nearly
    // five deviations of room.
    for (int c : counts) EXPECT_NEAR(c, 10000, 400);
    // The draws are the engine's own mapping of the seeded generator, the same on every
    // standard library (the browser's among them).
    random::seed(7);
    std::vector<int> drawn;
    for (int i = 0; i < 6; ++i) drawn.push_back(random::range(1, 100));
    std::mt19937_64 generator(7);
    std::vector<int> expected;
    // The range 1 to 100 has 99 values, so each draw is 1 plus the remainder by 99, from 1 to 99,
    // and uses one generator step. Changing the mapping or the steps per draw breaks this match.
    for (int i = 0; i < 6; ++i) expected.push_back(1 + int(generator() % 99));
    EXPECT_EQ(drawn, expected);
}

}  // namespace
}  // namespace mm
