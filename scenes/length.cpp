// The length game's scenes: the question "Length2_Game", the home screen
// "Length2_Home" and the self-running instructions "Length2_HowToPlay".
// An object stands on the meadow; dragged down, it lies along a strip of hand
// spans or of fingers whose left end it meets, so the hands or fingers under it
// are its length. The answers stand in a column on the right.
#include <algorithm>
#include <array>
#include <string>

#include "games/common/home_menu.h"
#include "games/length/controller.h"
#include "games/length/home.h"
#include "games/length/measured_object.h"
#include "games/length/sounds.h"
#include "games/length/tutorial.h"
#include "games/length/web.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "scenes/kit/home_screen.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/panels.h"
#include "scenes/kit/top_bar.h"
#include "scenes/scenes.h"
#include "scenes/ui_kit.h"

namespace mm::scenes {

namespace {

using kit::Style;

// One unit of a strip: a hand span or a finger, side by side from the strip's left end.
struct Unit {
    const char* strip;   // the strip's name
    const char* sprite;  // one unit's picture (a second, "_b", alternates with it)
    const char* tape;    // what the units lie on
    int count;           // units on the strip, one more than the longest object needs
    float width;         // world units
    float height;
};
constexpr Unit kHandSpan{"Hands", "length_hand", "length_tape_hands", 7, 1.5f, 1.55f};
constexpr Unit kFinger{"Fingers", "length_finger", "length_tape_fingers", 10, 0.55f, 1.2f};
constexpr float kStripStart = -7.84f;  // world x of both strips' left end
constexpr float kStripTop = -3.0f;     // the objects lie just above it
constexpr float kLieGap = 0.05f;
constexpr float kPixelsPerUnit = kReferenceHeight / 10;  // the canvas over the world camera's ten units

// A measured object: its length in its unit, how thick it is across, and
// whether it stands upright and must turn to lie along the strip.
struct Measured {
    const char* name;  // also its picture: length_NAME
    int value;
    float thickness;  // world units across its length
    bool rotate;
};
constexpr std::array<Measured, Length2_GameController::kHandObjects> kHandObjects{{
    {"pencil", 1, 0.32f, false},
    {"spoon", 1, 0.45f, false},
    {"shoe", 2, 0.76f, false},
    {"bottle", 2, 0.9f, true},
    {"fish", 2, 1.1f, false},
    {"umbrella", 3, 0.9f, true},
    {"bread", 3, 0.8f, false},
    {"guitar", 3, 1.3f, true},
    {"skateboard", 4, 0.9f, false},
    {"bat", 4, 0.55f, false},
    {"train", 5, 1.3f, false},
    {"broom", 6, 0.9f, false},
}};
constexpr std::array<Measured, Length2_GameController::kObjects - Length2_GameController::kHandObjects>
    kFingerObjects{{
        {"eraser", 2, 0.6f, false},
        {"key", 3, 0.7f, false},
        {"car", 4, 1.1f, false},
        {"leaf", 5, 1.3f, true},
        {"crayon", 6, 0.5f, false},
        {"lollipop", 8, 1.0f, true},
    }};
// Every object lies with its centre well inside the strip's band, so a touch
// on it there (a finger wobbles a little) never sends it back.
constexpr float kRestMargin = 0.08f;
constexpr float lyingY(const Measured& m) { return kStripTop + m.thickness / 2 + kLieGap; }
template <std::size_t N>
constexpr bool restInsideTheBand(const std::array<Measured, N>& objects) {
    for (const Measured& m : objects)
        if (lyingY(m) > Length2_ObjectMove::kStripLine - kRestMargin) return false;
    return true;
}
static_assert(restInsideTheBand(kHandObjects) && restInsideTheBand(kFingerObjects));

constexpr int kDemoObject = 2;         // the shoe, which lies on the strip at the instructions' end point
constexpr float kSmallestGrip = 1.2f;  // world units: the least a finger can take hold of

// A strip of units on a tape, hidden or shown by the question.
Object& strip(Scene& scene, const Unit& unit) {
    const float length = unit.width * static_cast<float>(unit.count);
    const float y = kStripTop - unit.height / 2;
    Object& s = kit::worldPicture(scene, unit.strip, unit.tape, {kStripStart + length / 2, y},
                                  {length + 0.3f, unit.height + 0.2f}, 4);
    for (int i = 0; i < unit.count; ++i) {
        Object& u = s.addChild(unit.strip + std::to_string(i));
        u.localPosition = {(static_cast<float>(i) + 0.5f) * unit.width - length / 2, 0};
        u.size = {unit.width, unit.height};
        auto& sr = u.add<SpriteRenderer>();
        sr.sprite = std::string(unit.sprite) + (i % 2 ? "_b" : "");
        sr.sortingOrder = 5;
    }
    return s;
}

// The drawn size of an object as it first stands: lying along its length, or upright.
Vec2 standingSize(const Measured& m, const Unit& unit) {
    float length = static_cast<float>(m.value) * unit.width;
    return m.rotate ? Vec2{m.thickness, length} : Vec2{length, m.thickness};
}

// An object's template: its picture, the collider it is held by, and where it
// lies on the strip (its left end on the strip's, just above it).
Object& measuredTemplate(Scene& scene, const Measured& m, const Unit& unit) {
    Object& t = scene.createTemplate(m.name);
    t.tag = "Player";
    t.size = standingSize(m, unit);
    auto& sr = t.add<SpriteRenderer>();
    sr.sprite = std::string("length_") + m.name;
    sr.sortingOrder = 10;
    t.add<Collider2D>().size = {std::max(t.size.x, kSmallestGrip), std::max(t.size.y, kSmallestGrip)};
    auto& move = t.add<Length2_ObjectMove>();
    move.value = m.value;
    move.rotateObj = m.rotate;
    move.originPos = Length2_GameController::kSpawnPoint;
    float length = static_cast<float>(m.value) * unit.width;
    move.endPos = {kStripStart + length / 2, lyingY(m)};
    return t;
}

// The meadow, its music and the canvas over it.
Object& stage(Scene& scene) {
    kit::camera(scene);
    kit::backdrop(scene, "meadow_plain_bg");
    kit::music(scene);
    kit::voice(scene);
    return kit::canvas(scene, "Canvas");
}

constexpr float kOptionsX = 660;
constexpr Vec2 kOptionButton{420, 160};

// The answer column: three buttons, each with its label, and the feedback line in their place.
struct Options {
    Object* panel = nullptr;
    std::array<Button*, 3> buttons{};
    std::array<Text*, 3> labels{};
    Text* result = nullptr;
};
Options options(Object& ui, const std::function<std::function<void()>(int)>& onAnswer) {
    Options o;
    o.result = &kit::text(ui, "Result", "", {kOptionsX, -20}, {kOptionButton.x + 40, 140}, 96);
    o.panel = &kit::node(ui, "OptionPanel", {kOptionsX, -20}, {kOptionButton.x, 3 * kOptionButton.y + 80});
    for (int i = 0; i < 3; ++i) {
        o.buttons[i] = &kit::button(*o.panel, {"Button" + std::to_string(i + 1), {0, 200.0f - 200.0f * i}, kOptionButton, Style::Secondary, "", ""},
                                    onAnswer(i + 1));
        o.labels[i] = &kit::text(o.buttons[i]->object(), "button" + std::to_string(i + 1) + "text", "", {0, 0},
                                 {kOptionButton.x - 30, kOptionButton.y}, 60, palette::label);
    }
    return o;
}

// Numbers on a strip's units, 1 from its left end, hidden until a wrong answer shows the right count.
std::vector<Ref<Object>> unitNumbers(Object& ui, const Unit& unit, const std::string& name) {
    std::vector<Ref<Object>> numbers;
    for (int i = 0; i < unit.count; ++i) {
        Vec2 at = Vec2{kStripStart + (static_cast<float>(i) + 0.5f) * unit.width, kStripTop - unit.height / 2} *
                  kPixelsPerUnit;
        Text& t = kit::text(ui, name + std::to_string(i), std::to_string(i + 1), at, {unit.width * kPixelsPerUnit, 90}, 72);
        t.object().setActive(false);
        numbers.emplace_back(t.object());
    }
    return numbers;
}

void panels(Object& ui, Length2_GameController& gc) {
    gc.PausePanel = kit::pausePanel(ui, kit::bind(gc, &Length2_GameController::Resume),
                                    kit::bind(gc, &Length2_GameController::Home), "PausePanel");
    kit::ResultPanel over = kit::resultPanel(
        ui, {"GameOverPanel", "Game over", "", "GO_Highscore", "GO_Score"},
        {{"RestartLevel", "icon_restart", kit::bind(gc, &Length2_GameController::RestartLevel)},
         {"Home", "icon_home", kit::bind(gc, &Length2_GameController::Home), Style::Secondary},
         {"HowToPlay", "icon_question", kit::bind(gc, &Length2_GameController::HowToPlay), Style::Secondary}});
    gc.GameOverPanel = *over.panel;
    gc.GO_Score = *over.score;
    gc.GO_Highscore = *over.best;
}

}  // namespace

void length2Game(Scene& scene) {
    auto& gc = scene.create("Length2_GameController").add<Length2_GameController>();
    Object& sounds = scene.create("Length2_SoundManager");
    sounds.add<AudioSource>();
    sounds.add<Length2_SoundManager>();
    Object& ui = stage(scene);
    gc.Hands = strip(scene, kHandSpan);
    gc.Fingers = strip(scene, kFinger);
    for (const Measured& m : kHandObjects) gc.obj.emplace_back(measuredTemplate(scene, m, kHandSpan));
    for (const Measured& m : kFingerObjects) gc.obj.emplace_back(measuredTemplate(scene, m, kFinger));

    kit::TopBarDef bar;
    bar.pause = "PauseGame";
    bar.timer = bar.points = "";
    bar.hearts = {"life0", "life1", "life2"};
    bar.score = "Score";
    kit::TopBar top = kit::topBar(ui, bar, kit::bind(gc, &Length2_GameController::PauseGame));
    gc.life = top.hearts;
    gc.Score = *top.score;
    kit::text(ui, "Question", "How long is it?", {-250, kit::layout::topRow(110)}, {760, 110}, 72);
    gc.handCount = unitNumbers(ui, kHandSpan, "handCount");
    gc.fingerCount = unitNumbers(ui, kFinger, "fingerCount");
    Options answers = options(ui, [&gc](int x) {
        return kit::bind<Length2_GameController, int>(gc, &Length2_GameController::checkButton, x);
    });
    gc.OptionPanel = *answers.panel;
    gc.button1text = *answers.labels[0];
    gc.button2text = *answers.labels[1];
    gc.button3text = *answers.labels[2];
    gc.Result = *answers.result;
    panels(ui, gc);
}

void length2Home(Scene& scene) {
    auto& home = scene.create("Length2_HomeController").add<Length2_HomeController>();
    auto& web = scene.create("Length2_Web").add<Length2_Web>();
    kit::HomeDef def;
    def.title = "How long?";
    def.subtitle = "Measure in hand spans and fingers";
    def.play = {"Play", kit::bind(home, &Length2_HomeController::Play)};
    def.website = {"OpenWeb", kit::bind(web, &Length2_Web::OpenWeb)};
    def.howToPlay = {"HowToPlay", kit::bind(home, &Length2_HomeController::HowToPlay)};
    def.soundSwitch = false;
    def.quit = kit::bind(home, &Length2_HomeController::Exit);
    auto& menu = scene.create("HomeMenu").add<HomeMenu>();  // the quit question, also on the back key
    kit::homeScreen(scene, menu, def);
    // Beside the words, a shoe measured on three big hands: two spans long.
    const float k = 1.3f, left = 1.9f, top = -2.3f;
    for (int i = 0; i < 3; ++i)
        kit::worldPicture(scene, "Hand" + std::to_string(i), std::string(kHandSpan.sprite) + (i % 2 ? "_b" : ""),
                          {left + (static_cast<float>(i) + 0.5f) * kHandSpan.width * k, top - kHandSpan.height * k / 2},
                          Vec2{kHandSpan.width, kHandSpan.height} * k, 5);
    const Measured& shoe = kHandObjects[kDemoObject];
    Vec2 size = standingSize(shoe, kHandSpan) * k;
    kit::worldPicture(scene, "Shoe", "length_shoe", {left + size.x / 2, top + size.y / 2 + kLieGap}, size, 6);
}

void length2HowToPlay(Scene& scene) {
    auto& pc = scene.create("Length2_PlayController").add<Length2_PlayController>();
    Object& ui = stage(scene);
    strip(scene, kHandSpan);
    const Measured& shoe = kHandObjects[kDemoObject];
    pc.obj = kit::worldPicture(scene, "obj", std::string("length_") + shoe.name, Length2_GameController::kSpawnPoint,
                               standingSize(shoe, kHandSpan), 10);
    kit::text(ui, "Instruction", "Drag the object down onto the hands.", {-120, 360}, {1150, 100}, 64);
    kit::text(ui, "Count", "Count the hands under it!", {-120, 260}, {1150, 100}, 64);
    kit::button(ui, {"SkipButton", {740, kit::layout::topRow(150)}, {320, 150}, Style::Primary, "Skip", "icon_next", 64},
                kit::bind(pc, &Length2_PlayController::SkipButton));
    // The answers, as the question shows them; the hand presses the right one, 2 hand spans.
    Options answers = options(ui, [](int) { return [] {}; });
    for (int i = 0; i < 3; ++i) {
        answers.buttons[i]->interactable = false;
        answers.labels[i]->text = std::to_string(i + 1) + " Handspan";
    }
    pc.OptionPanel = *answers.panel;
    pc.Result = *answers.result;
    pc.answer = answers.buttons[shoe.value - 1]->object();
    pc.hand = kit::pointingHand(ui, {760, -640});  // from below the screen
}

}  // namespace mm::scenes
