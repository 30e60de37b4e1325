// Physics contracts: bodies fall and land, contacts are delivered after the
// step to both sides (once), handlers may destroy and spawn, and everything
// runs on scaled time at the physics step length.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

// Outlives the scenes and their objects, so a test can still read what a destroyed object
// reported. It is shared by all tests here, which is why the fixture empties it before each one.
std::vector<std::string> g_events;

// Writes every contact event of its object to g_events as "self event other".
class ContactLog : public Component {
public:
    MM_COMPONENT(ContactLog)
    bool destroyOther = false;  // destroys the other object on its first contact
    // The line is written before the destroy, while the other object's name can certainly be read.
    void note(const std::string& what, Object& other) {
        g_events.push_back(object().name + " " + what + " " + other.name);
        if (destroyOther) destroy(other);
    }
    void onCollisionEnter2D(const Collision2D& c) override { note("enter", c.object()); }
    void onCollisionExit2D(const Collision2D& c) override { note("exit", c.object()); }
    void onTriggerEnter2D(Collider2D& other) override { note("trigger-enter", other.object()); }
    void onTriggerExit2D(Collider2D& other) override { note("trigger-exit", other.object()); }
};

// With no Rigidbody2D this box stays put. It is centred on the origin and 1 high, so its top is at
// y 0.5, the figure the resting heights in the tests build on.
Object& ground(Scene& s) {
    Object& g = s.create("ground");
    g.size = {20, 1};
    g.add<Collider2D>();
    g.add<ContactLog>();
    return g;
}

// The collider is a circle of radius 0.5, so a ball lying on the ground has its centre at y 1.
Object& ball(Scene& s, const std::string& name, Vec2 at) {
    Object& b = s.create(name);
    b.localPosition = at;
    b.add<Rigidbody2D>();
    b.add<Collider2D>().radius = 0.5f;
    b.add<ContactLog>();
    return b;
}

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }
    // Dereferences the result at once, so the object must exist; tests that expect it to be gone
    // call find themselves and compare with nullptr.
    static Object& named(const std::string& name) { return *find(name); }
    // Steps whole frames at 60 to the second, rounded to the nearest: 3 seconds are 180 frames and
    // 0.1 seconds are 6. These are frame times before scaling, so at a time scale of 0.3 two
    // seconds move the world by 0.6.
    static void run(test::App& app, double seconds) {
        for (long i = 0; i < std::lround(seconds * 60); ++i) app.engine().frame(false);
    }
};

TEST_F(PhysicsTest, AFallingBodyLandsOnAStaticBoxAndBothSidesHearItOnce) {
    test::App app({{"Fall", [](Scene& s) {
                        ground(s);
                        ball(s, "ball", {0, 4});
                    }}});
    run(app, 3);
    Object& b = named("ball");
    EXPECT_NEAR(b.position().y, 1.0, 0.02);  // resting on the ground's top (0.5) at its radius
    EXPECT_NEAR(b.get<Rigidbody2D>()->velocity.y, 0, 0.05);
    // Which side is told first is not part of the contract, so the order is removed before
    // comparing.
    std::sort(g_events.begin(), g_events.end());
    // The ball lies on the ground for the rest of the run, so a contact reported again at later
    // steps would add lines here.
    EXPECT_EQ(g_events, (std::vector<std::string>{"ball enter ground", "ground enter ball"}));
}

