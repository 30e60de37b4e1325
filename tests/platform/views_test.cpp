// What the frame shows: scroll views clip and scroll their content (but not an
// element on top), canvases drawn in the world follow it, the world layer's order, and sprite animations.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "frontend/sdl/screenshot.h"
#include "platform/animation.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

// A tray 800 wide showing a strip of content 2400 wide: red, green and blue thirds.
void trayScene(Scene& s) {
    Object& canvas = s.create("Canvas");
    canvas.add<Canvas>();
    Object& tray = canvas.addChild("tray");
    tray.size = {800, 300};
    Object& content = tray.addChild("content");
    content.size = {2400, 300};
    content.add<Image>().color = rgb(0x000000, 0);
    int i = 0;
    for (unsigned colour : {0xFF0000u, 0x00FF00u, 0x0000FFu}) {
        Object& third = content.addChild("third" + std::to_string(i));
        third.localPosition = {-800.0f + 800.0f * static_cast<float>(i++), 0};
        third.size = {800, 300};
        third.add<Image>().color = rgb(colour);
    }
    auto& view = tray.add<ScrollRect>();
    view.content = content;
    view.vertical = false;
    view.setHorizontalNormalizedPosition(0);
}

ScrollRect& tray() { return *find("tray")->get<ScrollRect>(); }

TEST(ScrollViewTest, NormalizedPositionsShowTheContentsEndsAndAreKeptWithinThem) {
    test::App app({{"Tray", trayScene}});
    EXPECT_EQ(find("content")->localPosition.x, 800);  // the left end shows
    tray().setHorizontalNormalizedPosition(1);
    EXPECT_EQ(find("content")->localPosition.x, -800);
    tray().setHorizontalNormalizedPosition(1.5f);
    EXPECT_EQ(tray().horizontalNormalizedPosition(), 1);
    tray().setHorizontalNormalizedPosition(0.5f);
    EXPECT_EQ(find("content")->localPosition.x, 0);
}

TEST(ScrollViewTest, DraggingMovesTheContentUpToItsEndAndOnlyAlongItsAxes) {
    test::App app({{"Tray", trayScene}});
    app.script("down tray\nmove world -2 0\nmove world -3 1\nup\n");  // 324 pixels left, 108 up
    EXPECT_EQ(find("content")->localPosition, (Vec2{800 - 324, 0}));
    app.script("drag tray world 9 0\n");
    EXPECT_EQ(tray().horizontalNormalizedPosition(), 0);
}

TEST(ScrollViewTest, ItsContentShowsOnlyInsideTheViewportInAScreenshot) {
    test::App app({{"Tray", trayScene}});
    tray().setHorizontalNormalizedPosition(0.5f);  // the green third fills the viewport
    test::TempDir out;
    std::string path = out.path() + "/tray.png", error;
    ASSERT_TRUE(sdl::writeScreenshot(app.engine().drawList(), path, 192, 108, MM_ASSET_DIR, error)) << error;
    sdl::SurfacePtr loaded(IMG_Load(path.c_str()));
    sdl::SurfacePtr shot(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    auto at = [&](int x, int y) {
        auto* row = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch;
        return reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFF;
    };
    EXPECT_EQ(at(96, 54), 0x00FF00u);  // the middle of the viewport (x 56..136 of 192)
    EXPECT_NE(at(50, 54), 0xFF0000u);  // the red and blue thirds lie outside it and are hidden
    EXPECT_NE(at(142, 54), 0x0000FFu);
    EXPECT_EQ(at(50, 54), 0xCFEFFFu);
}

TEST(ScrollViewTest, ThePointerDoesNotReachContentOutsideTheViewport) {
    test::App app({{"Tray", trayScene}});
    for (const char* name : {"third0", "third1", "third2"}) find(name)->add<Button>();
    app.script("tap third0\n");
    EXPECT_EQ(input::selected(), find("third0"));
    app.script("tap third2\n");  // its centre lies beyond the viewport's right edge
    EXPECT_NE(input::selected(), find("third2"));
}

TEST(ScrollViewTest, AnElementOnTopIsDrawnAboveEverythingOutsideTheViewportAndHitFirst) {
    test::App app({{"Tray", [](Scene& s) {
                        trayScene(s);
                        Object& cover = s.create("cover");  // a later canvas over the right of the screen
                        cover.add<Canvas>().sortingOrder = 5;
                        Object& patch = cover.addChild("patch");
                        patch.localPosition = {700, 0};
                        patch.size = {520, 1080};
                        patch.add<Image>().color = rgb(0xFFFFFF);
                    }}});
    tray().setHorizontalNormalizedPosition(0.5f);  // the blue third lies right of the viewport, under the cover
    Object& blue = *find("third2");
    blue.add<Button>();
    auto& group = blue.add<CanvasGroup>();
    auto itemsOf = [&](const Object& o) {
        std::vector<std::size_t> at;
        auto items = app.engine().drawList().items;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].owner == o.serial()) at.push_back(i);
        return std::pair{at, items};
    };
    auto [under, items] = itemsOf(blue);
    ASSERT_EQ(under.size(), 1u);
    EXPECT_TRUE(items[under[0]].clipped);
    app.script("tap third2\n");
    EXPECT_NE(input::selected(), &blue);

    group.onTop = true;
    auto [over, all] = itemsOf(blue);
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(over[0], all.size() - 1);  // after the cover
    EXPECT_FALSE(all[over[0]].clipped);
    app.script("tap third2\n");
    EXPECT_EQ(input::selected(), &blue);
    Rect clip;
    EXPECT_FALSE(ui::clipRect(blue, clip));
}

