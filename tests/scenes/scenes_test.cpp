// Every scene of the build list, loaded for real: the art and sounds it names
// exist, and what a child touches or reads is big enough.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
constexpr float kEdgeMargin = 48;
constexpr float kPulseMost = 1.06f;  // a pulsing heart's biggest scale
constexpr float kTopBarRow = 150;    // an image whose top is this close to the top sits in the top bar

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

// How close the element's box (a pulsing heart at its biggest) comes to the screen's
// edges, the nearest first: left, right, bottom and top, in reference pixels.
struct EdgeGaps {
    float left, right, bottom, top;
};
EdgeGaps edgeGaps(const Object& o) {
    const Rect r = ui::screenRect(o);
    const auto* beat = o.get<Animator>();
    const float k = beat && beat->motion == Animator::Motion::Pulse ? kPulseMost : 1;
    const float w = std::fabs(r.size.x) * k, h = std::fabs(r.size.y) * k;
    return {r.center.x - w / 2, kReferenceWidth - r.center.x - w / 2, r.center.y - h / 2,
            kReferenceHeight - r.center.y - h / 2};
}

// What a child touches or reads, and the top bar's row (pause, timer, points,
// hearts, score, question plate), keep 48 px clear of the screen's edges.
// Backgrounds, veils and panels (half the screen or more) reach them on purpose;
// so may a world's scenery below the top bar, and pieces drifting in and out.
TEST_P(EveryScene, KeepsTheTopBarAndWhatIsTouchedOrReadClearOfTheEdges) {
    test::App app;
    scene::load(GetParam());
    app.engine().frame(false);
    for (Object* root : app.engine().liveRoots()) {
        test::forEachActiveObject(*root, [](Object& o) {
            if (!ui::onCanvas(o) || std::fabs(o.size.x) * 2 >= kReferenceWidth || std::fabs(o.size.y) * 2 >= kReferenceHeight)
                return;
            const EdgeGaps gap = edgeGaps(o);
            const bool topBar = o.get<Image>() && gap.top < kTopBarRow;
            if (!o.get<Button>() && !o.get<Text>() && !topBar) return;
            EXPECT_GE(std::min({gap.left, gap.right, gap.bottom, gap.top}), kEdgeMargin)
                << o.path() << ": left " << gap.left << ", right " << gap.right << ", bottom " << gap.bottom
                << ", top " << gap.top;
        });
    }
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
