// Tweens reach their targets on scaled time with out-quad easing, and die with their object.
#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

// One object carries both the image and the camera, so a test can start every kind of tween on it.
// The fill begins at 0 to leave room for a measurable rise.
void tweenScene(Scene& s) {
    Object& o = s.create("o");
    o.add<Image>().fillAmount = 0;
    o.add<Camera>();
}

TEST(Tween, EveryKindReachesItsTargetWithOutQuadEasing) {
    test::App app({{"T", tweenScene}});
    Object& o = *find("o");
    auto& img = *o.get<Image>();
    auto& cam = *o.get<Camera>();
    tween::moveLocal(o, {4, 0}, 1);
    tween::scale(o, {3, 3}, 1);
    tween::rotate(o, 90, 1);
    tween::orthoSize(cam, 7, 1);
    tween::color(img, {0, 0, 0, 0}, 1);
    tween::fill(img, 1, 1);
    // Half of the one second: 1 - (1 - 0.5)² = 0.75, so x is 4 * 0.75 = 3.
    app.script("run 0.5\n");
    EXPECT_NEAR(o.localPosition.x, 3, 0.1);  // out-quad: three quarters of the way at half time
    EXPECT_NEAR(img.fillAmount, 0.75, 0.03);
    // 1.1 seconds in total, past the end, so the exact comparisons below hold only if a finished
    // tween leaves the target value itself.
    app.script("run 0.6\n");
    EXPECT_EQ(o.localPosition, (Vec2{4, 0}));
    EXPECT_EQ(o.localScale, (Vec2{3, 3}));
    EXPECT_EQ(o.localRotation, 90);
    EXPECT_EQ(cam.orthographicSize, 7);
    EXPECT_EQ(img.color, (Color{0, 0, 0, 0}));
    EXPECT_EQ(img.fillAmount, 1);
}

TEST(Tween, JumpHopsAboveTheLineAndLandsOnTarget) {
    test::App app({{"T", tweenScene}});
    Object& o = *find("o");
    bool done = false;
    tween::jump(o, {2, 0}, 1.5f, 1, 1).onComplete([&] { done = true; });
    // Half time is the top of the single hop; start and target both have y 0, so y equals the jump
    // height.
    app.script("run 0.5\n");
    EXPECT_NEAR(o.position().y, 1.5, 0.1);
    app.script("run 0.6\n");
    EXPECT_EQ(o.position(), (Vec2{2, 0}));
    EXPECT_TRUE(done);
}

TEST(Tween, FreezesAtTimeScaleZeroAndDiesWithItsObject) {
    test::App app({{"T", tweenScene}});
    Object& o = *find("o");
    Tween t = tween::moveLocal(o, {4, 0}, 1);
    time::setScale(0);
    // Frozen is not finished: the tween must neither move nor end.
    app.script("run 5\n");
    EXPECT_EQ(o.localPosition.x, 0);
    EXPECT_TRUE(t.active());
    destroy(o);
    app.script("frames 1\n");
    EXPECT_FALSE(t.active());
}

}  // namespace
}  // namespace mm
