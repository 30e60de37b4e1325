// The number kit keeps what a child follows in sight: the boxes and the friend's
// hop into them stay inside the screen, the answer copies gather where no plate hides them,
// and the widest fact reads light on its comet's dark head, inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "frontend/sdl/screenshot.h"
#include "games/number_kit/level1_controller.h"
#include "games/number_kit/shooter.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "tests/support/harness.h"
#include "tests/support/picture.h"

namespace mm {
namespace {

constexpr float kMargin = 48;  // reference pixels clear of every edge

// Level one with the friend "5" and the answer N in the first box; the friend
// falls straight onto the first box (no throw) and lands.
Object& landInFirstBox(test::App& app, int n) {
    app.script("load NumberKit_Level1\nrand 3 " + std::to_string(n) + " 0 0 0 0 0\ntap Play\n");
    Object& c = *ControllerScriptLvl2::cs2->currChar;
    c.get<ShooterScript>()->Forcevalue = 0;
    c.get<ShooterScript>()->TorqueValue = 0;
    c.setPosition({-0.9f, 0});
    app.script("key space\n");
    for (int frame = 0; frame < 180 && c.get<Collider2D>()->enabled; ++frame) app.engine().frame(false);
    EXPECT_FALSE(c.get<Collider2D>()->enabled) << "no landing";
    return c;
}

bool overlap(const Rect& a, const Rect& b) {
    return std::fabs(a.center.x - b.center.x) < (std::fabs(a.size.x) + std::fabs(b.size.x)) / 2 &&
           std::fabs(a.center.y - b.center.y) < (std::fabs(a.size.y) + std::fabs(b.size.y)) / 2;
}

TEST(NumberKitLayout, TheFriendsHopIntoItsBoxStaysInsideTheScreen) {
    test::App app;
    Object& c = landInFirstBox(app, 2);
    for (int frame = 0; frame < 30; ++frame) {  // the hop takes 0.4 s
        SCOPED_TRACE(frame);
        Rect r = app.engine().frameRect(c);
        EXPECT_GE(r.center.y - std::fabs(r.size.y) / 2, kMargin);
        app.engine().frame(false);
    }
}

TEST(NumberKitLayout, TheBoxesKeepClearOfTheScreensEdges) {
    test::App app;
    app.script("load NumberKit_Level1\ntap Play\n");
    for (const auto& box : ControllerScriptLvl2::cs2->currentOptions) {
        SCOPED_TRACE(box->name);
        Rect r = app.engine().frameRect(*box);
        EXPECT_GE(r.center.x - r.size.x / 2, kMargin);
        EXPECT_LE(r.center.x + r.size.x / 2, 1920 - kMargin);
        EXPECT_LE(r.center.y + r.size.y / 2, 1080 - kMargin);
    }
}

TEST(NumberKitLayout, TheAnswerCopiesNeverPassBehindTheQuestionPlate) {
    test::App app;
    landInFirstBox(app, 7);
    auto& cs = *ControllerScriptLvl2::cs2;
    ASSERT_EQ(cs.spawnedCopies.size(), 7u);
    Rect plate = app.engine().frameRect(*find("QuestionPlate"));
    for (int frame = 0; frame < 3.8 * 60; ++frame) {  // out of the box, into the slots, and gathered
        for (const auto& copy : cs.spawnedCopies) {
            if (!copy) continue;
            EXPECT_FALSE(overlap(app.engine().frameRect(*copy), plate)) << "frame " << frame;
        }
        app.engine().frame(false);
    }
}

// One item of a frame painted alone on black at half the reference size, read back.
constexpr float kHalf = 0.5f;
test::Picture paintAlone(const DrawItem& item, const test::TempDir& dir) {
    DrawList list;
    list.clear = rgb(0x000000);
    list.items = {item};
    std::string path = dir.path() + "/item.png", error;
    EXPECT_TRUE(sdl::writeScreenshot(list, path, 960, 540, MM_ASSET_DIR, error)) << error;
    return test::Picture(path);
}

// Relative luminance, for the contrast ratio of two colours.
float luminance(float r, float g, float b) {
    auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(r) + 0.7152f * lin(g) + 0.0722f * lin(b);
}

TEST(NumberKitLayout, TheWidestFactFitsInsideItsCometsDarkHeadInLightLetters) {
    test::App app;
    // The top comet, hit, comes back as 11X11.
    app.script("load NumberKit_Level2\nrand 3 4 1 1 9 9 2 5 7 3 1 9 6 6 4 8 0\ntap Play\nrun 1\nrand 0 11 11\n"
               "key space\nrun 5\n");
    DrawList frame = app.engine().drawList();
    const DrawItem* fact = nullptr;
    for (const DrawItem& item : frame.items)
        if (item.kind == DrawItem::Kind::Text && item.text.text == "11X11") fact = &item;
    ASSERT_TRUE(fact);
    const DrawItem* comet = nullptr;
    auto distance = [&](const DrawItem& item) { return (item.sprite.rect.center - fact->text.rect.center).length(); };
    for (const DrawItem& item : frame.items)
        if (item.kind == DrawItem::Kind::Sprite && item.sprite.sprite == "nk_comet" && (!comet || distance(item) < distance(*comet)))
            comet = &item;
    ASSERT_TRUE(comet);
    test::TempDir dir;
    test::Picture letters = paintAlone(*fact, dir);
    ASSERT_TRUE(letters.valid());
    // The head's dark rock is a disc of 0.42 of the picture's width about its centre.
    Vec2 centre = comet->sprite.rect.center * kHalf;
    float rock = 0.42f * std::fabs(comet->sprite.rect.size.x) * kHalf;
    auto [left, top, right, bottom] = letters.ink();
    ASSERT_LE(left, right) << "no letters painted";
    for (Vec2 corner : {Vec2{float(left), float(top)}, Vec2{float(right), float(top)}, Vec2{float(left), float(bottom)},
                        Vec2{float(right), float(bottom)}})
        EXPECT_LT((corner - centre).length(), rock - 2) << corner.x << " " << corner.y;
    // Light letters on the dark rock: a contrast of at least 4.5 to 1.
    test::Picture head = paintAlone(*comet, dir);
    ASSERT_TRUE(head.valid());
    test::Pixel rockColour = head.at(static_cast<int>(centre.x), static_cast<int>(centre.y));
    float lit = luminance(fact->text.color.r, fact->text.color.g, fact->text.color.b);
    float dark = luminance(rockColour.r / 255.0f, rockColour.g / 255.0f, rockColour.b / 255.0f);
    EXPECT_GT(lit, dark);
    EXPECT_GE((lit + 0.05f) / (dark + 0.05f), 4.5f);
}

}  // namespace
}  // namespace mm