TEST_F(PhysicsTest, ATriggerReportsEnterAndExitOnceForDynamicAndKinematicBodies) {
    test::App app({{"Gate", [](Scene& s) {
                        Object& gate = s.create("gate");
                        gate.size = {1, 4};
                        gate.add<Collider2D>().isTrigger = true;
                        gate.add<ContactLog>();
                        Object& runner = ball(s, "runner", {-4, 0});
                        // Without this the runner would drop below the gate, whose lower edge is
                        // at y -0.5, before reaching it.
                        runner.get<Rigidbody2D>()->gravityScale = 0;
                        runner.get<Rigidbody2D>()->velocity = {4, 0};
                        // Three units above the runner, so the two circles of radius 0.5 never
                        // touch each other and only the gate appears in the events.
                        Object& slider = ball(s, "slider", {-4, 3});
                        slider.get<Rigidbody2D>()->bodyType = BodyType::Kinematic;
                        slider.localScale = {1, 1};
                        // Eight units in 2 seconds is the runner's speed of 4 as well: both touch
                        // the gate about 0.75 s in, at x -1, and leave it about 1.25 s in, at x 1.
                        tween::move(slider, {4, 3}, 2).ease(Ease::Linear);
                        // The gate now spans y -0.5 to 3.5, which takes in both paths, at y 0 and
                        // y 3.
                        gate.localPosition = {0, 1.5f};
                    }}});
    run(app, 3);
    std::sort(g_events.begin(), g_events.end());
    EXPECT_EQ(g_events, (std::vector<std::string>{
                            "gate trigger-enter runner", "gate trigger-enter slider", "gate trigger-exit runner",
                            "gate trigger-exit slider", "runner trigger-enter gate", "runner trigger-exit gate",
                            "slider trigger-enter gate", "slider trigger-exit gate"}));
    EXPECT_NEAR(named("slider").position().x, 4, 1e-4);  // the kinematic body followed its tween
}

TEST_F(PhysicsTest, AHandlerMayDestroyTheOtherSideWhichThenHearsNothing) {
    test::App app({{"Hit", [](Scene& s) {
                        // Both sides are set to destroy the other, so the outcome depends on which
                        // is told first; the second must not be told at all.
                        ground(s).get<ContactLog>()->destroyOther = true;
                        ball(s, "ball", {0, 2}).get<ContactLog>()->destroyOther = true;
                    }}});
    run(app, 2);
    ASSERT_EQ(g_events.size(), 1u);  // whichever side heard first removed the other
    // Each line ties a missing object to the event that removed it. If the ground heard first, the
    // ball is gone and the ground remains, and the other way round.
    EXPECT_EQ(find("ball") == nullptr, g_events[0] == "ground enter ball");
    EXPECT_EQ(find("ground") == nullptr, g_events[0] == "ball enter ground");
}

// Spawns a copy of its template where it lands, then removes itself.
class Splitter : public Component {
public:
    MM_COMPONENT(Splitter)
    Ref<Object> piece;
    void onCollisionEnter2D(const Collision2D&) override {
        // The new object is made in the middle of contact delivery, 2 units above the landing
        // point so that it has a fall of its own: from about y 3 for a ball that lands at y 1.
        spawn(*piece, object().position() + Vec2{0, 2}, 0);
        destroy(object());
    }
    void fields(FieldVisitor& f) override { f("piece", piece); }
};

TEST_F(PhysicsTest, AHandlerMaySpawnAndDestroyAndCopiesOfATemplateGetBodiesOfTheirOwn) {
    test::App app({{"Split", [](Scene& s) {
                        ground(s);
                        Object& piece = s.createTemplate("piece");
                        piece.add<Rigidbody2D>();
                        piece.add<Collider2D>().radius = 0.25f;
                        ball(s, "ball", {0, 2}).add<Splitter>().piece = piece;
                    }}});
    run(app, 3);
    EXPECT_EQ(find("ball"), nullptr);
    // A spawned copy carries the template's name plus this suffix, which tells the two apart.
    Object* copy = find(std::string("piece") + kCloneSuffix);
    ASSERT_NE(copy, nullptr);
    // 0.75 is the ground's top at 0.5 plus the piece's radius of 0.25.
    EXPECT_NEAR(copy->position().y, 0.75, 0.02);  // fell from where it was spawned onto the ground
    // The template has a Rigidbody2D and overlaps the ground, yet it neither fell nor was pushed
    // out: the physics moves the copy alone.
    EXPECT_EQ(app.engine().activeScene()->templates().front()->position().y, 0);
}

