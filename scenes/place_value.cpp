// The place value game's scenes: the question "PlaceValue_Game", the home
// screen "PlaceValue_Home" and the self-running tutorial "PlaceValue_HowToPlay".
// The question and the tutorial share one layout: the bear on the left, the
// number on its plate above it, the pot in the middle under the three drop
// spots, and the places on the right (hundreds, tens, ones from the top).
#include <array>
#include <string>

#include "games/common/home_menu.h"
#include "games/common/plate.h"
#include "games/place_value/bear_walk.h"
#include "games/place_value/controller.h"
#include "games/place_value/drop_spots.h"
#include "games/place_value/home.h"
#include "games/place_value/honey_destroy.h"
#include "games/place_value/sounds.h"
#include "games/place_value/tutorial.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "scenes/kit/home_screen.h"
#include "scenes/kit/panels.h"
#include "scenes/kit/top_bar.h"
#include "scenes/scenes.h"
#include "scenes/ui_kit.h"

namespace mm::scenes {

namespace {

using kit::Style;

// One place: its piece's picture and sizes, where its drop shows, and its row on the right.
struct Place {
    const char* sprite;
    Vec2 drop;           // the drop's size in world units
    Vec2 spot;           // where the drop shows (world)
    float fall;          // the drop's gravity scale: it sinks into the pot and is gone before the pot narrows
    float rowY;          // the row's height on the canvas
    Vec2 piece;          // one stock picture's size (reference pixels)
    int columns;         // how the nine stock pictures stand: 3 x 3 or 9 in a row
    Vec2 pieceStep;      // from one stock picture to the next
    Vec2 icon;           // the piece on its button
    const char* count;   // the count text's name
    const char* stock;   // stock picture names: this prefix and 1 to 9
    const char* button;  // the operation the button is bound to
    const char* back;    // the operation of the minus beside it
};
enum PlaceIndex {
    kHundreds,
    kTens,
    kOnes
};
const std::array<Place, 3> kPlaces{{
    {"honey_hundred", {0.9f, 0.9f}, place_value::kHundredsSpot, 0.2f, 270, {50, 50}, 3, {58, 54}, {100, 100}, "Scoretxt3", "Hhoney", "hundreds", "hundredsBack"},
    {"honey_ten", {0.3f, 1.5f}, place_value::kTensSpot, 0.7f, 90, {22, 110}, 9, {23, 0}, {28, 140}, "Scoretxt2", "Thoney", "tens", "tensBack"},
    {"honey_one", {0.6f, 0.9f}, place_value::kOnesSpot, 0.2f, -90, {36, 54}, 3, {60, 50}, {64, 96}, "Scoretxt1", "Ohoney", "once", "onceBack"},
}};
// Each row reads: minus, count, stock, plus. The minus keeps left of the ones
// drop's spot and above the pot's rim.
constexpr float kMinusX = 215, kCountX = 370, kStockX = 620, kButtonX = 820;
constexpr Vec2 kPlaceButton{160, 160};
constexpr Vec2 kMinusButton{120, 120};

constexpr Vec2 kPotAt{0.9f, -3.2f};       // on the grass, its mouth under the three drop spots
constexpr Vec2 kPotSize{5.4f, 3.44f};     // its rim reaches past the hundreds and ones spots
constexpr Vec2 kTotalAt{97, -407};        // on the pot's label
constexpr Vec2 kBearFrom{-10.5f, -2.7f};  // off screen; it walks in to about x = -6.1 in 2 s
constexpr Vec2 kBearSize{3.0f, 3.6f};
constexpr Vec2 kPlateAt{-560, 195};  // the number's plate (the tutorial's message line), clear below the pause button

// The bear with its walk: while "bearmove" is true it steps and moves along.
Animator& bear(Scene& scene, const std::string& name, Vec2 at = kBearFrom) {
    static const auto walk = std::make_shared<AnimationClip>(
        AnimationClip{{"bear", "bear_walk_a", "bear", "bear_walk_b"}, 8});
    Object& o = kit::worldPicture(scene, name, "bear", at, kBearSize, 5);
    auto& animator = o.add<Animator>();
    auto& steps = o.add<Animation>();
    steps.clip = walk;
    steps.playAutomatically = false;
    o.add<BearWalk>();
    return animator;
}

// The three drop templates: each copy falls from its spot into the pot, which
// is drawn over it, and removes itself a second after it shows.
std::array<Ref<Object>, 3> honeyTemplates(Scene& scene) {
    const char* names[] = {"Honey2", "Honey1", "Honey"};  // in place order: hundreds, tens, ones
    std::array<Ref<Object>, 3> honey;
    for (int i = 0; i < 3; ++i) {
        Object& t = scene.createTemplate(names[i]);
        t.size = kPlaces[i].drop;
        auto& sr = t.add<SpriteRenderer>();
        sr.sprite = kPlaces[i].sprite;
        sr.sortingOrder = 0;
        t.add<Rigidbody2D>().gravityScale = kPlaces[i].fall;
        t.add<Collider2D>().isTrigger = true;  // a body falls only with a collider; this one pushes nothing
        t.add<HoneyDestroy>();
        honey[i] = t;
    }
    return honey;
}

// What the question and the tutorial share: the meadow, its music, the bear,
// the pots and the drop templates (wired into the controller, which names them
// alike in both scenes), and a canvas.
struct Stage {
    Animator* bear = nullptr;
    Object* ui = nullptr;
};
template <class Controller>
Stage stage(Scene& scene, Controller& controller, const std::string& bearName) {
    kit::camera(scene);
    kit::backdrop(scene, "meadow_plain_bg");
    kit::music(scene);
    kit::voice(scene);
    Stage s;
    s.bear = &bear(scene, bearName);
    controller.PotEmpty = kit::worldPicture(scene, "PotEmpty", "pot_empty", kPotAt, kPotSize, 10);
    controller.PotFull = kit::worldPicture(scene, "PotFull", "pot_full", kPotAt, kPotSize, 10);
    std::array<Ref<Object>, 3> honey = honeyTemplates(scene);
    controller.Honey2 = honey[kHundreds];
    controller.Honey1 = honey[kTens];
    controller.Honey = honey[kOnes];
    s.ui = &kit::canvas(scene, "Canvas");
    return s;
}

Text& countText(Object& parent, const Place& place) {
    return kit::text(parent, place.count, "", {kCountX, place.rowY}, {150, 110}, 64);
}

Text& totalText(Object& parent) { return kit::text(parent, "Total", "", kTotalAt, {220, 110}, 80); }

// The nine stock pictures of a place, handed out in the order a press hides them.
std::array<Ref<Object>, 9> stock(Object& parent, const Place& place) {
    std::array<Ref<Object>, 9> pictures;
    int rows = 9 / place.columns;
    for (int i = 0; i < 9; ++i) {
        int row = i / place.columns, col = i % place.columns;
        Vec2 at{kStockX + (col - (place.columns - 1) / 2.0f) * place.pieceStep.x,
                place.rowY + ((rows - 1) / 2.0f - row) * place.pieceStep.y};
        pictures[i] = kit::image(parent, place.stock + std::to_string(i + 1), place.sprite, at, place.piece).object();
    }
    return pictures;
}

Button& placeButton(Object& parent, const Place& place, std::function<void()> onClick) {
    auto& b = kit::button(parent, {place.button, {kButtonX, place.rowY}, kPlaceButton, Style::Secondary, "", ""},
                          std::move(onClick));
    kit::image(b.object(), "Icon", place.sprite, {0, 6}, place.icon);
    return b;
}

Button& submitButton(Object& parent, std::function<void()> onClick) {
    return kit::button(parent, {"Submit", {630, -330}, {440, 170}, Style::Primary, "Submit", "icon_check", 72},
                       std::move(onClick));
}

void minusButton(Object& parent, const Place& place, std::function<void()> onClick) {
    kit::button(parent, {place.back, {kMinusX, place.rowY}, kMinusButton, Style::Secondary, "", "icon_minus"},
                std::move(onClick));
}

// The number's plate: in the question a caption over the number, in the tutorial its message line.
Object& numberPlate(Object& parent) {
    Object& plate = kit::node(parent, "NumberPlate", kPlateAt, {640, 300});
    kit::image(plate, "Plate", "plate", {0, 0}, {640, 300});
    return plate;
}

// Its picture shows only while `words` on it say something.
Text& onPlate(Object& plate, Text& words) {
    auto& shown = plate.add<Plate>();
    shown.picture = *plate.getInChildren<Image>();
    shown.words = words;
    return words;
}

}  // namespace

void placeValueGame(Scene& scene) {
    auto& gc = scene.create("GameController").add<GameController>();
    Object& sounds = scene.create("SoundManager");
    sounds.add<AudioSource>();
    sounds.add<SoundManager>();
    Stage s = stage(scene, gc, "animator");
    gc.animator = *s.bear;

    Object& ui = kit::node(*s.ui, "ui", {0, 0}, {kReferenceWidth, kReferenceHeight});
    gc.ui = ui;
    kit::TopBarDef bar;
    bar.pause = "PauseGame";
    bar.points = "timepoint";
    bar.pointsText = "+3";
    bar.hearts = {"life1", "life2", "life3"};
    bar.score = "MainScore";
    kit::TopBar top = kit::topBar(ui, bar, kit::bind(gc, &GameController::PauseGame));
    gc.TimerBar = *top.timer;
    gc.timepoint = *top.points;
    gc.life1 = top.hearts[0];
    gc.life2 = top.hearts[1];
    gc.life3 = top.hearts[2];
    gc.MainScore = *top.score;

    Object& plate = numberPlate(ui);
    gc.NumText = kit::text(plate, "NumText", "Make this number", {0, 80}, {600, 80}, 52).object();
    gc.Number = onPlate(plate, kit::text(plate, "Number", "", {0, -30}, {600, 150}, 120));
    gc.Scoretxt3 = countText(ui, kPlaces[kHundreds]);
    gc.Scoretxt2 = countText(ui, kPlaces[kTens]);
    gc.Scoretxt1 = countText(ui, kPlaces[kOnes]);
    gc.Total = totalText(ui);

    Object& controls = kit::node(*s.ui, "ButtonCanvas", {0, 0}, {kReferenceWidth, kReferenceHeight});
    gc.ButtonCanvas = controls;
    gc.Hhoney = stock(controls, kPlaces[kHundreds]);
    gc.Thoney = stock(controls, kPlaces[kTens]);
    gc.Ohoney = stock(controls, kPlaces[kOnes]);
    placeButton(controls, kPlaces[kHundreds], kit::bind(gc, &GameController::hundreds));
    placeButton(controls, kPlaces[kTens], kit::bind(gc, &GameController::tens));
    placeButton(controls, kPlaces[kOnes], kit::bind(gc, &GameController::once));
    minusButton(controls, kPlaces[kHundreds], kit::bind(gc, &GameController::hundredsBack));
    minusButton(controls, kPlaces[kTens], kit::bind(gc, &GameController::tensBack));
    minusButton(controls, kPlaces[kOnes], kit::bind(gc, &GameController::onceBack));
    submitButton(controls, kit::bind(gc, &GameController::Submit));

    gc.PauseScreen = kit::pausePanel(*s.ui, kit::bind(gc, &GameController::Resume),
                                     kit::bind(gc, &GameController::HomeButton), "PauseScreen");
    kit::ResultPanel over = kit::resultPanel(
        *s.ui, {"gameoverscreen", "Game over", "", "HighScore", "GameOverScore"},
        {{"RestartLevel", "icon_restart", kit::bind(gc, &GameController::RestartLevel)},
         {"HomeButton", "icon_home", kit::bind(gc, &GameController::HomeButton), Style::Secondary},
         {"HowToPlayBut", "icon_question", kit::bind(gc, &GameController::HowToPlayBut), Style::Secondary}});
    gc.gameoverscreen = *over.panel;
    gc.GameOverScore = *over.score;
    gc.HighScore = *over.best;
}

void placeValueHome(Scene& scene) {
    auto& home = scene.create("HoneController").add<HoneController>();
    kit::HomeDef def;
    def.title = "Honey numbers";
    def.subtitle = "Hundreds, tens and ones";
    def.play = {"PlayBut", kit::bind(home, &HoneController::PlayBut)};
    def.howToPlay = {"HowToPlayBut", kit::bind(home, &HoneController::HowToPlayBut)};
    def.soundSwitch = false;
    def.quit = kit::bind(home, &HoneController::ExitBut);
    auto& menu = scene.create("HomeMenu").add<HomeMenu>();  // the quit question, also on the back key
    kit::homeScreen(scene, menu, def);
    bear(scene, "Bear", {5.6f, -2.2f});
    kit::worldPicture(scene, "Pot", "pot_full", {2.6f, -3.4f}, kPotSize * 0.75f, 0);
    const Vec2 pieces[] = {{-0.9f, -3.9f}, {0.0f, -3.85f}, {0.45f, -4.15f}};  // hundred, ten, one on the grass
    for (int i = 0; i < 3; ++i)
        kit::worldPicture(scene, kPlaces[i].sprite, kPlaces[i].sprite, pieces[i], kPlaces[i].drop * 0.9f, 1);
}

void placeValueHowToPlay(Scene& scene) {
    auto& pc = scene.create("PlayController").add<PlayController>();
    Stage s = stage(scene, pc, "animator1");
    pc.animator1 = *s.bear;

    Object& ui = *s.ui;
    Object& plate = numberPlate(ui);
    pc.txt = onPlate(plate, kit::text(plate, "txt", "", {0, 0}, {600, 200}, 110));
    pc.Scoretxt3 = countText(ui, kPlaces[kHundreds]);
    pc.Scoretxt2 = countText(ui, kPlaces[kTens]);
    pc.Scoretxt1 = countText(ui, kPlaces[kOnes]);
    pc.Total = totalText(ui);
    for (const Place& place : kPlaces) kit::image(ui, std::string(place.stock) + "Piece", place.sprite,
                                                  {kStockX, place.rowY}, place.icon);

    // The question's buttons, under the panels, for the hand to press: they only show the presses.
    Ref<Object> PlayController::*pressed[] = {&PlayController::hundreds, &PlayController::tens, &PlayController::once};
    for (int i = 0; i < 3; ++i) {
        Button& b = placeButton(ui, kPlaces[i], [] {});
        b.interactable = false;
        pc.*pressed[i] = b.object();
    }
    Button& submit = submitButton(ui, [] {});
    submit.interactable = false;
    pc.Submit = submit.object();

    // Each panel shows its piece, its value and what it is made of.
    struct Intro {
        const char* name;
        PlaceIndex place;
        Vec2 picture;
        const char* value;
        const char* words;
        Ref<Object> PlayController::*field;
    };
    const Intro intros[] = {
        {"Panel1", kOnes, {120, 180}, "1", "One drop", &PlayController::Panel1},
        {"Panel2", kTens, {60, 300}, "10", "Ten drops make a stick", &PlayController::Panel2},
        {"Panel3", kHundreds, {260, 260}, "100", "Ten sticks make a block", &PlayController::Panel3},
    };
    for (const Intro& intro : intros) {
        Object& panel = kit::node(ui, intro.name, {630, -40}, {540, 720});
        kit::image(panel, "Card", "card", {0, 0}, {540, 720});
        kit::image(panel, "Picture", kPlaces[intro.place].sprite, {0, 150}, intro.picture);
        kit::text(panel, "Value", intro.value, {0, -90}, {480, 130}, 110);
        kit::text(panel, "Words", intro.words, {0, -235}, {480, 160}, 48);  // room for two lines above the rim
        panel.setActive(false);
        pc.*intro.field = panel;
    }
    kit::button(ui, {"SkipBut", {380, 410}, {320, 150}, Style::Primary, "Skip", "icon_next", 64},  // clear of the buttons
                kit::bind(pc, &PlayController::SkipBut));

    pc.hand = kit::pointingHand(ui, {700, -640});  // from below the screen
}

}  // namespace mm::scenes
