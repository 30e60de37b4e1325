// The skip-counting kit's two scenes: its home screen "HomeScreen", and the game
// "Game_SkipCounting": a hundred board of lily leaves, the frog's start stone,
// the snake's pond with the task, the timer, the life bar and the score, and the
// play, pause and game-over panels.
#include <string>
#include <utility>

#include "games/common/home_menu.h"
#include "games/common/plate.h"
#include "games/common/voice.h"
#include "games/skip_counting/controller.h"
#include "games/skip_counting/leaf.h"
#include "games/skip_counting/pause_key.h"
#include "games/skip_counting/scene_names.h"
#include "games/skip_counting/score.h"
#include "games/skip_counting/sounds.h"
#include "games/skip_counting/whirlpool.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "scenes/kit/home_screen.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/panels.h"
#include "scenes/kit/top_bar.h"
#include "scenes/scenes.h"
#include "scenes/ui_kit.h"
#include "shell/navigation.h"
#include "shell/slider_control.h"
#include "shell/stream_video.h"

namespace mm::scenes {

namespace {

using kit::Style;

constexpr float kPitch = 98;        // one leaf's square on the board, reference pixels
constexpr Vec2 kBoardAt{-270, 0};   // the board's centre; the pause button sits left of it
constexpr Vec2 kPondAt{640, -200};  // the snake circles here
constexpr float kSnakeRadius = 170;
constexpr Vec2 kStartAt{310, -410};  // the frog's start place, on its stone
// As large as a 98 px leaf holds with a gap to the next number: two digits at 72 px
// (the least for numbers) are 82 px wide, "100" at 56 px 92 px.
constexpr float kNumberSize = 72, kHundredSize = 56;

// A button that clicks, then does what it is for.
std::function<void()> withClick(SoundManagerfrog& sound, std::function<void()> action) {
    auto click = kit::bind(sound, &SoundManagerfrog::PlayButtonSound);
    return [click, action = std::move(action)] {
        click();
        action();
    };
}

// Shows or hides a panel from a button.
std::function<void()> showing(Object& panel, bool on) {
    Ref<Object> ref(panel);
    return [ref, on] {
        if (ref) ref->setActive(on);
    };
}

// The hundred board: leaves 1 to 100 in rows of ten from the top; each leaf is
// named after its number, and its touches stay off until the first frog comes.
void board(Object& ui, ControllerScript1& cs) {
    Object& b = kit::node(ui, "Board", kBoardAt, {10 * kPitch, 10 * kPitch});
    for (int n = 1; n <= 100; ++n) {
        int row = (n - 1) / 10, col = (n - 1) % 10;
        Vec2 at{(col - 4.5f) * kPitch, (4.5f - row) * kPitch};
        Object& leaf = kit::node(b, std::to_string(n), at, {kPitch, kPitch});
        auto& img = leaf.add<Image>();
        img.sprite = "lily_leaf";
        img.raycastTarget = false;
        leaf.add<TouchScript>();
        kit::text(leaf, "Number", std::to_string(n), {0, -2}, {kPitch, kPitch}, n < 100 ? kNumberSize : kHundredSize);
        cs.pathArr.emplace_back(leaf);
    }
}

// A picture kept to be copied onto the board; touches pass through it to the leaves.
Object& picture(Scene& scene, const std::string& name, const std::string& sprite, Vec2 size) {
    Object& o = scene.createTemplate(name);
    o.size = size;
    auto& look = o.add<Image>();
    look.sprite = sprite;
    look.raycastTarget = false;
    return o;
}

// The frog, the splash and the whirlpool, kept to be copied onto the board.
void templates(Scene& scene, ControllerScript1& cs) {
    Object& frog = picture(scene, "frogTemplate", "frog", {112, 112});
    frog.localPosition = kStartAt;
    auto& leap = frog.add<Animation>();  // legs out for the second of a jump, then sitting
    leap.clip = std::make_shared<AnimationClip>(AnimationClip{{"frog_jump", "frog"}, 1, false});
    leap.playAutomatically = false;
    cs.frogTemplate = frog;

    Object& splash = picture(scene, "splashParticle", "splash", {170, 170});
    splash.add<Animator>().motion = Animator::Motion::Pulse;
    cs.splashParticle = splash;

    Object& vortex = picture(scene, "vortexParticle", "whirlpool", {150, 150});
    vortex.add<RotationScript>().speed = 240;
    cs.vortexParticle = vortex;
}

// The snake's pond on the right with the snake on its circle, head up, going round.
// The snake has a canvas of its own over the board, so it passes over the frogs
// and effects spawned there.
void pond(Scene& scene, Object& ui, ControllerScript1& cs) {
    kit::image(ui, "Pond", "pond", kPondAt, {560, 420});
    cs.centerObj = kit::node(ui, "centerObj", kPondAt, {10, 10});
    kit::image(ui, "StartStone", "start_stone", kStartAt + Vec2{0, -40}, {170, 90});
    Object& above = kit::canvas(scene, "SnakeCanvas", 5);
    auto& snake = kit::image(above, "snake", "snake", kPondAt + Vec2{kSnakeRadius, 0}, {150, 190});
    auto& speech = snake.object().add<Animation>();
    speech.clip = std::make_shared<AnimationClip>(AnimationClip{{"snake", "snake_talk"}, 4});
    speech.playAutomatically = false;
    cs.snake = snake.object();
    cs.snakedialogues = speech;
}

// A picture seen only while what it backs is: a text that says something, or an element shown.
void backing(Image& picture, Text* words, Object* held) {
    auto& plate = picture.object().add<Plate>();
    plate.picture = picture;
    if (words) plate.words = *words;
    if (held) plate.held = *held;
}

// The timer along the top, the life bar and the score below it, the task in its bubble.
// The timer's track and the task's plate go when the game over hides what they hold.
void bars(Object& ui, ControllerScript1& cs, ScoreManagerfrogGame& score) {
    auto& track = kit::image(ui, "TimerBack", "bar_back", {576, 445}, {640, 52});
    auto& timer = kit::image(ui, "fillImage", "bar_fill", {576, 445}, {640, 52});
    timer.fillMethod = FillMethod::Horizontal;
    cs.fillImage = timer;
    backing(track, nullptr, &timer.object());

    kit::image(ui, "Heart", "heart", {300, 350}, {90, 82});
    kit::image(ui, "LifeBack", "bar_back", {490, 350}, {280, 52});
    auto& life = kit::image(ui, "lifeBarImage", "life_fill", {490, 350}, {280, 52});
    life.fillMethod = FillMethod::Horizontal;
    score.lifeBarImage = life;
    kit::image(ui, "ScorePlate", "plate", {770, 350}, {260, 110});  // ten digits at 36 px at least
    score.Scoretext = kit::text(ui, "Scoretext", "0", {770, 350}, {240, 100}, 72);
    score.Scoretext->wrap = false;  // a long score is set smaller, on its plate

    auto& plate = kit::image(ui, "TaskPlate", "plate", {576, 190}, {680, 200});
    cs.snakeText = kit::text(ui, "snakeText", "Hop on the numbers!", {576, 190}, {630, 180}, 56);
    backing(plate, cs.snakeText.get(), nullptr);
}

// A panel's own button, for a binding that needs the panel built first.
Button& buttonIn(Object& panel, const std::string& name) {
    for (auto& child : panel.children())
        if (child->name == name) return *child->get<Button>();
    return *panel.get<Button>();  // every caller names a button the kit puts there
}

// The play panel first; pause, game over and the quit question over everything.
void panels(Object& ui, ControllerScript1& cs, LoadSceneScript1& nav, SoundManagerfrog& sound) {
    auto go = [&](int code) {
        return withClick(sound, kit::bind<LoadSceneScript1, int>(nav, &LoadSceneScript1::LoadScene, code));
    };
    auto timeScale = [&](float scale) {
        return kit::bind<ControllerScript1, float>(cs, &ControllerScript1::ChangeTimeScale, scale);
    };

    Object& start = kit::panel(ui, "PlayPanel", "Skip counting", kit::layout::kConfirmPanel);
    kit::text(start, "Subtitle", "Hop where the snake says!", {0, 60}, {880, 140}, 52);
    kit::button(start, {"OnClickplay", {0, -150}, kit::layout::kPlayButton, Style::Primary, "Play", "icon_play", 110},
                withClick(sound, showing(start, false)))
        .onClick.push_back(kit::bind(cs, &ControllerScript1::OnClickplay));
    start.setActive(true);

    auto click = kit::bind(sound, &SoundManagerfrog::PlayButtonSound);
    Button& pauseButton = *kit::topBar(ui, {.timer = "", .points = "", .hearts = {}, .sayAgain = ""}, click).pause;
    // The board fills the top row, so the speaker sits under the pause button.
    kit::button(ui, {"SayAgain", {-842, 262}, kit::layout::kRoundButton, Style::Round, "", "icon_sound_on"},
                withClick(sound, [] { common::sayAgain(); }));
    Object& pause = kit::pausePanel(ui, withClick(sound, timeScale(1)), go(0), "PausePanel");
    buttonIn(pause, "Resume").onClick.push_back(showing(pause, false));
    pauseButton.onClick.push_back(showing(pause, true));
    pauseButton.onClick.push_back(timeScale(0));

    // The game over's veil is there at once, under the panel that grows from the middle.
    auto& veil = kit::image(ui, "GameOverVeil", "", {0, 0}, {kReferenceWidth, kReferenceHeight}, palette::veil);
    kit::ResultPanel over = kit::resultPanel(ui, {"GameOverPanel", "Game over", "game_over", "", ""},
                                             {{"Restart", "icon_restart", go(1)},
                                              {"Home", "icon_home", go(0), Style::Secondary},
                                              {"Quit", "icon_close", click, Style::Secondary}});
    over.panel->get<Image>()->enabled = false;  // its own veil would grow with it
    kit::text(*over.panel, "Subtitle", "The snake is full. Play again?", {0, 60}, {880, 120}, 52);
    cs.GameOverPanel = *over.panel;
    backing(veil, nullptr, over.panel);

    Object& sure = kit::quitQuestion(ui, "QuitPanel", {"Yes", "", kit::bind(nav, &LoadSceneScript1::QuitApplication)},
                                     {"No", "", click});
    buttonIn(sure, "No").onClick.push_back(showing(sure, false));
    over.buttons[2]->onClick.push_back(showing(sure, true));

    auto& key = ui.add<PauseKey>();
    key.pauseScreen = pause;
    key.playPanel = start;
    key.GameOverPanel = *over.panel;
    key.pause = pauseButton;
    key.resume = buttonIn(pause, "Resume");
}

// The home screen's picture on the meadow: a pond with leaves 2, 4, 6 and 8, the
// frog hopping from 2 to 4 and the snake watching.
void hoppingFrog(Object& ui) {
    Object& pond = kit::node(ui, "PondPicture", {480, -320}, {820, 300});
    kit::image(pond, "Pond", "pond", {0, -20}, {840, 300});
    const Vec2 leaves[] = {{-270, -40}, {-90, 10}, {90, -40}, {270, 10}};
    for (int k = 0; k < 4; ++k) {
        auto& leaf = kit::image(pond, "Leaf" + std::to_string(2 * k + 2), "lily_leaf", leaves[k], {140, 140});
        kit::text(leaf.object(), "Number", std::to_string(2 * k + 2), {0, -3}, {140, 140}, 64);
    }
    kit::image(pond, "Frog", "frog", {-190, 150}, {150, 150}).object().localRotation = -60;
    kit::image(pond, "Snake", "snake", {370, 150}, {120, 150}).object().localRotation = 15;
}

// The kit's navigation: code 0 is the home, code 1 the board.
LoadSceneScript1& navigation(Scene& scene) {
    auto& nav = scene.create("LoadSceneScript1").add<LoadSceneScript1>();
    nav.scenes = {skip_counting::scenes::Home, skip_counting::scenes::Game};
    return nav;
}

}  // namespace

void skipCountingHome(Scene& scene) {
    auto& menu = scene.create("HomeMenu").add<HomeMenu>();
    auto& help = scene.create("HowToPlayPanel").add<HowToPlayPanel>();
    auto& nav = navigation(scene);

    kit::HomeDef def;
    def.title = "Skip counting";
    def.subtitle = "Help the frog hop in jumps!";
    def.play = {"Play", kit::bind<LoadSceneScript1, int>(nav, &LoadSceneScript1::LoadScene, 1)};
    def.website = {"QuorelSite", kit::bind(nav, &LoadSceneScript1::QuorelSite)};
    def.howToPlay = {"HowTP", kit::bind(help, &HowToPlayPanel::HowTP)};
    def.quit = kit::bind(nav, &LoadSceneScript1::QuitApplication);
    kit::Home home = kit::homeScreen(scene, menu, def);
    hoppingFrog(*home.ui);
    help.HTPScreen =
        kit::howToPlayPanel<StreamVideo1, SliderControl1>(*home.ui, "hundredboard.mp4", kit::bind(help, &HowToPlayPanel::close));
    menu.howToPlay = help;
}

void gameSkipCounting(Scene& scene) {
    kit::camera(scene);
    kit::backdrop(scene, "pond_bg");
    kit::music(scene);

    auto& cs = scene.create("ControllerScript1").add<ControllerScript1>();
    auto& score = scene.create("ScoreManagerfrogGame").add<ScoreManagerfrogGame>();
    auto& nav = navigation(scene);
    Object& sounds = kit::audio(scene, "SoundManagerfrog", "");
    auto& sound = sounds.add<SoundManagerfrog>();
    sound.frogCroakSound = "croak";
    sound.splashSound = "splash";
    sound.snakeHiss = "hiss";
    sound.buttonSound = "click";
    sound.wellDonevoice = "well_done";
    sound.timeUpSound = "timeup";
    sound.voiceSource = kit::voice(scene, "voiceSource", "well_done").object().get<AudioSource>();

    Object& ui = kit::canvas(scene, "parentCanvas");
    cs.parentCanvas = ui;
    board(ui, cs);
    pond(scene, ui, cs);
    bars(ui, cs, score);
    templates(scene, cs);

    Object& top = kit::canvas(scene, "PanelCanvas", 10);  // above the frogs and effects spawned on the board
    panels(top, cs, nav, sound);
}

}  // namespace mm::scenes