TEST_F(PhysicsTest, TimeScaleSlowsBodiesAndTweensAlikeAndZeroFreezesThem) {
    test::App app({{"Slow", [](Scene& s) {
                        Object& b = ball(s, "ball", {0, 0});
                        b.get<Rigidbody2D>()->gravityScale = 0;
                        b.get<Rigidbody2D>()->velocity = {1, 0};
                        Object& t = s.create("tweened");
                        // Ten units in 10 seconds matches the ball's speed of 1, so one expected
                        // distance serves both: 0.3 x 2 s x 1 = 0.6.
                        tween::move(t, {10, 0}, 10).ease(Ease::Linear);
                    }}});
    double ballStart = named("ball").position().x, tweenStart = named("tweened").position().x;
    time::setScale(0.3f);
    run(app, 2);
    // The ball moves in whole steps of 0.02 s and may be one step, 0.02 units, away from the exact
    // figure; the tween moves every frame and gets a tighter limit.
    EXPECT_NEAR(named("ball").position().x - ballStart, 0.6, 0.021);  // within one physics step
    EXPECT_NEAR(named("tweened").position().x - tweenStart, 0.6, 0.01);
    time::setScale(0);
    Vec2 frozen = named("ball").position();
    run(app, 2);
    // Compared exactly: at scale 0 not even a small drift is allowed.
    EXPECT_EQ(named("ball").position(), frozen);
}

TEST_F(PhysicsTest, TheStepLengthSetsHowOftenBodiesStep) {
    test::App app({{"Steps", [](Scene& s) { ball(s, "ball", {0, 0}); }}});
    long before = app.engine().physics().steps();
    run(app, 1);
    // One second at the step length of 0.02 s.
    EXPECT_NEAR(app.engine().physics().steps() - before, 50, 1);
    time::setFixedDeltaTime(0.005f);
    before = app.engine().physics().steps();
    run(app, 1);
    // A frame of 1/60 s holds 3 1/3 steps of 0.005 s, so frames take three or four and carry the
    // rest over; the count can therefore miss 200 by a few.
    EXPECT_NEAR(app.engine().physics().steps() - before, 200, 4);  // the last frame's leftover time
}

TEST_F(PhysicsTest, AForceActsForOneStepAnImpulseAtOnceAndUnsimulatedBodiesStayPut) {
    test::App app({{"Push", [](Scene& s) {
                        for (const char* name : {"forced", "kicked", "still"}) {
                            auto& rb = *ball(s, name, {0, 0}).get<Rigidbody2D>();
                            rb.gravityScale = 0;
                            rb.mass = 2;
                        }
                    }}});
    auto& forced = *named("forced").get<Rigidbody2D>();
    auto& kicked = *named("kicked").get<Rigidbody2D>();
    auto& still = *named("still").get<Rigidbody2D>();
    // All three were made at the origin, where their circles overlap. Moving two of them 5 units
    // away keeps collisions from adding to the velocities checked below.
    forced.object().localPosition = {0, 5};
    still.object().localPosition = {0, -5};
    forced.addForce({100, 0});  // F/m x step = 100 / 2 x 0.02
    kicked.addForce({2, 0}, ForceMode::Impulse);
    still.simulated = false;
    still.velocity = {3, 0};
    run(app, 1);
    // A force that stayed on for the whole second would act for about 50 steps and give about 50
    // instead of 1.
    EXPECT_NEAR(forced.velocity.x, 1, 1e-4);
    // An impulse is divided by the mass alone, with no step length: 2 / 2 = 1.
    EXPECT_NEAR(kicked.velocity.x, 1, 1e-4);
    // Its velocity of 3 would have carried it 3 units along x had it been stepped.
    EXPECT_EQ(still.object().position(), (Vec2{0, -5}));
}

TEST_F(PhysicsTest, ABodyWithNoColliderStillFallsAndKicksActWithTheMassAndInertiaOfNow) {
    test::App app({{"Kick", [](Scene& s) {
                        // No collider here, so its mass can't come from a shape, and it must fall
                        // all the same.
                        s.create("drop").add<Rigidbody2D>();
                        ball(s, "wheel", {5, 0}).get<Rigidbody2D>()->gravityScale = 0;
                    }}});
    run(app, 1);
    EXPECT_LT(find("drop")->position().y, -4);  // about g t^2 / 2
    auto& wheel = *find("wheel")->get<Rigidbody2D>();
    wheel.addForce({3, 0}, ForceMode::Impulse);
    wheel.addTorque(1, ForceMode::Impulse);
    float spin = wheel.angularVelocity;
    wheel.mass = 10;  // later in the same frame: the kicks have been taken already
    // Still 3, the impulse over the mass at the time of the call. Had it been held back until the
    // next step, the new mass would have made it 0.3.
    EXPECT_EQ(wheel.velocity.x, 3);
    EXPECT_GT(spin, 0);
    run(app, 0.5);
    // The steps since then neither apply the impulse a second time nor rescale the velocity to the
    // new mass.
    EXPECT_NEAR(wheel.velocity.x, 3, 1e-4);
}

