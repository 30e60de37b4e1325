// Navigation components: time scale reset, the skip-counting codes, website buttons.
#include <gtest/gtest.h>

#include <functional>

#include "games/length/web.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "shell/navigation.h"
#include "shell/website.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

void blank(Scene& s) { s.create("Nav"); }

std::vector<SceneEntry> kitScenes() {
    return {{"Start", blank}, {"HomeScreen", blank}, {"Game_SkipCounting", blank}};
}

TEST(Navigation, BuildNumberButtonsOpenTheNextSceneAtNormalSpeed) {
    test::App app(kitScenes());
    for (bool second : {false, true}) {
        time::setScale(0);
        BuildNumberNavigation* nav = second ? static_cast<BuildNumberNavigation*>(&find("Nav")->add<LoadSceneScript2>())
                                            : &find("Nav")->add<LoadSceneScript>();
        nav->LoadScene(second ? 1 : 2);
        EXPECT_EQ(time::scale(), 1);
        app.engine().frame(false);
        EXPECT_EQ(scene::activeName(), second ? "HomeScreen" : "Game_SkipCounting");
    }
}

TEST(Navigation, SkipCountingCodesPickTheirScenesAndOthersOnlyResetTheScale) {
    struct Case {
        int code;
        const char* scene;
    };
    for (Case c : {Case{1, "Game_SkipCounting"}, Case{0, "HomeScreen"}, Case{2, "Start"}, Case{-1, "Start"}}) {
        test::App app(kitScenes());
        time::setScale(0);
        auto& nav = find("Nav")->add<LoadSceneScript1>();
        nav.scenes = {"HomeScreen", "Game_SkipCounting"};  // as the skip-counting scenes set them
        nav.LoadScene(c.code);
        EXPECT_EQ(time::scale(), 1);
        app.engine().frame(false);
        EXPECT_EQ(scene::activeName(), c.scene) << "code " << c.code;
    }
}

// A child's double tap on the title's Play: the second tap lands on the topics
// screen, where a card lies under that spot, and opens it only from 0.4 s on.
TEST(Navigation, ADoubleTapOnPlayOpensTheTopicsScreenOnly) {
    for (double gap : {0.1, 0.25, 0.35, 0.45, 0.7}) {
        test::App app;
        Vec2 play = ui::screenRect(*find("Play")).center;
        auto press = [&](PointerEvent::Type type) {
            app.host().push(PointerEvent{type, {play.x, kReferenceHeight - play.y}});
            app.engine().frame(false);
        };
        app.script("run 0.4\n");
        press(PointerEvent::Type::Down);
        press(PointerEvent::Type::Up);  // the topics screen loads at the next frame
        app.script("frames 1\nrun " + std::to_string(gap) + "\n");
        ASSERT_EQ(scene::activeName(), "TopicsScreen");
        press(PointerEvent::Type::Down);
        press(PointerEvent::Type::Up);
        app.engine().frame(false);
        EXPECT_EQ(scene::activeName() == "TopicsScreen", gap < 0.4) << gap;
    }
}

// Each website button opens the grown-ups' gate at normal speed and nothing else:
// the address is opened only once the gate is passed.
TEST(Navigation, WebsiteButtonsOpenTheGateOnly) {
    const std::vector<std::function<void(Object&)>> buttons = {
        [](Object& o) { o.add<WebsiteRedirectScript>().RedirecttoWebsite(); },
        [](Object& o) { o.add<WebsiteRedirectScript2>().RedirecttoWebsite(); },
        [](Object& o) { o.add<Length2_Web>().OpenWeb(); },
        [](Object& o) { o.add<LoadSceneScript1>().QuorelSite(); },
    };
    for (const auto& press : buttons) {
        test::App app;
        time::setScale(0);
        press(*find("Menu"));
        app.engine().frame(false);
        EXPECT_EQ(scene::activeName(), "GrownUpGate");
        EXPECT_EQ(time::scale(), 1);
        EXPECT_EQ(app.host().lastUrl(), "");
    }
}

TEST(Navigation, QuitButtonsAskTheAppToEnd) {
    test::App app(kitScenes());
    find("Nav")->add<LoadSceneScript2>().QuitApplication();
    EXPECT_TRUE(app.host().quitAsked());
}

}  // namespace
}  // namespace mm
