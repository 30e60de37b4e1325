// The tortoise game's scenes: the home screen "Tortoise_Home" and the game
// "Tortoise_Game", where tortoises with spots on their shells crawl across the
// meadow and the child touches the box with the count.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "games/common/home_menu.h"
#include "games/common/panels.h"
#include "games/tortoise/burst.h"
#include "games/tortoise/character.h"
#include "games/tortoise/controller.h"
#include "games/tortoise/scene_names.h"
#include "games/tortoise/score.h"
#include "games/tortoise/sounds.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "scenes/kit/home_screen.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/panels.h"
#include "scenes/kit/top_bar.h"
#include "scenes/scenes.h"
#include "scenes/ui_kit.h"
#include "shell/navigation.h"
#include "shell/website.h"

namespace mm::scenes {

namespace {

using kit::Style;

// The answers: a tortoise named n carries n spots. Five groups of five, from
// dice patterns (1 to 5) to rows of five (up to 25).
constexpr int kTortoises = 25;
constexpr int kNearby = 3;  // the wrong names lie this close to the answer, among the tortoises' counts

constexpr Vec2 kTortoiseStart{11, 0.3f};  // off screen to the right, inside the zoomed view
constexpr Vec2 kTortoiseSize{2.8f, 2.1f};
constexpr float kTortoiseSpeed = 1;
constexpr float kBoxY = -390;  // 48 px and more clear of the bottom edge
constexpr float kBoxX[] = {-570, -190, 190, 570};

// Wrong names near the answer: every count of a tortoise up to three below and above it.
std::vector<int> nearNumbers(int n) {
    std::vector<int> near;
    for (int k = std::max(1, n - kNearby); k <= std::min(kTortoises, n + kNearby); ++k)
        if (k != n) near.push_back(k);
    return near;
}

// Objects named after every answer; the tortoises' wrong-option lists point at them.
std::vector<Object*> answerNames(Scene& scene) {
    Object& names = scene.createTemplate("AnswerNames");
    std::vector<Object*> byNumber(kTortoises + 1, nullptr);
    for (int n = 1; n <= kTortoises; ++n) byNumber[n] = &names.addChild(std::to_string(n));
    return byNumber;
}

// Four steps of the legs, shared by every tortoise.
std::shared_ptr<AnimationClip> walkCycle() {
    static const auto clip = std::make_shared<AnimationClip>(
        AnimationClip{{"tortoise_walk0", "tortoise_walk1", "tortoise_walk2", "tortoise_walk3"}, 6});
    return clip;
}

Object& tortoiseTemplate(Scene& scene, int n, const std::vector<Object*>& names) {
    Object& t = scene.createTemplate(std::to_string(n));
    t.localPosition = kTortoiseStart;
    t.size = kTortoiseSize;
    auto& body = t.add<SpriteRenderer>();
    body.sprite = "tortoise_walk0";
    body.sortingOrder = 10;
    Object& shell = t.addChild("Shell");
    shell.size = kTortoiseSize;
    auto& spots = shell.add<SpriteRenderer>();
    spots.sprite = "tortoise_spots_" + std::to_string(n);
    spots.sortingOrder = 11;
    t.add<Collider2D>().isTrigger = true;
    t.add<Rigidbody2D>().bodyType = BodyType::Kinematic;  // moved by its CharacterScript, it sets off the triggers
    t.add<Animation>().clip = walkCycle();
    auto& walker = t.add<CharacterScript>();
    walker.speed = kTortoiseSpeed;
    for (int k : nearNumbers(n)) walker.wrongOptions.emplace_back(names[k]);
    return t;
}

// A trigger the tortoises meet: the water they wade through or an end of their way.
Object& trigger(Scene& scene, const std::string& name, Vec2 at, Vec2 size) {
    Object& o = scene.create(name);
    o.localPosition = at;
    o.size = size;
    o.add<Collider2D>().isTrigger = true;
    return o;
}

void world(Scene& scene, ControllerScript& cs) {
    kit::camera(scene);
    Object& meadow = kit::backdrop(scene, "tortoise_meadow");
    meadow.localPosition = {3.1f, 0};  // reaches the zoomed view on the right
    meadow.size = {24, 10};
    Object& water = trigger(scene, "water", {-1.2f, 0.3f}, {3.4f, 2.6f});
    water.tag = "water";
    auto& pond = water.add<SpriteRenderer>();
    pond.sprite = "tortoise_pond";
    pond.sortingOrder = -50;
    trigger(scene, "Border", {0, -6.8f}, {60, 2});             // below the boxes: a named tortoise leaves here
    trigger(scene, "BorderNotAnswered", {-11, 0.3f}, {1, 5});  // the far end of the way
    cs.parentTortoise = scene.create("parentTortoise");
    auto names = answerNames(scene);
    for (int n = 1; n <= kTortoises; ++n) cs.tortoiseArr.emplace_back(tortoiseTemplate(scene, n, names));
}

// An effect template: pictures around its centre that fly apart (Burst).
Object& effect(Scene& scene, const std::string& name, const std::string& sprite, Vec2 at, int pieces, float radius,
               float pieceSize) {
    Object& e = scene.createTemplate(name);
    e.localPosition = at;
    auto& burst = e.add<Burst>();
    burst.spread = 3;
    for (int i = 0; i < pieces; ++i) {
        float a = 6.2832f * static_cast<float>(i) / static_cast<float>(pieces);
        kit::image(e, "piece" + std::to_string(i), sprite, {radius * std::cos(a), radius * std::sin(a)},
                   {pieceSize, pieceSize});
    }
    return e;
}

SoundManagerScript& sounds(Scene& scene) {
    kit::music(scene);
    kit::voice(scene);
    Object& o = scene.create("SoundManagerScript");
    o.add<AudioSource>();
    auto& sound = o.add<SoundManagerScript>();
    sound.wrongsound = "wrong";
    sound.waveSound = "waves";
    sound.buttonClick = "click";
    sound.crawlSource = o.addChild("crawlSource").add<AudioSource>();
    sound.crawlSource->clip = "crawl";
    return sound;
}

// The top bar: pause, the question, the three stars and the score.
void topBar(Object& ui, ControllerScript& cs, ScoreManagerScript& score, SoundManagerScript& sound) {
    kit::TopBarDef def;
    def.pause = "pauseButton";
    def.timer = def.points = "";
    def.hearts = {};
    def.score = "ScoreText";
    kit::TopBar bar = kit::topBar(ui, def, kit::bind(cs, &ControllerScript::Pause));
    bar.pause->onClick.push_back(kit::bind(sound, &SoundManagerScript::PlayButtonClickSound));
    cs.pauseButton = bar.pause->object();
    score.ScoreText = *bar.score;
    kit::text(ui, "Question", "How many spots?", {-260, kit::layout::topRow(110)}, {760, 110}, 72);
    for (int i = 0; i < 3; ++i)
        score.stars.emplace_back(
            kit::image(ui, "stars" + std::to_string(i), "tortoise_star", {380 + 115.0f * i, kit::layout::topRow(110)}, {110, 110}).object());
}

// The four option boxes: a sign with its text, a collider and the judging CharacterScript.
void optionBoxes(Object& ui, ControllerScript& cs) {
    for (int i = 0; i < 4; ++i) {
        Object& box = kit::image(ui, "box" + std::to_string(i), "tortoise_sign", {kBoxX[i], kBoxY}, {320, 190})
                          .object();
        box.add<Collider2D>().enabled = false;  // the boxes take touches from Play on
        box.add<CharacterScript>().isBox = true;
        cs.fourTexts.emplace_back(kit::text(box, "fourTexts" + std::to_string(i), "", {0, 6}, {280, 160}, 96));
    }
}

// Before play: what to do, and Play, which starts the first tortoise.
void startPanel(Object& ui, ControllerScript& cs, SoundManagerScript& sound) {
    Object& start = kit::panel(ui, "startPanel", "Count the spots!", kit::layout::kPanel);
    kit::text(start, "Hint", "Count the spots on the tortoise. Touch the box with that number.", {0, 40},
              {900, 200}, 56);
    auto& play = kit::button(start, {"Play", {0, -190}, {360, 180}, Style::Primary, "Play", "icon_play"},
                             [panel = Ref<Object>(start)] { common::show(panel, false); });
    play.onClick.push_back(kit::bind(cs, &ControllerScript::OnclickPlayButton));
    play.onClick.push_back(kit::bind(sound, &SoundManagerScript::PlayButtonClickSound));
    start.setActive(true);
}

// The navigation component's load of a scene by build number, for a button.
std::function<void()> loadScene(LoadSceneScript& nav, const std::string& name) {
    return kit::bind<BuildNumberNavigation, int>(nav, &BuildNumberNavigation::LoadScene, scene::buildNumber(name));
}

// Pause and game over, which grows in from scale 0; leaving and replaying go
// through the navigation component.
void panels(Object& ui, ControllerScript& cs, LoadSceneScript& nav) {
    cs.pauseScreen =
        kit::pausePanel(ui, kit::bind(cs, &ControllerScript::Resume), loadScene(nav, tortoise::scenes::Home), "pausePanel");
    kit::ResultDef def{"gameOverPanel", "Game over", "game_over"};
    def.score = "GameOverScore";
    def.reason = "GameOverReason";
    kit::ResultPanel over = kit::resultPanel(
        ui, def,
        {{"Restart", "icon_restart", loadScene(nav, tortoise::scenes::Game)},
         {"Home", "icon_home", loadScene(nav, tortoise::scenes::Home), Style::Secondary}});
    over.panel->localScale = {0, 0};  // grows to full size at game over
    cs.gameOverPanel = *over.panel;
    cs.gameOverScore = *over.score;
    cs.gameOverReason = *over.reason;
    cs.gameOverPicture = *over.reasonPicture;
}

}  // namespace

void tortoiseGame(Scene& scene) {
    auto& cs = scene.create("ControllerScript").add<ControllerScript>();
    auto& score = scene.create("ScoreManagerScript").add<ScoreManagerScript>();
    auto& nav = scene.create("LoadSceneScript").add<LoadSceneScript>();
    world(scene, cs);
    auto& sound = sounds(scene);

    // Drawn in front of the camera above the tortoises; the zoom leaves it in the world.
    Object& ui = kit::canvas(scene, "parentCanvas", 20);
    ui.get<Canvas>()->renderMode = RenderMode::Camera;
    cs.parentCanvas = ui;
    optionBoxes(ui, cs);
    // The top bar and the panels stay on the screen while the zoom leaves parentCanvas behind.
    topBar(kit::canvas(scene, "TopBar", 25), cs, score, sound);
    Object& front = kit::canvas(scene, "Panels", 30);
    startPanel(front, cs, sound);
    panels(front, cs, nav);  // over the start panel: the back key may pause before Play

    cs.correctParticle = effect(scene, "correctParticle", "tortoise_sparkle", {0, 60}, 10, 90, 90);
    cs.wrongParticle = effect(scene, "wrongParticle", "tortoise_puff", {}, 6, 50, 110);
}

void tortoiseHome(Scene& scene) {
    auto& home = scene.create("HomeMenu").add<HomeMenu>();
    auto& nav = scene.create("LoadSceneScript").add<LoadSceneScript>();
    auto& web = scene.create("WebsiteRedirectScript").add<WebsiteRedirectScript>();
    kit::HomeDef def;
    def.title = "Tortoise spots";
    def.subtitle = "How many spots has each tortoise got?";
    def.play = {"Play", loadScene(nav, tortoise::scenes::Game)};
    def.website = {"RedirecttoWebsite", kit::bind<WebsiteButton>(web, &WebsiteButton::RedirecttoWebsite)};
    def.quit = kit::bind<BuildNumberNavigation>(nav, &BuildNumberNavigation::QuitApplication);
    kit::Home screen = kit::homeScreen(scene, home, def);
    kit::image(*screen.ui, "Tortoise", "topic_tortoise", {520, -150}, {620, 516});
}

}  // namespace mm::scenes