TEST_F(PhysicsTest, ATurnedBoxTakesTouchesWhereItIsDrawn) {
    test::App app({{"Bottle", [](Scene& s) {
                        Object& bottle = s.create("bottle");
                        bottle.size = {1, 4};
                        bottle.localRotation = -90;  // lying along x
                        bottle.add<Collider2D>();
                    }}});
    auto& c = *find("bottle")->get<Collider2D>();
    // Turned, the 1 by 4 box reaches from -2 to 2 along x and from -0.5 to 0.5 along y. Ignoring
    // the rotation would swap the two answers.
    EXPECT_TRUE(c.contains({1.8f, 0}));
    EXPECT_FALSE(c.contains({0, 1.8f}));
}

// Where the frame draws the object's sprite (draw-list pixels, y down).
Vec2 drawnAt(test::App& app, const Object& o) {
    for (const DrawItem& item : app.engine().drawList().items)
        if (item.owner == o.serial()) return item.sprite.rect.center;
    // Records the failure without ending the test, so callers carry on with a zero position and
    // further checks may fail after this one.
    ADD_FAILURE() << o.name << " is not drawn";
    return {};
}

Object& drawnBall(Scene& s, Vec2 at) {
    Object& b = ball(s, "ball", at);
    b.add<SpriteRenderer>();
    // A child one unit above the ball, there to show that children are drawn with the parent's
    // smoothed position and not with its logic pose.
    Object& tag = b.addChild("tag");
    tag.localPosition = {0, 1};
    tag.add<SpriteRenderer>();
    return b;
}

TEST_F(PhysicsTest, AFallingBodyIsDrawnMovingEveryFrameWhileItsLogicPoseMovesOnlyOnSteps) {
    test::App app({{"Drop", [](Scene& s) { drawnBall(s, {0, 4}); }}});
    Object& b = named("ball");
    Object& tag = *b.children().front();
    Vec2 lastDrawn = drawnAt(app, b), lastLogic = b.position();
    int restingFrames = 0;
    for (int i = 0; i < 60; ++i) {
        app.engine().frame(false);
        Vec2 logic = b.position();
        Vec2 drawn = drawnAt(app, b);
        // Asking for the draw list computes the smoothed position, and that must not be written
        // back to the object the game logic reads.
        EXPECT_EQ(b.position(), logic) << "drawing leaves the logic pose alone";
        // Must hold in frames without a physics step too, where the logic pose stands still and
        // only the drawing between steps moves.
        EXPECT_NE(drawn, lastDrawn) << "frame " << i;
        // Less than one step behind the logic pose, and the child moves with it.
        float stepPixels = b.get<Rigidbody2D>()->velocity.length() * 0.02f * 108;
        EXPECT_LE((drawn - app.engine().frameRect(b).center).length(), stepPixels + 0.01f) << "frame " << i;
        // A unit is 108 pixels and y grows downwards, so one unit up is -108.
        EXPECT_NEAR(drawnAt(app, tag).y - drawn.y, -108, 0.01) << "frame " << i;
        if (logic == lastLogic) ++restingFrames;
        lastDrawn = drawn;
        lastLogic = logic;
    }
    // At least 10 of the 60 frames have no step of their own; one is allowed for where the steps
    // happen to fall.
    EXPECT_GE(restingFrames, 9);  // 50 steps in 60 frames
}

