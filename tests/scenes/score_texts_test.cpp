// Every score text, on every top bar, panel and menu, holds the largest score a
// store can keep on one line inside its own box, measured with the app's own face.
#include <SDL.h>
#include <gtest/gtest.h>

#include "frontend/sdl/painter.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

// Texts laid out by the real painter, at one output pixel per reference pixel.
class Measure {
public:
    Measure()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
          painter_(renderer_.get(), MM_ASSET_DIR, [](const std::string&) {}) {}
    // The painted size of the text in its box, or at another font size in a box that holds any line.
    Vec2 size(const Text& t, Vec2 box, float fontSize = 0) {
        DrawText d{t.text, {{960, 540}, fontSize > 0 ? Vec2{1e5f, 1e5f} : box}, fontSize > 0 ? fontSize : t.fontSize, rgb(0x000000), t.align, t.wrap};
        auto laid = painter_.layout(d, sdl::letterbox(1920, 1080));
        return {static_cast<float>(laid.width), static_cast<float>(laid.height)};
    }

private:
    sdl::SurfacePtr surface_;
    sdl::RendererPtr renderer_;
    sdl::Painter painter_;
};

constexpr const char* kMax = "2147483647";

TEST(ScoreTexts, EveryScoreTextHoldsTheLargestScoreOnOneLineInItsBox) {
    struct Case {
        const char* scene;
        const char* path;
        std::string shown;  // as the game writes it with the largest score
    };
    const std::string highscore = std::string("Highscore: ") + kMax, yourScore = std::string("Your Score: ") + kMax;
    const std::string menuBest = std::string("High Score: ") + kMax;
    const Case cases[] = {
        // top bars
        {"Length2_Game", "Canvas/Score", kMax},
        {"PlaceValue_Game", "MainScore", kMax},
        {"Tortoise_Game", "ScoreText", kMax},
        {"Game_SkipCounting", "Scoretext", kMax},
        {"NumberKit_Level1", "Scoretext", kMax},
        {"NumberKit_Level2", "Scoretext", kMax},
        // result and game-over panels
        {"Addition", "correctHS", highscore},
        {"Addition", "correctS", yourScore},
        {"Subtraction", "incorrectHS", highscore},
        {"Subtraction", "incorrectS", yourScore},
        {"Tess1GameScene", "correctHS", highscore},
        {"Tess1GameScene", "incorrectS", yourScore},
        {"Length2_Game", "GO_Score", std::string("Score: ") + kMax},
        {"Length2_Game", "GO_Highscore", std::string("HighScore: ") + kMax},
        {"PlaceValue_Game", "GameOverScore", std::string("Score:") + kMax},
        {"PlaceValue_Game", "HighScore", std::string("HighScore:") + kMax},
        {"NumberKit_Level1", "GameOverScore", std::string("Score: ") + kMax},
        {"NumberKit_Level2", "GameOverScore", std::string("Score: ") + kMax},
        // menus
        {"Menu_Add", "AddHS", menuBest},
        {"Menu_Minus", "SubHS", menuBest},
        {"Menu_AddMinus", "BothHS", menuBest},
        {"Tess1Menu", "Tess1HS", menuBest},
    };
    Measure measure;
    test::App app;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.path);
        app.script(std::string("load ") + c.scene + "\nrun 1\n");
        Object* o = nullptr;
        for (Object* root : app.engine().liveRoots())
            test::forEachObject(*root, [&](Object& each) {
                if (!o && each.get<Text>() && each.path().ends_with(c.path)) o = &each;
            });
        ASSERT_TRUE(o);
        Text& t = *o->get<Text>();
        t.text = c.shown;
        const Vec2 painted = measure.size(t, o->size), line = measure.size(t, o->size, t.fontSize);
        EXPECT_LE(painted.x, o->size.x) << "\"" << c.shown << "\" at " << t.fontSize << " px";
        EXPECT_LE(painted.y, line.y) << "\"" << c.shown << "\" runs onto a second line";
        EXPECT_GE(painted.y, measure.size(t, o->size, 36).y) << "\"" << c.shown << "\" is set below 36 px";
    }
}

}  // namespace
}  // namespace mm
