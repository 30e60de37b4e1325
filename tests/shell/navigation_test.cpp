// Navigation components: time scale reset, the skip-counting codes, website buttons.
#include <gtest/gtest.h>

#include "platform/scene.h"
#include "platform/time.h"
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
        find("Nav")->add<LoadSceneScript1>().LoadScene(c.code);
        EXPECT_EQ(time::scale(), 1);
        app.engine().frame(false);
        EXPECT_EQ(scene::activeName(), c.scene) << "code " << c.code;
    }
}

TEST(Navigation, WebsiteButtonsOpenTheAddressAndChangeNothingElse) {
    test::App app(kitScenes());
    time::setScale(0);
    find("Nav")->add<WebsiteRedirectScript>().RedirecttoWebsite();
    find("Nav")->add<Length2_Web>().OpenWeb();
    find("Nav")->add<LoadSceneScript1>().QuorelSite();
    app.engine().frame(false);
    EXPECT_EQ(app.host().lastUrl(), "https://example.org/maker");
    EXPECT_EQ(time::scale(), 0);
    EXPECT_EQ(scene::activeName(), "Start");
}

TEST(Navigation, QuitButtonsAskTheAppToEnd) {
    test::App app(kitScenes());
    find("Nav")->add<LoadSceneScript2>().QuitApplication();
    EXPECT_TRUE(app.host().quitAsked());
}

}  // namespace
}  // namespace mm
