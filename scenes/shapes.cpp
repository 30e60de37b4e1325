// The shape game's scenes: the level scene "Tess1GameScene" and the menu
// "Tess1Menu". A level is a canvas template: the board with the shadows (the
// slots, under "onShadow") in the upper part of the screen, and below it the
// tray, a scroll view whose content ("onPanel") holds the pieces, with an
// arrow at each end. The tray's viewport reaches up over the board, so a piece
// dragged out of the tray stays in sight; across, it ends where the middle band
// of the view does, in which a piece may be let go.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "games/shapes/camera_finder.h"
#include "games/shapes/controller.h"
#include "games/shapes/home.h"
#include "games/shapes/how_to_play.h"
#include "games/shapes/music_keeper.h"
#include "games/shapes/piece.h"
#include "games/shapes/shadow.h"
#include "games/shapes/tags.h"
#include "games/shapes/tray.h"
#include "platform/audio.h"
#include "platform/video.h"
#include "scenes/kit/home_screen.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/question_screen.h"
#include "scenes/scenes.h"
#include "scenes/shapes_levels.h"
#include "scenes/ui_kit.h"
#include "shell/slider_control.h"
#include "shell/stream_video.h"

namespace mm::scenes {

namespace {

using kit::Style;
using shapes::kCell;
using shapes::LevelDef;
using shapes::PieceDef;

constexpr Vec2 kShadowAt{-90, 20};   // the slots' frame: its grid's bottom row stands on y -180
constexpr float kGridBottom = -180;  // keeps every slot above the tray line (-125) of the frame
constexpr Vec2 kBoardAt{-90, 80};
constexpr Vec2 kBoardSize{1400, 560};
constexpr Vec2 kViewportAt{0, 12.5f};  // the tray's viewport: the middle band, from the tray up
constexpr Vec2 kViewportSize{1480, 1055};
constexpr float kTrayY = -385;  // the shelf's middle, on the screen
constexpr Vec2 kShelfSize{1480, 250};
constexpr float kPieceGap = 70;  // between pieces in the tray
constexpr float kArrowX = 840;
constexpr Vec2 kSubmitAt{780, 80};
constexpr Color kShadow{0.8f, 0.8f, 0.8f, 1};  // a piece's picture darkened a little; its opacity is the piece's own

Vec2 pieceSize(const PieceDef& p) { return {p.width * kCell, p.height * kCell}; }

// A slot's place in the shadows' frame: the picture centred across it.
Vec2 slotAt(const LevelDef& level, const PieceDef& p) {
    int left = 99, right = 0;
    for (const PieceDef& q : level.pieces) {
        left = std::min(left, q.column);
        right = std::max(right, q.column + q.width);
    }
    return {(p.column + p.width / 2.0f - (left + right) / 2.0f) * kCell, kGridBottom + (p.row + p.height / 2.0f) * kCell};
}

// The order the pieces wait in the tray: a fixed shuffle, so the tray never
// reads like the picture.
std::vector<std::size_t> trayOrder(std::size_t n, std::uint32_t seed) {
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    for (std::size_t i = n; i > 1; --i) {
        seed = seed * 1664525u + 1013904223u;
        std::swap(order[i - 1], order[(seed >> 8) % i]);
    }
    return order;
}

Object& arrow(Object& level, const std::string& name, float x, const char* icon, Tess1ScrollRectScript& tray,
              bool right) {
    Image& back = kit::image(level, name, "button_round", {x, kTrayY}, kit::layout::kRoundButton);
    back.raycastTarget = true;
    kit::image(back.object(), "Icon", icon, {0, 0}, {84, 84});
    auto& script = back.object().add<Tess1ButtonScript>();
    script.SRScript = tray;
    script.isRightButton = right;
    return back.object();
}

// One level's canvas, kept as a template for the manager to spawn.
Object& levelTemplate(Scene& scene, const std::string& name, const LevelDef& def, std::uint32_t seed) {
    Object& level = scene.createTemplate(name);
    level.size = {kReferenceWidth, kReferenceHeight};
    auto& canvas = level.add<Canvas>();
    canvas.renderMode = RenderMode::Camera;
    canvas.sortingOrder = 1;
    level.add<Tess1CameraFinder>();

    kit::image(level, "Board", "tess_board", kBoardAt, kBoardSize);
    Object& shadows = kit::node(level, mm::shapes::tags::onShadow, kShadowAt, {kCell * 10, kCell * 4});
    shadows.tag = mm::shapes::tags::onShadow;
    shadows.add<AudioSource>().clip = "drop";  // a piece snapping onto its shadow
    for (std::size_t i = 0; i < def.pieces.size(); ++i) {
        const PieceDef& p = def.pieces[i];
        Color tint = kShadow;
        tint.a = p.shadow;
        Image& slot = kit::image(shadows, "slot" + std::to_string(i + 1), p.sprite, slotAt(def, p), pieceSize(p), tint);
        slot.raycastTarget = true;  // it takes the drop
        slot.object().add<Tess1ItemSlot>();
    }

    Object& tray = kit::node(level, "Tray", kViewportAt, kViewportSize);
    tray.tag = mm::shapes::tags::Panel;
    auto& view = tray.add<ScrollRect>();
    view.vertical = false;
    auto& drift = tray.add<Tess1ScrollRectScript>();
    kit::image(tray, "Shelf", "tess_tray", {0, kTrayY - kViewportAt.y}, kShelfSize).raycastTarget = true;
    float width = kPieceGap;
    for (const PieceDef& p : def.pieces) width += pieceSize(p).x + kPieceGap;
    width = std::max(width, kViewportSize.x + 600);  // always wider than the view, so it drifts
    Object& content = kit::node(tray, mm::shapes::tags::onPanel, {0, kTrayY - kViewportAt.y}, {width, kShelfSize.y});
    content.tag = mm::shapes::tags::onPanel;
    view.content = content;
    float x = -width / 2 + kPieceGap;
    for (std::size_t i : trayOrder(def.pieces.size(), seed)) {
        const PieceDef& p = def.pieces[i];
        Vec2 size = pieceSize(p);
        Image& piece = kit::image(content, "piece" + std::to_string(i + 1), p.sprite, {x + size.x / 2, 0}, size);
        piece.raycastTarget = true;
        piece.object().add<CanvasGroup>();
        piece.object().add<Tess1DragDrop>().canvas = canvas;
        x += size.x + kPieceGap;
    }
    view.setHorizontalNormalizedPosition(0);

    arrow(level, "LeftArrow", -kArrowX, "icon_back", drift, false);
    arrow(level, "RightArrow", kArrowX, "icon_next", drift, true);
    return level;
}

}  // namespace

void tess1GameScene(Scene& scene) {
    auto& manager = scene.create("Tess1LevelManager").add<Tess1LevelManager>();
    kit::camera(scene);
    kit::backdrop(scene, "meadow_plain_bg");
    kit::music<Tess1DoNotDestroy>(scene);
    kit::voice(scene);
    manager.IncoAudio = kit::audio(scene, "IncoAudio", "timeup").get<AudioSource>();
    for (std::size_t i = 0; i < shapes::kLevels.size(); ++i)
        manager.Levels.emplace_back(
            levelTemplate(scene, "Levels" + std::to_string(i), shapes::kLevels[i], static_cast<std::uint32_t>(i + 3)));

    Object& ui = kit::canvas(scene, "Canvas");
    kit::questionBar(ui, manager);
    kit::button(ui, {"submit", kSubmitAt, {250, 170}, Style::Primary, "", "icon_check"},
                kit::bind(manager, &Tess1LevelManager::submit));
    kit::text(ui, "SubmitLabel", "Submit", {kSubmitAt.x, kSubmitAt.y - 130}, {250, 70}, 48);

    kit::QuestionPanelsDef panels{"", "", "Not yet!"};
    panels.home = kit::bind(manager, &Tess1LevelManager::MainMenu);
    panels.next = kit::bind(manager, &Tess1LevelManager::Next);
    panels.restart = kit::bind(manager, &Tess1LevelManager::Restart);
    kit::questionPanels(ui, manager, panels);
}

void tess1Menu(Scene& scene) {
    auto& menu = scene.create("Tess1MainMenu").add<Tess1MainMenu>();
    auto& help = scene.create("Tess1HowToPlay").add<Tess1HowToPlay>();
    kit::music<Tess1DoNotDestroy>(scene);

    kit::HomeDef def;
    def.title = "Shape puzzles";
    def.subtitle = "Put every piece on its shadow";
    def.music = "";
    def.play = {"Tess1Play", kit::bind(menu, &Tess1MainMenu::Tess1Play)};
    def.scoresHeading = "Best score";
    def.scores = {{"Pictures", "Tess1HS"}};
    def.website = {"QuorelSite", kit::bind(menu, &Tess1MainMenu::QuorelSite)};
    def.howToPlay = {"HowTP", kit::bind<HowToPlayPanel>(help, &HowToPlayPanel::HowTP)};
    def.quit = kit::bind(menu, &Tess1MainMenu::Exit);  // asked first, as on every home
    kit::Home home = kit::homeScreen(scene, menu, def);
    menu.Tess1HS = *home.scores[0];

    // The house of the first level, built, beside the words.
    const LevelDef& house = shapes::kLevels[0];
    Object& picture = kit::node(*home.ui, "Picture", {520, -60}, {kCell * 10, kCell * 4});
    picture.localScale = {0.8f, 0.8f};
    for (const PieceDef& p : house.pieces) kit::image(picture, p.sprite, p.sprite, slotAt(house, p), pieceSize(p));

    // The how-to-play panel plays the game's video and closes at its end; its sound follows the sound switch.
    help.HTPScreen = kit::howToPlayPanel<StreamVideo3, SliderControl>(*home.ui, "shapes.mp4",
                                                                      kit::bind<HowToPlayPanel>(help, &HowToPlayPanel::close));
    menu.vid = *help.HTPScreen->get<VideoPlayer>();
    menu.howToPlay = help;  // the back key closes the video before it asks
}

}  // namespace mm::scenes
