// The title screen ("Launcher") and the topics screen ("TopicsScreen").
#include <vector>

#include "platform/scene.h"
#include "scenes/scenes.h"
#include "scenes/ui_kit.h"
#include "shell/menu.h"
#include "shell/navigation.h"

namespace mm::scenes {

namespace {

using kit::ButtonDef;
using kit::Style;

// One topic per game: the entry scene its button opens, its words and picture.
struct Topic {
    const char* scene;
    const char* label;
    const char* picture;
};
const Topic kTopics[] = {
    {"Addition", "Birds on the tree", "topic_birds"},
};

// The quit confirmation, bound to the launcher component's yes and no.
Object& quitPanel(Object& canvas, Menu& menu) {
    Object& p = kit::panel(canvas, "closePanel", "Do you want to stop playing?", {1000, 600});
    kit::button(p, {"yes", {-200, -120}, {300, 180}, Style::Primary, "Yes", ""}, kit::bind(menu, &Menu::yes));
    kit::button(p, {"no", {200, -120}, {300, 180}, Style::Secondary, "No", ""}, kit::bind(menu, &Menu::no));
    return p;
}

Menu& launcherBase(Scene& scene, Object*& ui) {
    kit::camera(scene);
    kit::backdrop(scene, "meadow_bg");
    kit::music(scene);
    ui = &kit::canvas(scene, "Canvas");
    auto& menu = scene.create("Menu").add<Menu>();
    kit::button(*ui, {"quorelSite", {-820, -420}, {140, 140}, Style::Round, "", "icon_globe"},
                kit::bind(menu, &Menu::quorelSite));
    return menu;
}

}  // namespace

void launcher(Scene& scene) {
    Object* ui = nullptr;
    Menu& menu = launcherBase(scene, ui);
    kit::text(*ui, "Heading", "Math Meadow", {0, 260}, {1400, 200}, 160);
    kit::text(*ui, "Subtitle", "Little games with numbers", {0, 120}, {1400, 90}, 60);
    kit::button(*ui, {"Play", {0, -120}, {520, 220}, Style::Primary, "Play", "icon_play", 110},
                kit::bind(menu, &Menu::Play));
    kit::button(*ui, {"Close", {820, 420}, {140, 140}, Style::Round, "", "icon_close"},
                kit::bind(menu, &Menu::Close));
    menu.closePanel = quitPanel(*ui, menu);
}

void topicsScreen(Scene& scene) {
    Object* ui = nullptr;
    Menu& menu = launcherBase(scene, ui);
    kit::text(*ui, "Heading", "Pick a game", {0, 380}, {1400, 140}, 110);
    auto& back = scene.create("LoadSceneScript").add<LoadSceneScript>();
    kit::button(*ui, {"LoadScene", {-820, 420}, {140, 140}, Style::Round, "", "icon_back"},
                kit::bind<BuildNumberNavigation, int>(back, &BuildNumberNavigation::LoadScene, 0));
    std::vector<const Topic*> shown;
    for (const Topic& t : kTopics)
        if (scene::exists(t.scene)) shown.push_back(&t);
    const float cardW = 420, cardH = 380, gap = 40;
    const int perRow = 4;
    int rows = (static_cast<int>(shown.size()) + perRow - 1) / perRow;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        int row = static_cast<int>(i) / perRow;
        int inRow = std::min<int>(perRow, static_cast<int>(shown.size()) - row * perRow);
        int col = static_cast<int>(i) % perRow;
        Vec2 at{(col - (inRow - 1) / 2.0f) * (cardW + gap), -60 - (row - (rows - 1) / 2.0f) * (cardH + gap)};
        Object& card = kit::node(*ui, shown[i]->scene, at, {cardW, cardH});
        card.add<Image>().sprite = "card";
        card.add<Button>().onClick.push_back(kit::bind<Menu, const std::string&>(menu, &Menu::LoadLvlMenu, shown[i]->scene));
        kit::image(card, "Picture", shown[i]->picture, {0, 40}, {260, 216});
        kit::text(card, "Label", shown[i]->label, {0, -130}, {cardW - 40, 90}, 48);
    }
}

}  // namespace mm::scenes
