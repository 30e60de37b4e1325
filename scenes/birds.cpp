// The birds game's question scenes "Addition" and "Subtraction".
#include <array>
#include <cmath>

#include "games/birds/addition_bird.h"
#include "games/birds/addition_controller.h"
#include "games/birds/subtraction_bird.h"
#include "games/birds/subtraction_controller.h"
#include "games/birds/wing_flap.h"
#include "games/common/voice.h"
#include "platform/audio.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/question_screen.h"
#include "scenes/scenes.h"
#include "scenes/ui_kit.h"

namespace mm::scenes {

namespace {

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

// A text on its plate, one object: hiding the text hides its plate with it.
Text& plateText(Object& ui, const std::string& name, Vec2 at) {
    auto& plate = kit::image(ui, name, "plate", at, {760, 130});
    auto& words = plate.object().add<Text>();
    words.fontSize = 64;
    words.color = palette::text;
    return words;
}

// Ten perch markers in a row across the crown, handed out from the left.
std::vector<Ref<Object>> perchRow(Object& parent, const std::string& band, float y, float left, float right) {
    std::vector<Ref<Object>> row;
    for (int i = 0; i < 10; ++i) {
        float x = left + (right - left) * static_cast<float>(i) / 9;
        float lift = 0.12f * std::fabs(x - kTreeAt.x);  // branches rise away from the trunk
        Object& marker = parent.addChild(band + std::to_string(i));
        marker.localPosition = {x, y + lift};
        marker.size = {kBirdSize, kBirdSize};  // the room the bird sitting there takes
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
    addWings(bird, kind.sprite);
    bird.add<BirdComponent>();
    return bird;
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
    lm.insAudio = kit::voice(scene, "insAudio", promptClip).object().get<AudioSource>();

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
    kit::questionBar(ui, lm);

    lm.aText = plateText(ui, "aText", {-500, 250});
    lm.bText = plateText(ui, "bText", {-500, 100});
    // Left of the crown, so no perch and no settled bird is ever behind it.
    // The question sits in the bubble's body, its upper seven tenths.
    Object& ask = kit::node(ui, "howManyB", {-462, -90}, {900, 170});
    kit::image(ask, "Bubble", "bubble", {0, 0}, {900, 170});
    kit::text(ask, "Question", prompt, {0, 17}, {860, 120}, 56);
    lm.howManyB = ask;

    Ref<Object> BirdsController::*butts[] = {&BirdsController::choice1butt, &BirdsController::choice2butt,
                                             &BirdsController::choice3butt};
    Ref<Text> BirdsController::*labels[] = {&BirdsController::choice1Text, &BirdsController::choice2Text,
                                            &BirdsController::choice3Text};
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i + 1);
        auto& b = kit::button(ui, {"choice" + n + "butt", {-782 + 300.0f * i, -330}, kit::layout::kAnswerButton, Style::Primary, "", ""},
                              kit::bind<BirdsController, int>(lm, &BirdsController::checkButton, i + 1));
        lm.*butts[i] = b.object();
        lm.*labels[i] = kit::text(b.object(), "choice" + n + "Text", "", {0, 6}, {240, 170}, 96, palette::label);
    }
    kit::QuestionPanelsDef panels{"correct", "wrong", "Not quite!", "gameOverBirds"};
    panels.home = kit::bind(lm, &BirdsController::MainMenu);
    panels.next = kit::bind(lm, &BirdsController::Next);
    panels.restart = kit::bind(lm, &BirdsController::Restart);
    lm.gameOverBirds = *kit::questionPanels(ui, lm, panels).note;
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
