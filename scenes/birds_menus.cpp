// The birds game's menus "Menu_Add", "Menu_Minus" and "Menu_AddMinus": each
// starts its own mode and shows the best scores of all three.
#include <array>

#include "games/birds/how_to_play.h"
#include "games/birds/main_menu.h"
#include "platform/animation.h"
#include "platform/video.h"
#include "scenes/scenes.h"
#include "scenes/ui_kit.h"
#include "shell/navigation.h"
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
enum ModeIndex { kAdd, kMinus, kMixed };
const std::array<Mode, 3> kModes{{
    {"Birds come", "More birds come. How many now?", "AddHS", &MainMenu::AddHS, "PlayAddition",
     &MainMenu::PlayAddition},
    {"Birds fly away", "Some birds fly away. How many are left?", "SubHS", &MainMenu::SubHS, "PlaySubtraction",
     &MainMenu::PlaySubtraction},
    {"Birds mixed", "Birds come and go. Count them!", "BothHS", &MainMenu::BothHS, "PlayBoth",
     &MainMenu::PlayBoth},
}};

constexpr float kColumnX = -300;  // the menu's words and buttons sit left of the tree

// A bird drawn on the menu; it takes part in no game, so it has no colour tag.
void bird(Object& parent, const std::string& sprite, Vec2 at, bool flying) {
    Object& b = parent.addChild(sprite);
    b.localPosition = at;
    b.size = {0.8f, 0.8f};
    auto& sr = b.add<SpriteRenderer>();
    sr.sprite = sprite;
    sr.sortingOrder = 10;
    auto& anim = b.add<Animator>();
    anim.motion = Animator::Motion::Flap;
    anim.setBool("isFlying", flying);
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

// The best score of every mode, one plate each.
void scoreBoard(Object& ui, MainMenu& menu) {
    kit::text(ui, "BestScores", "Best scores", {kColumnX, -20}, {880, 80}, 52);
    for (std::size_t row = 0; row < kModes.size(); ++row) {
        const Mode& mode = kModes[row];
        Object& plate = kit::node(ui, std::string("Plate") + mode.highScoreName, {kColumnX + 30, -110 - 110.0f * row}, {880, 100});
        kit::image(plate, "Plate", "plate", {0, 0}, {880, 100});
        auto& label = kit::text(plate, "Label", mode.label, {-200, 0}, {400, 90}, 48);
        label.align = TextAlign::Left;
        auto& best = kit::text(plate, mode.highScoreName, "", {210, 0}, {380, 90}, 48);
        best.align = TextAlign::Right;
        menu.*mode.highScore = best;
    }
}

Object& sureScreen(Object& ui, MainMenu& menu) {
    Object& p = kit::panel(ui, "sureScreen", "Stop playing?", {900, 520});
    kit::button(p, {"Yes", {-200, -90}, {300, 180}, Style::Primary, "Yes", ""}, kit::bind(menu, &MainMenu::Yes));
    kit::button(p, {"No", {200, -90}, {300, 180}, Style::Secondary, "No", ""}, kit::bind(menu, &MainMenu::No));
    return p;
}

// The tutorial video panel: the panel itself holds the player, so it closes when the video ends.
Object& howToPlayScreen(Object& ui, HowToPlay& help) {
    const Vec2 panelSize{1100, 700};
    Object& p = kit::panel(ui, "HTPScreen", "How to play", panelSize);
    p.add<VideoPlayer>().playOnAwake = false;
    auto& player = p.add<StreamVideo>();
    kit::image(p, "Screen", "white", {0, -20}, {704, 396}, palette::text);
    kit::image(p, "Waiting", "icon_play", {0, -20}, {160, 160});
    Object& picture = kit::node(p, "image", {0, -20}, {704, 396});
    player.image = picture.add<RawImage>();
    Object& slider = kit::node(p, "videoSlider", {0, -280}, {760, 120});
    kit::image(slider, "Track", "bar_back", {0, 0}, {760, 44});
    auto& played = kit::image(slider, "Played", "bar_fill", {0, 0}, {760, 44});
    auto& knob = kit::image(slider, "Handle", "button_round_primary", {-380, 0}, {80, 80});
    slider.add<Image>().color = {0, 0, 0, 0};  // the whole strip takes the touch, not just the bar
    auto& track = slider.add<Slider>();
    track.fillImage = played;
    track.handle = knob.object();
    slider.add<SliderControl>().video = *p.get<VideoPlayer>();
    kit::button(p, {"close", {panelSize.x / 2 - 90, panelSize.y / 2 - 90}, {130, 130}, Style::Round, "", "icon_close"},
                kit::bind(help, &HowToPlay::close));
    return p;
}

void birdsMenu(Scene& scene, ModeIndex own) {
    const Mode& mode = kModes[own];
    kit::camera(scene);
    kit::backdrop(scene, "meadow_bg");
    kit::music(scene);
    treeWithBirds(scene, own);

    auto& menu = scene.create("MainMenu").add<MainMenu>();
    auto& help = scene.create("HowToPlay").add<HowToPlay>();
    auto& back = scene.create("LoadSceneScript").add<LoadSceneScript>();
    Object& vid = scene.create("vid");  // the menu's own video: it stays unplayed, its sound follows the switch
    vid.add<VideoPlayer>().playOnAwake = false;
    menu.vid = *vid.get<VideoPlayer>();

    Object& ui = kit::canvas(scene, "Canvas");
    kit::button(ui, {"LoadScene", {-820, 420}, {140, 140}, Style::Round, "", "icon_back"},
                kit::bind<BuildNumberNavigation, int>(back, &BuildNumberNavigation::LoadScene, 1));
    kit::button(ui, {"QuorelSite", {-820, -420}, {140, 140}, Style::Round, "", "icon_globe"},
                kit::bind(menu, &MainMenu::QuorelSite));
    kit::button(ui, {"HowTP", {480, 420}, {140, 140}, Style::Round, "", "icon_question"},
                kit::bind(help, &HowToPlay::HowTP));
    // Each sound button shows the sound as it is now: a crossed speaker while it is off.
    menu.volOn = kit::button(ui, {"volOn", {650, 420}, {140, 140}, Style::Round, "", "icon_sound_off"},
                             kit::bind(menu, &MainMenu::VolumeOn))
                     .object();
    menu.volOff = kit::button(ui, {"volOff", {650, 420}, {140, 140}, Style::Round, "", "icon_sound_on"},
                              kit::bind(menu, &MainMenu::VolumeOff))
                      .object();
    kit::button(ui, {"Exit", {820, 420}, {140, 140}, Style::Round, "", "icon_close"}, kit::bind(menu, &MainMenu::Exit));

    kit::text(ui, "Heading", mode.label, {kColumnX, 410}, {820, 150}, 100);
    kit::text(ui, "Subtitle", mode.subtitle, {kColumnX, 315}, {1100, 80}, 48);
    kit::button(ui, {mode.playName, {kColumnX, 140}, {520, 220}, Style::Primary, "Play", "icon_play", 110},
                kit::bind(menu, mode.play));
    scoreBoard(ui, menu);

    menu.sureScreen = sureScreen(ui, menu);
    help.HTPScreen = howToPlayScreen(ui, help);
}

}  // namespace

void menuAdd(Scene& scene) { birdsMenu(scene, kAdd); }
void menuMinus(Scene& scene) { birdsMenu(scene, kMinus); }
void menuAddMinus(Scene& scene) { birdsMenu(scene, kMixed); }

}  // namespace mm::scenes
