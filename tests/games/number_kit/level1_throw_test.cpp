// Level one's throw: the same point of the swing lands in the same box whatever
// the frame rate and however long the frame of the tap lasts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "games/number_kit/level1_controller.h"
#include "platform/animation.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

constexpr float kBoxX[] = {-0.9f, 2.85f, 6.6f};  // the three spawn positions, left to right

// Throws the friend "5" held at `degrees` of its swing, the tap's frame lasting
// `tapFps` of a second and the rest `fps`; returns the box it lands in (0 to 2), or -1.
int boxOfThrow(float degrees, double fps, double tapFps) {
    test::App app;
    app.script("load NumberKit_Level1\nrand 3 4 0 0 0 0 0\ntap Play\nfps " + std::to_string(fps) + "\nrun 0.2\n");
    Object& c = *ControllerScriptLvl2::cs2->currChar;
    c.get<Animation>()->enabled = false;  // held at the point of the swing
    c.setRotation(degrees);
    app.script("fps " + std::to_string(tapFps) + "\ndown Backdrop\nfps " + std::to_string(fps) + "\nup\n");
    for (int frame = 0; frame < 6 * fps && c.get<Collider2D>()->enabled; ++frame) app.engine().frame(false);
    if (c.get<Collider2D>()->enabled) return -1;
    app.script("run 0.5\n");  // the jump into the box
    for (int box = 0; box < 3; ++box)
        if (std::abs(c.position().x - kBoxX[box]) < 0.5f) return box;
    return -1;
}

TEST(NumberKitLevel1, APointOfTheSwingLandsInOneBoxAtEveryFrameRateAndAfterASlowFrame) {
    struct Point {
        float degrees;
        int box;
    };
    const Point points[] = {{14, 0}, {26, 1}, {44, 2}, {62, 1}};  // low, rising, high, falling
    struct Rate {
        double fps, tapFps;
    };
    const Rate rates[] = {{30, 30}, {60, 60}, {90, 90}, {120, 120}, {144, 144}, {60, 40}};  // 40: one 25 ms frame
    for (const Rate& rate : rates)
        for (const Point& p : points) {
            SCOPED_TRACE(std::to_string(p.degrees) + " degrees at " + std::to_string(rate.fps) + " fps, tap frame 1/" +
                         std::to_string(rate.tapFps) + " s");
            EXPECT_EQ(boxOfThrow(p.degrees, rate.fps, rate.tapFps), p.box);
        }
}

}  // namespace
}  // namespace mm
