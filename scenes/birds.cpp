// The birds game's question scenes "Addition" and "Subtraction".
#include <array>
#include <cmath>

#include "games/birds/fly_to_pos.h"
#include "games/birds/fly_to_pos_sub.h"
#include "games/birds/level_man_sub.h"
#include "games/birds/level_manager.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "scenes/scenes.h"
#include "scenes/ui_kit.h"

namespace mm::scenes {

namespace {

using kit::ButtonDef;
using kit::Style;

constexpr float kBirdSize = 0.66f;  // world units
constexpr Vec2 kTreeAt{3.9f, -0.5f};
constexpr Vec2 kTreeSize{8, 8.9f};

struct BirdKind {
    const char* field;
    const char* tag;
    const char* sprite;
};
const std::array<BirdKind, 5> kBirds{{{"blueBird", "Blue", "bird_blue"},
                                      {"brownBird", "Brown", "bird_brown"},
                                      {"greenBird", "Green", "bird_green"},
                                      {"yellowBird", "Yellow", "bird_yellow"},
                                      {"violetBird", "Violet", "bird_violet"}}};

// Ten perch markers in a row across the crown, handed out from the left.
std::vector<Ref<Object>> perchRow(Object& parent, const std::string& band, float y, float left, float right) {
    std::vector<Ref<Object>> row;
    for (int i = 0; i < 10; ++i) {
        float x = left + (right - left) * static_cast<float>(i) / 9;
        float lift = 0.12f * std::fabs(x - kTreeAt.x);  // branches rise away from the trunk
        Object& marker = parent.addChild(band + std::to_string(i));
        marker.localPosition = {x, y + lift};
        row.emplace_back(marker);
    }
    return row;
}

// Ten markers above the visible sky, where arriving birds start.
std::vector<Ref<Object>> outsideRow(Object& parent, const std::string& band, float y) {
    std::vector<Ref<Object>> row;
    for (int i = 0; i < 10; ++i) {
        Object& marker = parent.addChild(band + std::to_string(i));
        marker.localPosition = {-7.5f + 1.65f * static_cast<float>(i), y + 0.25f * static_cast<float>(i % 3)};
        row.emplace_back(marker);
    }
    return row;
}

template <class BirdComponent>
Object& birdTemplate(Scene& scene, const BirdKind& kind) {
    Object& bird = scene.createTemplate(kind.field);
    bird.tag = kind.tag;
    bird.size = {kBirdSize, kBirdSize};
    auto& sr = bird.add<SpriteRenderer>();
    sr.sprite = kind.sprite;
    sr.sortingOrder = 10;
    bird.add<Animator>().motion = Animator::Motion::Flap;
    bird.add<BirdComponent>();
    return bird;
}

void heart(Object& ui, BirdsController& lm, Ref<Object> BirdsController::*field, const char* name, float x) {
    auto& img = kit::image(ui, name, "heart", {x, 440}, {110, 100});
    img.object().add<Animator>().motion = Animator::Motion::Pulse;
    lm.*field = img.object();
}

// Pause, result and game-over panels, each bound to the controller.
void panels(Object& ui, BirdsController& lm) {
    Object& pause = kit::panel(ui, "pauseScreen", "Paused");
    kit::button(pause, {"Resume", {-180, -140}, {300, 180}, Style::Primary, "", "icon_play"},
                kit::bind(lm, &BirdsController::Resume));
    kit::button(pause, {"MainMenu", {180, -140}, {300, 180}, Style::Secondary, "", "icon_home"},
                kit::bind(lm, &BirdsController::MainMenu));
    lm.pauseScreen = pause;

    // A result panel ("correct" or "incorrect"): its sound, the high score and score texts, and the way home.
    auto result = [&](const std::string& kind, const std::string& title, const std::string& clip, Ref<Text>& best,
                      Ref<Text>& score) -> Object& {
        Object& p = kit::panel(ui, kind + "Screen", title);
        auto& sound = p.add<AudioSource>();
        sound.clip = clip;
        sound.playOnAwake = true;
        best = kit::text(p, kind + "HS", "", {0, 110}, {900, 90}, 60);
        score = kit::text(p, kind + "S", "", {0, 20}, {900, 90}, 60);
        kit::button(p, {"MainMenu", {-330, -190}, {260, 170}, Style::Secondary, "", "icon_home"},
                    kit::bind(lm, &BirdsController::MainMenu));
        return p;
    };

    Object& right = result("correct", "Well done!", "correct", lm.correctHS, lm.correctS);
    kit::button(right, {"Restart", {0, -190}, {260, 170}, Style::Secondary, "", "icon_restart"},
                kit::bind(lm, &BirdsController::Restart));
    kit::button(right, {"Next", {330, -190}, {260, 170}, Style::Primary, "", "icon_next"},
                kit::bind(lm, &BirdsController::Next));
    lm.correctScreen = right;

    Object& wrong = result("incorrect", "Not quite!", "wrong", lm.incorrectHS, lm.incorrectS);
    lm.again = kit::button(wrong, {"again", {330, -190}, {260, 170}, Style::Primary, "", "icon_retry"},
                           kit::bind(lm, &BirdsController::TryAgain))
                   .object();
    lm.restart = kit::button(wrong, {"restart", {330, -190}, {260, 170}, Style::Primary, "", "icon_restart"},
                             kit::bind(lm, &BirdsController::Restart))
                     .object();
    lm.restart->setActive(false);
    lm.incorrectScreen = wrong;
}

// What both question scenes show: the tree, the texts, the buttons, the timer,
// hearts, panels and sounds, wired into the controller.
void questionScene(Scene& scene, BirdsController& lm, const std::string& prompt, const std::string& promptClip) {
    kit::camera(scene);
    kit::backdrop(scene, "meadow_bg");
    Object& tree = scene.create("Tree");
    tree.localPosition = kTreeAt;
    tree.size = kTreeSize;
    tree.add<SpriteRenderer>().sprite = "tree";
    kit::music(scene);
    lm.IncoAudio = kit::audio(scene, "IncoAudio", "timeup").get<AudioSource>();
    lm.insAudio = kit::audio(scene, "insAudio", promptClip).get<AudioSource>();

    Object& perches = scene.create("Perches");
    lm.one_10OnTree = perchRow(perches, "one_10OnTree", 2.55f, 1.55f, 6.25f);
    lm.eleven_20OnTree = perchRow(perches, "eleven_20OnTree", 1.5f, 0.5f, 7.3f);
    lm.twentyone_30OnTree = perchRow(perches, "twentyone_30OnTree", 0.45f, 0.35f, 7.45f);
    lm.thirtyone_40OnTree = perchRow(perches, "thirtyone_40OnTree", -0.6f, 0.45f, 7.35f);
    lm.fortyone_50OnTree = perchRow(perches, "fortyone_50OnTree", -1.65f, 0.9f, 6.9f);
    lm.one_10Outside = outsideRow(perches, "one_10Outside", 5.8f);
    lm.eleven_20Outside = outsideRow(perches, "eleven_20Outside", 6.6f);
    lm.twentyone_30Outside = outsideRow(perches, "twentyone_30Outside", 7.4f);
    lm.thirtyone_40Outside = outsideRow(perches, "thirtyone_40Outside", 8.2f);
    lm.fortyone_50Outside = outsideRow(perches, "fortyone_50Outside", 9.0f);

    Object& ui = kit::canvas(scene, "Canvas");
    kit::button(ui, {"Pause", {-850, 440}, {140, 140}, Style::Round, "", "icon_pause"},
                kit::bind(lm, &BirdsController::Pause));
    kit::image(ui, "TimerBack", "bar_back", {-130, 445}, {900, 52});
    auto& bar = kit::image(ui, "TimerBar", "bar_fill", {-130, 445}, {900, 52});
    bar.fillMethod = FillMethod::Horizontal;
    lm.TimerBar = bar;
    lm.timePointText = kit::text(ui, "timePointText", "+ 3", {430, 440}, {200, 110}, 80);
    heart(ui, lm, &BirdsController::H1, "H1", 600);
    heart(ui, lm, &BirdsController::H2, "H2", 725);
    heart(ui, lm, &BirdsController::H3, "H3", 850);

    kit::image(ui, "aPlate", "plate", {-500, 250}, {760, 130});
    lm.aText = kit::text(ui, "aText", "", {-500, 250}, {720, 120}, 64);
    Object& bPlate = kit::node(ui, "bPlate", {-500, 100}, {760, 130});
    kit::image(bPlate, "Plate", "plate", {0, 0}, {760, 130});
    lm.bText = kit::text(bPlate, "bText", "", {0, 0}, {720, 120}, 64);
    Object& ask = kit::node(ui, "howManyB", {-430, -70}, {1000, 150});
    kit::image(ask, "Bubble", "bubble", {0, 0}, {1000, 150});
    kit::text(ask, "Question", prompt, {0, 8}, {960, 130}, 58);
    lm.howManyB = ask;

    Ref<Object> BirdsController::*butts[] = {&BirdsController::choice1butt, &BirdsController::choice2butt,
                                              &BirdsController::choice3butt};
    Ref<Text> BirdsController::*labels[] = {&BirdsController::choice1Text, &BirdsController::choice2Text,
                                             &BirdsController::choice3Text};
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i + 1);
        auto& b = kit::button(ui, {"choice" + n + "butt", {-790 + 300.0f * i, -330}, {260, 180}, Style::Primary, "", ""},
                              kit::bind<BirdsController, int>(lm, &BirdsController::checkButton, i + 1));
        lm.*butts[i] = b.object();
        lm.*labels[i] = kit::text(b.object(), "choice" + n + "Text", "", {0, 6}, {240, 170}, 96, palette::label);
    }
    panels(ui, lm);
}

// One question scene: the controller on an object named after its class, five
// bird templates carrying the scene's bird component, and the shared layout.
template <class Controller, class Bird>
void question(Scene& scene, const char* controllerName, const char* tag, const std::string& prompt,
              const std::string& promptClip) {
    Object& host = scene.create(controllerName);
    host.tag = tag;
    auto& lm = host.add<Controller>();
    Ref<Object> BirdsController::*templates[] = {&BirdsController::blueBird, &BirdsController::brownBird,
                                                 &BirdsController::greenBird, &BirdsController::yellowBird,
                                                 &BirdsController::violetBird};
    for (std::size_t i = 0; i < kBirds.size(); ++i) lm.*templates[i] = birdTemplate<Bird>(scene, kBirds[i]);
    questionScene(scene, lm, prompt, promptClip);
}

}  // namespace

void addition(Scene& scene) {
    question<LevelManager, FlyToPos>(scene, "LevelManager", "LevelManager", "How many birds are there now?",
                                     "question_how_many_now");
}

void subtraction(Scene& scene) {
    question<LevelManSub, FlyToPosSub>(scene, "LevelManSub", "LevelManaSub", "How many birds are left?",
                                       "question_how_many_left");
}

}  // namespace mm::scenes
