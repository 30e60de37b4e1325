// The birds game's menus "Menu_Add", "Menu_Minus" and "Menu_AddMinus": each
// starts its own mode and shows the best scores of all three.
#include <array>

#include "games/birds/home.h"
#include "games/birds/how_to_play.h"
#include "games/birds/wing_flap.h"
#include "scenes/kit/home_screen.h"
#include "scenes/scenes.h"
#include "scenes/ui_kit.h"
#include "shell/slider_control.h"
#include "shell/stream_video.h"

namespace mm::scenes {

namespace {

using kit::Style;

// A mode: its words, the high-score text the menu wires, and the operation that starts it.
struct Mode {
    const char* label;
    const char* subtitle;
    const char* highScoreName;
    Ref<Text> MainMenu::*highScore;
    const char* playName;
    void (MainMenu::*play)();
};
enum ModeIndex {
    kAdd,
    kMinus,
    kMixed
};
const std::array<Mode, 3> kModes{{
    {"Birds come", "More birds come. How many now?", "AddHS", &MainMenu::AddHS, "PlayAddition",
     &MainMenu::PlayAddition},
    {"Birds fly away", "Some birds fly away. How many are left?", "SubHS", &MainMenu::SubHS, "PlaySubtraction",
     &MainMenu::PlaySubtraction},
    {"Birds mixed", "Birds come and go. Count them!", "BothHS", &MainMenu::BothHS, "PlayBoth",
     &MainMenu::PlayBoth},
}};

// A bird drawn on the menu; it takes part in no game, so it has no colour tag.
void bird(Object& parent, const std::string& sprite, Vec2 at, bool flying) {
    Object& b = parent.addChild(sprite);
    b.localPosition = at;
    b.size = {0.8f, 0.8f};
    auto& sr = b.add<SpriteRenderer>();
    sr.sprite = sprite;
    sr.sortingOrder = 10;
    addWings(b, sprite, flying);
}

// The tree on the right with a few birds: the menu's birds arrive, leave, or both.
void treeWithBirds(Scene& scene, ModeIndex mode) {
    Object& tree = scene.create("Tree");
    tree.localPosition = {5.3f, -1.2f};
    tree.size = {6, 6.7f};
    tree.add<SpriteRenderer>().sprite = "tree";
    Object& birds = scene.create("Birds");
    const char* perched[] = {"bird_yellow", "bird_blue", "bird_violet", "bird_green", "bird_brown", "bird_yellow"};
    const Vec2 perches[] = {{3.6f, -0.4f}, {4.6f, -0.7f}, {5.9f, -0.6f}, {6.9f, -0.3f}, {4.3f, 0.6f}, {6.4f, 0.7f}};
    for (std::size_t i = 0; i < std::size(perches); ++i) bird(birds, perched[i], perches[i], false);
    if (mode != kMinus) {  // on their way in from the left
        bird(birds, "bird_blue", {2.2f, 1.4f}, true);
        bird(birds, "bird_green", {3.0f, 2.3f}, true);
    }
    if (mode != kAdd) {  // leaving over the crown to the right
        bird(birds, "bird_brown", {7.4f, 2.0f}, true);
        bird(birds, "bird_violet", {8.1f, 2.6f}, true);
    }
}

void birdsMenu(Scene& scene, ModeIndex own) {
    const Mode& mode = kModes[own];
    auto& menu = scene.create("MainMenu").add<MainMenu>();
    auto& help = scene.create("HowToPlay").add<HowToPlay>();
    menu.vid = kit::menuVideo(scene);  // the menu's own video: it stays unplayed, its sound follows the switch

    kit::HomeDef def;
    def.title = mode.label;
    def.subtitle = mode.subtitle;
    def.play = {mode.playName, kit::bind(menu, mode.play)};
    for (const Mode& m : kModes) def.scores.push_back({m.label, m.highScoreName});
    def.website = {"QuorelSite", kit::bind(menu, &MainMenu::QuorelSite)};
    def.howToPlay = {"HowTP", kit::bind<HowToPlayPanel>(help, &HowToPlayPanel::HowTP)};
    def.quit = kit::bind(menu, &MainMenu::Yes);
    kit::Home home = kit::homeScreen(scene, menu, def);
    treeWithBirds(scene, own);
    for (std::size_t i = 0; i < kModes.size(); ++i) menu.*kModes[i].highScore = *home.scores[i];
    help.HTPScreen = kit::howToPlayPanel<StreamVideo, SliderControl>(*home.ui, "oppositekit.mp4",
                                                                     kit::bind<HowToPlayPanel>(help, &HowToPlayPanel::close));
    help.HTPScreen->get<StreamVideo>()->extraLine = "Check for video player bool status";
}

}  // namespace

void menuAdd(Scene& scene) { birdsMenu(scene, kAdd); }
void menuMinus(Scene& scene) { birdsMenu(scene, kMinus); }
void menuAddMinus(Scene& scene) { birdsMenu(scene, kMixed); }

}  // namespace mm::scenes
