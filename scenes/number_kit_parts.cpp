/*
 * Builds the pieces that both levels place in their scenes and hands back references for the
 * level's controller and score keeper to drive. The buttons made here go through one wrapper that
 * plays the click and then runs the action. A level calls levelParts after playOverlay on the same
 * canvas, so that the pause and game-over panels lie above the Play veil. The game-over panel is
 * left inactive at scale zero, and the level has to activate and grow it.
 */
#include "scenes/number_kit_parts.h"

#include "games/number_kit/game_over_summary.h"
#include "platform/audio.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/panels.h"
#include "scenes/kit/top_bar.h"
#include "scenes/ui_kit.h"

namespace mm::scenes::number_kit {

SoundManager2& soundManager(Scene& scene) {
    Object& o = scene.create("SoundManager2");
    o.add<AudioSource>();
    auto& sm = o.add<SoundManager2>();
    // The two lists differ in order: index 2 is the bounce in the first but the level's own clip
    // in the second, so an index into one does not fit the other.
    sm.level1Sounds = {"correct", "wrong", "bounce", "number_kit_level1"};
    sm.level2Sounds = {"burst", "wrong", "number_kit_level2", "pew"};
    sm.buttonClickSound = "click";
    sm.gameOverSound = "game_over";
    return sm;
}

Text& worldLabel(Object& parent, const std::string& name, Vec2 at, Vec2 size, float fontSize, Color color) {
    constexpr float kPixelsPerUnit = kReferenceHeight / 10;  // the camera shows ten world units
    Object& o = parent.addChild(name);
    o.localPosition = at;
    // The inverse scale turns pixels into units: a label as tall as the reference height would
    // cover ten world units.
    o.localScale = {1 / kPixelsPerUnit, 1 / kPixelsPerUnit};
    o.size = size;
    auto& canvas = o.add<Canvas>();
    canvas.renderMode = RenderMode::World;
    // Above the levels' playing pieces, which sort up to 25, and below the hit effects at 45.
    canvas.sortingOrder = 40;
    auto& t = o.add<Text>();
    t.fontSize = fontSize;
    t.color = color;
    return t;
}

std::function<void()> clicked(std::function<void()> action) {
    return [action = std::move(action)] {
        // Looked up at the press, not at binding, so without a sound manager the action still
        // runs, just silently. An empty action would throw std::bad_function_call.
        if (auto* sm = SoundManager2::sm.get()) sm->PlayButtonClickSound();
        action();
    };
}

LevelParts levelParts(Scene& scene, Object& ui, const std::string& level, const std::string& panelName,
                      float panelScale) {
    LevelParts parts;
    parts.pause = &scene.create("NumberKitPause").add<NumberKitPause>();
    parts.nav = &scene.create("LoadSceneScript2").add<LoadSceneScript2>();
    // The name is resolved as load is called, so the returned binding keeps only the number and
    // not the pointer from level.c_str().
    auto load = [nav = parts.nav](const char* name) {
        return clicked(kit::bind<BuildNumberNavigation, int>(*nav, &BuildNumberNavigation::LoadScene,
                                                             scene::buildNumber(name)));
    };
    kit::TopBarDef bar;
    bar.pause = "PauseButton";
    bar.timer = bar.points = "";
    bar.hearts.clear();
    kit::topBar(ui, bar, clicked(kit::bind(*parts.pause, &NumberKitPause::Pause)));
    const char* home = mm::number_kit::scenes::Home;
    parts.pause->pauseScreen = kit::pausePanel(ui, clicked(kit::bind(*parts.pause, &NumberKitPause::Resume)), load(home));

    // The game over grows its panel to `panelScale`; the veil and panel inside make up for it.
    Object& holder = kit::node(ui, panelName, {0, 0}, {kReferenceWidth, kReferenceHeight});
    kit::ResultDef def{"Panel", "Game over"};
    def.score = "GameOverScore";
    def.reason = "GameOverReason";
    kit::ResultPanel over = kit::resultPanel(holder, def,
                                             {{"Restart", "icon_restart", load(level.c_str())},
                                              {"MainMenu", "icon_home", load(home), kit::Style::Secondary}});
    auto& summary = holder.add<GameOverSummary>();  // fills the panel as the game over opens it
    summary.scoreText = *over.score;
    summary.reasonText = *over.reason;
    summary.reasonPicture = *over.reasonPicture;
    summary.wrongPicture = "nk_thumbs_down";
    summary.cometPicture = "nk_comet_reached";
    // Cancels the holder's final scale: for 0.5 the panel is set to 2, and 0.5 x 2 draws it at
    // full size; for 1 nothing changes.
    over.panel->localScale = {1 / panelScale, 1 / panelScale};
    // Active inside an inactive holder, so activating the holder alone is enough to show it.
    over.panel->setActive(true);
    holder.localScale = {0, 0};  // the game over grows it in
    holder.setActive(false);
    parts.gameover = &holder;
    parts.pause->gameoverPanel = holder;
    return parts;
}

Image& lifeBar(Object& ui) {
    kit::image(ui, "LifeBack", "bar_back", {450, 440}, {300, 52});
    // Same place and size as the back, and added after it, so a shrinking fill uncovers the back.
    auto& life = kit::image(ui, "lifeBarImage", "bar_fill", {450, 440}, {300, 52});
    life.fillMethod = FillMethod::Horizontal;
    return life;
}

Text& scoreText(Object& ui) {
    const Vec2 at{770, kit::layout::topRow(120)};
    kit::image(ui, "ScorePlate", "plate", at, {260, 120});  // ten digits at 36 px at least
    Text& score = kit::text(ui, "Scoretext", "0", at, {240, 110}, 80);
    score.wrap = false;  // a long score is set smaller, on its plate
    return score;
}

void playOverlay(Object& ui, const std::string& title, const std::string& hint, std::function<void()> onPlay) {
    Object& veil = kit::panel(ui, "StartPanel", title, kit::layout::kPanel);
    kit::text(veil, "Hint", hint, {0, 70}, {900, 160}, 52);
    Ref<Object> shown(veil);
    kit::button(veil, {"Play", {0, -170}, kit::layout::kPlayButton, kit::Style::Primary, "Play", "icon_play", 110},
                clicked([shown, onPlay = std::move(onPlay)] {
                    // Hidden before onPlay runs, so the veil is already gone when the level
                    // starts.
                    if (shown) shown->setActive(false);  // Play is pressed once a load
                    onPlay();
                }));
    veil.setActive(true);
}

}  // namespace mm::scenes::number_kit
