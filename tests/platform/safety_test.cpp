// Calls that cannot do their job write one diagnostic line and change nothing.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

// Offers a sequence for the case that tries to start one on a destroyed object.
class Idle : public Component {
public:
    MM_COMPONENT(Idle)
    Sequence waitAWhile() { co_await wait(1); }
};

void safetyScene(Scene& s) {
    s.create("box").add<Rigidbody2D>();
    s.create("shelf").addChild("cup");
    s.createTemplate("mould").add<Idle>();
    s.create("doomed").add<Idle>();
}

struct Misuse {
    const char* what;
    std::function<void()> call;
    const char* line;  // the start of the one diagnostic line
};

TEST(SafetyTest, CallsThatCannotDoTheirJobWriteOneLineAndChangeNothing) {
    test::App app({{"Safety", safetyScene}});
    Object& shelf = *find("shelf");
    Object& cup = *find("cup");
    Object& mould = *app.engine().activeScene()->templates().front();
    Object& doomed = *find("doomed");
    // The object is only marked here and goes in the next frame, so the reference stays usable for
    // the cases below. No frame may run before they are done.
    destroy(doomed);
    Object stray("stray");  // made by hand, owned by no scene
    const std::vector<Misuse> cases{
        {"a parent inside the object", [&] { shelf.setParent(&cup); }, "object: shelf stays where it is: cup lies inside it"},
        {"a template as parent", [&] { cup.setParent(&mould); }, "object: cup stays where it is: a live object cannot"},
        {"a parent of no scene", [&] { cup.setParent(&stray); }, "object: cup stays where it is: stray belongs to no scene"},
        {"a destroyed parent", [&] { cup.setParent(&doomed); }, "object: cup stays where it is: doomed is destroyed"},
        {"keeping a template", [&] { keepAcrossLoads(mould); }, "object: mould is a template"},
        {"destroying a template", [&] { destroy(mould); }, "object: mould is a template"},
        {"pushing a template's body", [&] { mould.add<Rigidbody2D>().addForce({1, 0}, ForceMode::Impulse); },
         "physics: mould is a template"},
        {"a sequence on a destroyed object", [&] { doomed.get<Idle>()->startSequence(doomed.get<Idle>()->waitAWhile()); },
         "sequence: Idle on doomed cannot start one"},
        {"tweening a destroyed object", [&] { tween::move(doomed, {1, 1}, 1); }, "tween: doomed is destroyed"},
        {"a physics step of no length", [&] { time::setFixedDeltaTime(0); }, "time: a physics step of 0"},
        {"spawning under a destroyed parent", [&] { spawn(mould, {0, 0}, 0, &doomed); },
         "spawn: mould goes to the scene's root"},
    };
    // The log is emptied before each call, so the one line counted afterwards can only come from
    // that call and not from the setup or an earlier case.
    for (const Misuse& c : cases) {
        app.host().takeLog();
        c.call();
        auto log = app.host().takeLog();
        ASSERT_EQ(log.size(), 1u) << c.what;
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the logged line begins with the expected words.
        EXPECT_EQ(log[0].rfind(c.line, 0), 0u) << c.what << ": " << log[0];
    }
    // The refused moves would have put shelf under cup, and cup under four other parents; the one
    // link made by the scene must still stand.
    EXPECT_EQ(cup.parent(), &shelf);
    EXPECT_EQ(shelf.parent(), nullptr);
    // Runs the frame that carries out the pending destroy.
    app.engine().frame(false);
    EXPECT_EQ(find("doomed"), nullptr);
    // Spawning is the case that still does something: the destroyed parent is passed over and the
    // copy is made at the scene's root, under the template's name with the clone suffix.
    EXPECT_NE(find(std::string("mould") + kCloneSuffix), nullptr);
}

TEST(SafetyTest, WithNoEngineRunningAFacilityCallSaysSoAndReturnsASafeValue) {
    // No App is made in this test, so there is no host whose log could take the line; it goes to
    // the standard error stream and is caught there.
    testing::internal::CaptureStderr();
    EXPECT_EQ(time::scale(), 1);
    EXPECT_EQ(find("anything"), nullptr);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("engine: a facility was called with no engine running"), std::string::npos);
}

}  // namespace
}  // namespace mm
