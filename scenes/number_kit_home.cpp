// The number kit's home screen "NumberKit_Home": a button for each level, the
// how-to-play video, the sound switch, the website and the quit question.
#include "games/common/home_menu.h"
#include "scenes/kit/home_screen.h"
#include "scenes/kit/layout.h"
#include "scenes/number_kit_parts.h"
#include "scenes/scenes.h"
#include "scenes/ui_kit.h"
#include "shell/slider_control.h"
#include "shell/stream_video.h"
#include "shell/website.h"

namespace mm::scenes {

namespace {

using namespace number_kit;
// Used both for the level buttons and, through def.columnX, for the kit's own part of the screen,
// so the two stay in one column.
constexpr float kColumnX = -260;

// A level's button with its picture beside it.
void levelButton(Object& ui, LoadSceneScript2& nav, const std::string& name, const std::string& label,
                 const char* level, const std::string& picture, float y) {
    // The scene name is turned into its build number here, while the screen is built; the press
    // then passes LoadScene a plain int.
    kit::button(ui, {name, {kColumnX, y}, {600, 200}, kit::Style::Primary, label, "", 88},
                kit::bind<BuildNumberNavigation, int>(nav, &BuildNumberNavigation::LoadScene, scene::buildNumber(level)));
    // With the column at -260 the button spans -560 to 40 and the picture, centred on 170, spans
    // 95 to 245, leaving 55 pixels between them.
    kit::image(ui, name + "Picture", picture, {kColumnX + 430, y}, {150, 200});
}

}  // namespace

void numberKitHome(Scene& scene) {
    auto& home = scene.create("HomeMenu").add<HomeMenu>();
    auto& help = scene.create("HowToPlayPanel").add<HowToPlayPanel>();
    auto& nav = scene.create("LoadSceneScript2").add<LoadSceneScript2>();
    auto& web = scene.create("WebsiteRedirectScript2").add<WebsiteRedirectScript2>();

    kit::HomeDef def;
    def.title = "Number kit";
    def.subtitle = "How many make the number?";
    def.columnX = kColumnX;
    def.website = {"RedirecttoWebsite", kit::bind<WebsiteButton>(web, &WebsiteButton::RedirecttoWebsite)};
    def.howToPlay = {"HowTP", kit::bind(help, &HowToPlayPanel::HowTP)};
    def.quit = kit::bind<BuildNumberNavigation>(nav, &BuildNumberNavigation::QuitApplication);
    // def must be complete by this call, bindings included; what is added below hangs on the ui it
    // returns.
    kit::Home built = kit::homeScreen(scene, home, def);
    Object& ui = *built.ui;

    // Rows 260 apart with buttons 200 high leave a gap of 60.
    levelButton(ui, nav, "Level1", "Level 1", mm::number_kit::scenes::Level1, "nk_character_3", 110);
    levelButton(ui, nav, "Level2", "Level 2", mm::number_kit::scenes::Level2, "nk_ship", -150);

    // The panel needs ui, so it is set after HowTP was bound to help; the binding runs on a press,
    // when the field is filled.
    help.HTPScreen =
        kit::howToPlayPanel<StreamVideo2, SliderControl2>(ui, "SingleDigit.mp4", kit::bind(help, &HowToPlayPanel::close));
    home.howToPlay = help;
}

}  // namespace mm::scenes
