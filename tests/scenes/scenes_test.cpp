// Every scene of the build list, loaded for real: the art and sounds it names
// exist, and what a child touches or reads is big enough.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/ui.h"
#include "scenes/scenes.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

constexpr float kSmallestTouch = 120;  // reference pixels
constexpr float kSmallestText = 36;

void walkScene(Engine& engine, const std::function<void(Object&)>& fn) {
    for (Object* root : engine.liveRoots()) test::forEachObject(*root, fn);
    for (auto& t : engine.activeScene()->templates()) test::forEachObject(*t, fn);
}

// How much bigger the object is drawn once shown: a hidden panel kept at scale 0
// until it grows in counts at its full size.
Vec2 shownScale(const Object& o) {
    Vec2 k{1, 1};
    for (const Object* p = &o; p; p = p->parent())
        if (p->activeSelf() || p->localScale != Vec2{0, 0}) k = {k.x * p->localScale.x, k.y * p->localScale.y};
    return k;
}

// Pixels per layout unit of the canvas the object is drawn on: 1 on the screen,
// the camera's pixels per world unit on a world canvas.
float pixelsPerUnit(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (auto* c = p->get<Canvas>())
            return c->renderMode == RenderMode::World && c->camera() ? c->camera()->pixelsPerUnit() : 1;
    return 1;
}

bool exists(const std::string& file) { return std::filesystem::exists(std::string(MM_ASSET_DIR) + "/" + file); }

class EveryScene : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryScene, NamesOnlyArtAndSoundsThatExist) {
    test::App app;
    scene::load(GetParam());
    app.engine().frame(false);
    ASSERT_EQ(scene::activeName(), GetParam());
    walkScene(app.engine(), [](Object& o) {
        auto art = [&](const std::string& sprite) {
            if (!sprite.empty()) {
                EXPECT_TRUE(exists("art/" + sprite + ".svg")) << o.path() << ": " << sprite;
            }
        };
        if (auto* img = o.get<Image>()) art(img->sprite);
        if (auto* b = o.get<Button>()) art(b->pressedSprite);
        if (auto* sr = o.get<SpriteRenderer>()) art(sr->sprite);
        if (auto* a = o.get<Animation>(); a && a->clip)
            for (auto& frame : a->clip->frames) art(frame);
        if (auto* a = o.get<AudioSource>(); a && !a->clip.empty()) {
            EXPECT_TRUE(exists("sounds/" + a->clip + ".ogg")) << o.path() << ": " << a->clip;
        }
    });
    EXPECT_EQ(app.host().takeLog(), std::vector<std::string>{});
}

TEST_P(EveryScene, HasNoTinyButtonsOrTexts) {
    test::App app;
    scene::load(GetParam());
    app.engine().frame(false);
    int buttons = 0;
    walkScene(app.engine(), [&buttons](Object& o) {
        Vec2 k = shownScale(o);
        if (o.get<Button>()) {
            ++buttons;
            EXPECT_GE(std::min(o.size.x * k.x, o.size.y * k.y), kSmallestTouch) << o.path();
        }
        if (auto* t = o.get<Text>()) {
            EXPECT_GE(t->fontSize * k.y * pixelsPerUnit(o), kSmallestText) << o.path();
        }
    });
    EXPECT_GT(buttons, 0) << "no buttons seen: the walk missed the scene";
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (auto& entry : scenes::buildList()) names.push_back(entry.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(BuildList, EveryScene, ::testing::ValuesIn(sceneNames()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace mm
