// The title screen ("Launcher") and the topics screen ("TopicsScreen").
#include <algorithm>
#include <vector>

#include "games/common/scene_names.h"
#include "games/common/settings.h"
#include "platform/scene.h"
#include "scenes/kit/child_buttons.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/panels.h"
#include "scenes/scenes.h"
#include "scenes/topics.h"
#include "scenes/ui_kit.h"
#include "shell/back_key.h"
#include "shell/child_picker.h"
#include "shell/menu.h"
#include "shell/navigation.h"

namespace mm::scenes {

namespace {

using kit::ButtonDef;
using kit::Style;

// The topic cards, three to a row and up to three rows, centred in the room
// below the heading and between the corner buttons.
void topicCards(Object& ui, Menu& menu, const std::vector<const Topic*>& shown) {
    const Vec2 card{460, 260};
    const Vec2 step{card.x + 30, card.y + 26};
    const float middle = -71;  // of the room from the heading (y 358) to 48 px above the bottom edge
    const int perRow = 3;
    int n = static_cast<int>(shown.size());
    int rows = (n + perRow - 1) / perRow;
    for (int i = 0; i < n; ++i) {
        int row = i / perRow, col = i % perRow;
        int inRow = std::min(perRow, n - row * perRow);
        Vec2 at{(col - (inRow - 1) / 2.0f) * step.x, middle + ((rows - 1) / 2.0f - row) * step.y};
        Object& c = kit::node(ui, shown[i]->scene, at, card);
        c.add<Image>().sprite = "card";
        c.add<Button>().onClick.push_back(kit::bind<Menu, const std::string&>(menu, &Menu::LoadLvlMenu, shown[i]->scene));
        kit::image(c, "Picture", shown[i]->picture, {0, 32}, {216, 180});
        kit::text(c, "Label", shown[i]->label, {0, -86}, {card.x - 40, 64}, 48);
    }
}

Menu& launcherBase(Scene& scene, Object*& ui) {
    kit::camera(scene);
    kit::backdrop(scene, "meadow_bg");
    kit::music(scene);
    ui = &kit::canvas(scene, "Canvas");
    auto& menu = scene.create("Menu").add<Menu>();
    kit::button(*ui, {"quorelSite", kit::layout::kBottomLeft, kit::layout::kRoundButton, Style::Round, "", "icon_globe"},
                kit::bind(menu, &Menu::quorelSite));
    return menu;
}

}  // namespace

void launcher(Scene& scene) {
    Object* ui = nullptr;
    Menu& menu = launcherBase(scene, ui);
    kit::text(*ui, "Heading", "Math Meadow", {0, 260}, {1400, 200}, 160);
    kit::text(*ui, "Subtitle", "Little games with numbers", {0, 120}, {1400, 90}, 60);
    auto& play = kit::button(*ui, {"Play", {0, -120}, {520, 220}, Style::Primary, "Play", "icon_play", 110},
                             kit::bind(menu, &Menu::Play));
    // With several children, each starts by their picture in Play's place.
    auto& picker = scene.create("ChildPicker").add<ChildPicker>();
    picker.menu = menu;
    picker.play = play.object();
    picker.pictures = kit::childButtons(*ui, -100, {200, 200}, 44,
                                        [&](int i) { return kit::bind<ChildPicker, int>(picker, &ChildPicker::Pick, i); });
    // The grown-ups' corner: a small gear in the far corner, out of a child's way to Play.
    kit::button(*ui, {"OpenCorner", kit::layout::kBottomRight, kit::layout::kSmallCornerButton, Style::Round, "", "icon_gear"},
                kit::bind(menu, &Menu::OpenCorner));
    auto& close = kit::button(*ui, {"Close", kit::layout::kTopRight, kit::layout::kRoundButton, Style::Round, "", "icon_close"},
                              kit::bind(menu, &Menu::Close));
    Object& panel = kit::quitQuestion(*ui, "closePanel", {"yes", "", kit::bind(menu, &Menu::yes)},
                                      {"no", "", kit::bind(menu, &Menu::no)});
    menu.closePanel = panel;
    // The back key asks before quitting, as the close button does, and takes the question back.
    scene.create("BackKeyButtons").add<BackKeyButtons>().buttons = {kit::childNamed(panel, "no"), close.object()};
}

void topicsScreen(Scene& scene) {
    Object* ui = nullptr;
    Menu& menu = launcherBase(scene, ui);
    kit::text(*ui, "Heading", "Pick a game", {0, 420}, {1300, 120}, 90);
    auto& back = scene.create("LoadSceneScript").add<LoadSceneScript>();
    auto& home = kit::button(*ui, {"LoadScene", kit::layout::kTopLeft, kit::layout::kRoundButton, Style::Round, "", "icon_back"},
                             kit::bind<BuildNumberNavigation, int>(back, &BuildNumberNavigation::LoadScene,
                                                                   scene::buildNumber(common::scenes::Launcher)));
    scene.create("BackKeyButtons").add<BackKeyButtons>().buttons = {home.object()};
    std::vector<const Topic*> shown, all;
    for (const Topic& t : kTopics) {
        if (!scene::exists(t.scene)) continue;
        all.push_back(&t);
        if (common::settings::cardShown(t.scene)) shown.push_back(&t);
    }
    // The corner keeps one card on; a store with none on shows them all.
    topicCards(*ui, menu, shown.empty() ? all : shown);
}

}  // namespace mm::scenes
