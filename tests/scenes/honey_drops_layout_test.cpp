// A honey drop falls into the pot and is gone before it could show through the
// pot's narrowing lower half or past the round ends of its rim.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/harness.h"

namespace mm {
namespace {

Object* find(Engine& engine, const std::string& name) {
    Object* found = nullptr;
    std::function<void(Object&)> walk = [&](Object& o) {
        if (!found && o.name == name) found = &o;
        for (auto& child : o.children()) walk(*child);
    };
    for (Object* root : engine.liveRoots()) walk(*root);
    return found;
}

TEST(HoneyDrops, StayInsideThePotUntilTheyAreGone) {
    constexpr float kRimEnd = 0.1f;  // world units of the rim's rounded ends
    struct Case {
        const char* button;
        const char* drop;
    };
    for (Case c : {Case{"once", "Honey (copy)"}, Case{"tens", "Honey1 (copy)"}, Case{"hundreds", "Honey2 (copy)"}}) {
        SCOPED_TRACE(c.button);
        test::App app;
        app.script(std::string("rand 500\nload PlaceValue_Game\nrun 2.2\ntap ") + c.button);
        Object* pot = find(app.engine(), "PotEmpty");
        ASSERT_NE(pot, nullptr);
        const float potLeft = pot->position().x - pot->size.x / 2, potRight = pot->position().x + pot->size.x / 2;
        int frames = 0;
        for (Object* drop = find(app.engine(), c.drop); drop; drop = find(app.engine(), c.drop), ++frames) {
            Vec2 at = drop->position();
            EXPECT_GE(at.x - drop->size.x / 2, potLeft + kRimEnd);
            EXPECT_LE(at.x + drop->size.x / 2, potRight - kRimEnd);
            EXPECT_GE(at.y - drop->size.y / 2, pot->position().y) << "below the pot's middle after " << frames << " frames";
            app.script("frames 1");
        }
        EXPECT_GT(frames, 50);  // it was there for its second
    }
}

}  // namespace
}  // namespace mm