// A label on a world object, on a canvas drawn in the world.
void labelScene(Scene& s) {
    Object& cam = s.create("Main Camera");
    cam.tag = "MainCamera";
    cam.add<Camera>();
    Object& ship = s.create("ship");
    ship.localPosition = {2, 1};
    ship.size = {1, 1};
    ship.add<SpriteRenderer>().sortingOrder = 1;
    Object& label = ship.addChild("label");
    auto& canvas = label.add<Canvas>();
    canvas.renderMode = RenderMode::World;
    canvas.sortingOrder = 1;  // with the ship, after it
    label.localScale = {0.01f, 0.01f};
    label.size = {100, 50};
    label.add<Text>().text = "12";
    Object& backdrop = s.create("backdrop");
    backdrop.add<Canvas>().renderMode = RenderMode::Camera;
    backdrop.size = {1920, 1080};
    backdrop.add<Image>();
}

TEST(WorldCanvasTest, TextOnAWorldCanvasIsDrawnAtItsWorldPlaceThroughTheCamera) {
    test::App app({{"Label", labelScene}});
    auto items = app.engine().drawList().items;
    ASSERT_EQ(items.size(), 3u);
    // The camera canvas lies behind the ship, whose label is drawn over it.
    EXPECT_EQ(items[0].sprite.rect.size, (Vec2{1920, 1080}));
    EXPECT_EQ(items[1].kind, DrawItem::Kind::Sprite);
    ASSERT_EQ(items[2].kind, DrawItem::Kind::Text);
    EXPECT_EQ(items[2].text.rect.center, (Vec2{960 + 2 * 108, 540 - 108}));
    EXPECT_NEAR(items[2].text.rect.size.x, 108, 1e-3);
    EXPECT_NEAR(items[2].text.fontSize, 56 * 0.01 * 108, 1e-3);
    EXPECT_NEAR(find("label")->get<Canvas>()->scaleFactor(), 1.08, 1e-6);

    find("Main Camera")->localPosition = {1, 0};
    EXPECT_EQ(app.engine().drawList().items[2].text.rect.center, (Vec2{960 + 108, 540 - 108}));
}

TEST(WorldCanvasTest, SwitchingToWorldKeepsTheCanvasWhereItShowsAndBackPutsItOnTheScreen) {
    test::App app({{"Label", labelScene}});
    Object& backdrop = *find("backdrop");
    Object& cam = *find("Main Camera");
    cam.localPosition = {3, 0};
    backdrop.get<Canvas>()->setRenderMode(RenderMode::World);
    EXPECT_EQ(ui::screenRect(backdrop).center, (Vec2{960, 540}));
    cam.localPosition = {4, 0};
    EXPECT_NEAR(ui::screenRect(backdrop).center.x, 960 - 108, 1e-3);  // it stayed in the world
    backdrop.get<Canvas>()->setRenderMode(RenderMode::Camera);
    EXPECT_EQ(ui::screenRect(backdrop), (Rect{{960, 540}, {1920, 1080}}));
}

TEST(AnimationTest, FramesFollowTheSharedClipsRateOnScaledTime) {
    auto clip = std::make_shared<AnimationClip>(AnimationClip{{"a", "b", "c"}, 10});
    test::App app({{"Anim", [clip](Scene& s) {
                        for (const char* name : {"one", "two"}) {
                            Object& o = s.create(name);
                            o.add<SpriteRenderer>();
                            o.add<Animation>().clip = clip;
                        }
                    }}});
    auto sprite = [](const char* name) { return find(name)->get<SpriteRenderer>()->sprite; };
    EXPECT_EQ(sprite("one"), "a");
    for (int i = 0; i < 9; ++i) app.engine().frame(false);  // 0.15 s more
    EXPECT_EQ(sprite("one"), "b");
    clip->frameRate = 20;
    EXPECT_EQ(find("two")->get<Animation>()->clip->frameRate, 20);
    for (int i = 0; i < 3; ++i) app.engine().frame(false);  // 0.2 s at 20 a second: 4 frames, round to "b"
    EXPECT_EQ(sprite("two"), "b");
    time::setScale(0);
    for (int i = 0; i < 30; ++i) app.engine().frame(false);
    EXPECT_EQ(sprite("two"), "b");
    find("one")->get<Animation>()->stop();
    time::setScale(1);
    for (int i = 0; i < 6; ++i) app.engine().frame(false);
    EXPECT_EQ(sprite("one"), "a");  // stopped on its first frame
    EXPECT_NE(sprite("two"), "b");
}

TEST(AnimationTest, RotationKeysSwingTheObjectEasedBetweenKeysAndLoop) {
    auto swing = std::make_shared<AnimationClip>();
    swing->frameRate = 20;
    swing->rotation = {{0, -30}, {10, 30}, {20, -30}};  // one second there and back
    test::App app({{"Swing", [swing](Scene& s) { s.create("arm").add<Animation>().clip = swing; }}});
    Object& arm = *find("arm");
    auto runFor = [&](int frames) {
        for (int i = 0; i < frames; ++i) app.engine().frame(false);
    };
    runFor(14);  // a quarter second after the first frame: halfway to the right
    EXPECT_NEAR(arm.localRotation, 0, 1e-3);
    EXPECT_NEAR(swing->rotationAt(2.5f), -30 + 60 * 0.15625f, 1e-4);  // slow out of the key
    runFor(15);
    EXPECT_NEAR(arm.localRotation, 30, 1e-3);
    runFor(60);  // once round the loop
    EXPECT_NEAR(arm.localRotation, 30, 1e-3);
    EXPECT_EQ(swing->length(), 20);
}

}  // namespace
}  // namespace mm