TEST_F(PhysicsTest, ABodyMovedByCodeFrozenOrPausedIsDrawnWhereItIs) {
    test::App app({{"Drop", [](Scene& s) { drawnBall(s, {0, 4}); }}});
    Object& b = named("ball");
    auto& rb = *b.get<Rigidbody2D>();
    run(app, 0.5);
    b.setPosition({3, 4});  // no smear from where it was: drawn at once where it was put, then on from there
    for (int i = 0; i < 6; ++i) {
        // The ball falls straight down, so x stays 3 after the move. A drawing blended from the
        // old place would show an x between 0 and 3.
        EXPECT_FLOAT_EQ(drawnAt(app, b).x, app.engine().frameRect(b).center.x) << "frame " << i;
        EXPECT_LE(drawnAt(app, b).y, app.engine().frameRect(b).center.y + 0.01f) << "at or above the logic pose";
        app.engine().frame(false);
    }
    time::setScale(0);
    app.engine().frame(false);
    // Taken after one frame at scale 0, then compared exactly after 30 more.
    Vec2 frozen = drawnAt(app, b);
    run(app, 0.5);
    EXPECT_EQ(drawnAt(app, b), frozen);
    time::setScale(1);
    run(app, 0.1);
    rb.simulated = false;
    // The logic pose. The loop's first check comes before another frame has run, so the drawing
    // has to drop its lag as soon as the body is no longer simulated.
    Vec2 paused = app.engine().frameRect(b).center;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(drawnAt(app, b), paused) << "frame " << i;
        app.engine().frame(false);
    }
}

// Notes where in the frame its calls come: its step, a tween's end, a landing, the frame's end.
class FrameOrder : public Component {
public:
    MM_COMPONENT(FrameOrder)
    // Ends in the second frame, the one with the first physics step.
    void start() override {
        // The target is where the object already stands, so nothing moves and only the completion
        // call matters. 0.02 s is longer than one frame of 1/60 s and shorter than two.
        tween::move(object(), object().position(), 0.02f).onComplete([this] { note("tween"); });
    }
    void update() override {
        if (!done_) note("update");
    }
    void onCollisionEnter2D(const Collision2D&) override {
        note("physics");
        // Started inside the contact handler, so the wait in it ends with the same frame as the
        // physics step.
        startSequence(atEnd());
        done_ = true;
    }
    Sequence atEnd() {
        co_await endOfFrame();
        note("end-of-frame");
    }

private:
    void note(const char* what) {
        // Repeats in a row are written once, so the number of frames before the landing doesn't
        // matter. An update between the tween's end and the landing would still appear as an entry
        // of its own.
        if (g_events.empty() || g_events.back() != what) g_events.push_back(what);
    }
    // Set at the landing to silence later updates, which would otherwise follow the end-of-frame
    // entry.
    bool done_ = false;
};

TEST_F(PhysicsTest, StepsComeAfterTheTweensAndBeforeTheEndOfTheFrame) {
    test::App app({{"Order", [](Scene& s) {
                        // Both ContactLogs are switched off because they write to the same list
                        // and would mix their contact lines into the order being checked.
                        ground(s).get<ContactLog>()->enabled = false;
                        Object& b = ball(s, "ball", {0, 1});  // resting on the ground: touches at the first step
                        b.get<ContactLog>()->enabled = false;
                        b.add<FrameOrder>();
                    }}});
    run(app, 0.1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"update", "tween", "physics", "end-of-frame"}));
}

TEST_F(PhysicsTest, TheDriverReadsABodysFieldsAndSlowMotionExactly) {
    test::App app({{"Drift", [](Scene& s) {
                        auto& rb = *ball(s, "ball", {0, 0}).get<Rigidbody2D>();
                        rb.gravityScale = 0;
                        rb.velocity = {0.5f, 0};
                    }}});
    time::setScale(0.05f);
    // run prints nothing, and the three queries print a line each. The scale must read 0.05, not
    // the longer decimal that the nearest float really holds, and with gravity off the velocity is
    // still the one set.
    EXPECT_EQ(app.script("run 1\ntimescale\nfield ball Rigidbody2D.velocity\nfield ball Rigidbody2D.simulated\n"),
              "0.05\n0.5 0\ntrue\n");
}

}  // namespace
}  // namespace mm
