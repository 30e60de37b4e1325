// What the skip-counting board shows, read from the frames the real drawing code
// makes: the frog in view on every hop, leaf numbers a child can read, and a game
// over with nothing empty left on the screen.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "frontend/sdl/screenshot.h"
#include "platform/ui.h"
#include "tests/games/skip_counting/skip_counting_game.h"
#include "tests/support/picture.h"

namespace mm {
namespace {

using Game = test::SkipGame;

// What the object draws this frame, or null.
const DrawItem* drawnBy(const DrawList& list, const Object& o) {
    for (const DrawItem& item : list.items)
        if (item.owner == o.serial()) return &item;
    return nullptr;
}

// The box a turned element covers on the screen: {left, bottom, right, top}, reference pixels.
std::array<float, 4> covers(const Object& o) {
    Rect rect = ui::screenRect(o);
    float r = toRadians(o.rotation());
    float c = std::fabs(std::cos(r)), n = std::fabs(std::sin(r));
    float halfW = (rect.size.x * c + rect.size.y * n) / 2, halfH = (rect.size.x * n + rect.size.y * c) / 2;
    return {rect.center.x - halfW, rect.center.y - halfH, rect.center.x + halfW, rect.center.y + halfH};
}

// Runs the game frame by frame, failing on any frame that shows the frog cut by an edge of the screen.
void frogInViewWhile(Game& g, double seconds) {
    for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
        g.run("frames 1\n");
        const Object* frog = g.cs->frog.get();
        if (!frog || !frog->activeInHierarchy()) continue;
        auto [left, bottom, right, top] = covers(*frog);
        constexpr float kPixel = 0.5f;  // touching an edge is still in view
        ASSERT_TRUE(left > -kPixel && bottom > -kPixel && right < kReferenceWidth + kPixel &&
                    top < kReferenceHeight + kPixel)
            << "frame " << frame << ": " << left << " " << bottom << " " << right << " " << top;
    }
}

TEST(SkipCountingView, TheFrogStaysWhollyOnTheScreenOnEveryRowAndOnItsWayBack) {
    for (int row = 0; row < 10; ++row) {  // jumps of 2 along the row, from the stone
        SCOPED_TRACE("row " + std::to_string(row + 1));
        int start = row == 0 ? 2 : 10 * row + 1;
        Game g;
        g.play(start + 8);
        for (int leaf = start; leaf <= start + 8; leaf += 2) {
            g.run("tap " + std::to_string(leaf) + "\n");
            frogInViewWhile(g, 1.6);
        }
    }
    SCOPED_TRACE("back along the top row after a miss");
    Game g;
    g.play(10);
    g.run("tap 2\nrun 1.6\ntap 4\nrun 1.6\ntap 50\nrun 5.5\n");
    frogInViewWhile(g, 2.2);
    EXPECT_EQ(g.run("pos " + test::kFrog + "\n"), g.run("pos 4\n"));
}

// Each leaf's number alone, painted by the real painter on white, read back.
TEST(SkipCountingView, EveryLeafNumberIsAsLargeAsItsLeafHolds) {
    Game g;
    DrawList numbers;
    numbers.clear = rgb(0xFFFFFF);
    std::set<long> onLeaves;
    test::forEachObject(*find("Board"), [&](Object& o) {
        if (o.name == "Number") onLeaves.insert(o.serial());
    });
    for (const DrawItem& item : g.app.engine().drawList().items)
        if (item.kind == DrawItem::Kind::Text && onLeaves.contains(item.owner)) numbers.items.push_back(item);
    ASSERT_EQ(numbers.items.size(), 100u);
    test::TempDir out;
    std::string error;
    const std::string shot = out.path() + "/numbers.png";
    ASSERT_TRUE(sdl::writeScreenshot(numbers, shot, int(kReferenceWidth), int(kReferenceHeight), MM_ASSET_DIR,
                                     error, [](const std::string&) {}))
        << error;
    const test::Picture picture(shot);
    for (const DrawItem& item : numbers.items) {
        const std::string& words = item.text.text;
        SCOPED_TRACE(words);
        Rect leaf = item.text.rect;
        std::array<int, 4> cell{int(leaf.center.x - leaf.size.x / 2), int(leaf.center.y - leaf.size.y / 2),
                                int(leaf.center.x + leaf.size.x / 2) - 1, int(leaf.center.y + leaf.size.y / 2) - 1};
        auto [left, top, right, bottom] = picture.ink(test::pixelOf(0xFFFFFF), cell);
        // Ink on a cell's rim is a number running over into the next leaf.
        EXPECT_TRUE(left > cell[0] && top > cell[1] && right < cell[2] && bottom < cell[3]);
        if (words.size() < 3)
            EXPECT_GE(bottom - top, 50) << "digits as tall as a 72 px number's, the least for numbers";
        else
            EXPECT_GE(right - left, 0.85 * leaf.size.x) << "three digits fill the leaf's width";
    }
}

// Game over by a time-out on the last life: played to the frame it comes.
struct Ended {
    Game g;
    std::string firstTimeOut;  // what played at the first time-out
    Ended() {
        g.play(20);
        g.run("plays\nrun 9.2\n");
        firstTimeOut = g.run("plays\n");
        g.run("tap 50\nrun 5.6\nrun 8.9\n");  // a miss, then the last life runs out
        for (int frame = 0; frame < 60 && !g.cs->isGameOver; ++frame) g.run("frames 1\n");
    }
};

TEST(SkipCountingGameOver, ATimeOutAndTheEndEachSoundTheirOwnClip) {
    Ended e;
    ASSERT_TRUE(e.g.cs->isGameOver);
    const std::string end = e.g.run("frames 1\nplays\n");
    EXPECT_NE(e.firstTimeOut.find("SoundManagerfrog timeup\n"), std::string::npos) << e.firstTimeOut;
    EXPECT_NE(end.find("game_over\n"), std::string::npos) << end;
    EXPECT_EQ(end.find("timeup"), std::string::npos) << "the end sounds alone: " << end;
}

TEST(SkipCountingGameOver, TheVeilIsThereAtOnceThePanelGrowsOverItAndNothingEmptyStays) {
    Ended e;
    ASSERT_TRUE(e.g.cs->isGameOver);
    Engine& engine = e.g.app.engine();
    const DrawList atOnce = engine.drawList();
    const DrawItem* veil = drawnBy(atOnce, *find("GameOverVeil"));
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(veil->sprite.rect.size, (Vec2{kReferenceWidth, kReferenceHeight}));
    EXPECT_LT(e.g.cs->GameOverPanel->localScale.x, 0.2f);
    e.g.run("run 0.6\n");
    EXPECT_EQ(e.g.run("scale GameOverPanel\n"), "1 1\n");
    DrawList shown = engine.drawList();
    for (const char* empty : {"TaskPlate", "TimerBack", "fillImage", "snakeText"}) {
        Object* o = nullptr;
        for (Object* root : engine.liveRoots())
            test::forEachObject(*root, [&](Object& each) {
                if (each.name == empty) o = &each;
            });
        ASSERT_NE(o, nullptr) << empty;
        EXPECT_EQ(drawnBy(shown, *o), nullptr) << empty;
    }
    EXPECT_NE(drawnBy(shown, *find("Scoretext")), nullptr) << "the score stays";
}

}  // namespace
}  // namespace mm
