// The title screen ("Launcher") and the topics screen ("TopicsScreen").
#include <algorithm>
#include <vector>

#include "platform/scene.h"
#include "scenes/kit/panels.h"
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
    {"Menu_Add", "Birds come", "topic_birds"},
    {"Menu_Minus", "Birds fly away", "topic_birds"},
    {"Menu_AddMinus", "Birds mixed", "topic_birds"},
    {"PlaceValue_Home", "Honey numbers", "topic_place_value"},
    {"Tortoise_Home", "Tortoise spots", "topic_tortoise"},
};

// The topic cards in up to three even rows between the heading and the corner
// buttons, shrunk together when many share the screen.
void topicCards(Object& ui, Menu& menu, const std::vector<const Topic*>& shown) {
    const Vec2 card{420, 380};
    const Vec2 area{1800, 620};  // below the heading, clear of the corner buttons
    const float areaTop = 280, gap = 40;
    const float smallestLabel = 40;  // reference pixels, however small the cards get
    int n = static_cast<int>(shown.size());
    if (n == 0) return;
    int rows = n <= 4 ? 1 : n <= 10 ? 2 : 3;
    int perRow = (n + rows - 1) / rows;
    float scale = std::min({1.0f, (area.x - gap * (perRow - 1)) / (perRow * card.x),
                            (area.y - gap * (rows - 1)) / (rows * card.y)});
    Vec2 step{card.x * scale + gap, card.y * scale + gap};
    float top = areaTop - (area.y - rows * step.y + gap) / 2;
    for (int i = 0; i < n; ++i) {
        int row = i / perRow, col = i % perRow;
        int inRow = std::min(perRow, n - row * perRow);
        Vec2 at{(col - (inRow - 1) / 2.0f) * step.x, top - card.y * scale / 2 - row * step.y};
        Object& c = kit::node(ui, shown[i]->scene, at, card);
        c.localScale = {scale, scale};
        c.add<Image>().sprite = "card";
        c.add<Button>().onClick.push_back(kit::bind<Menu, const std::string&>(menu, &Menu::LoadLvlMenu, shown[i]->scene));
        kit::image(c, "Picture", shown[i]->picture, {0, 40}, {260, 216});
        kit::text(c, "Label", shown[i]->label, {0, -130}, {card.x - 40, 90}, std::max(48.0f, smallestLabel / scale));
    }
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
    menu.closePanel = kit::confirmPanel(*ui, "closePanel", "Stop playing?", {"yes", "", kit::bind(menu, &Menu::yes)},
                                       {"no", "", kit::bind(menu, &Menu::no)});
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
    topicCards(*ui, menu, shown);
}

}  // namespace mm::scenes
