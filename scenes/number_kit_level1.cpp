// Level one of the number kit, "NumberKit_Level1": a character on the launcher,
// three boxes along the bottom, the answer slots above, the target at the top.
#include <array>
#include <memory>
#include <string>

#include "games/number_kit/landing.h"
#include "games/number_kit/level1_controller.h"
#include "games/number_kit/level1_score.h"
#include "games/number_kit/shooter.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "platform/sprite.h"
#include "scenes/kit/layout.h"
#include "scenes/number_kit_parts.h"
#include "scenes/scenes.h"
#include "scenes/ui_kit.h"

namespace mm::scenes {

namespace {

using namespace number_kit;

constexpr std::array<int, 4> kValues{2, 3, 4, 5};
constexpr Vec2 kLaunchAt{-6.8f, -1.5f};
// The boxes along the bottom keep 48 px (0.44 units) clear of the screen's bottom and right edges.
constexpr Vec2 kBoxSize{3.6f, 2.6f};
constexpr float kBoxY = -3.25f;
constexpr std::array<float, 3> kBoxX{-0.9f, 2.85f, 6.6f};
constexpr float kBounce = 0.6f;
constexpr float kSlotY = 2.55f;  // the row of answer slots

// A solid edge of the play area.
void border(Object& parent, const std::string& name, Vec2 at, Vec2 size, float degrees = 0) {
    Object& o = parent.addChild(name);
    o.tag = "Borders";
    o.localPosition = at;
    o.localRotation = degrees;
    o.size = size;
    o.add<Collider2D>().bounciness = kBounce;
}

// A character template named after its value: it swings on the launcher until launched.
Object& character(Scene& scene, int value, const std::shared_ptr<AnimationClip>& clip) {
    Object& c = scene.createTemplate(std::to_string(value));
    kit::sprite(c, "nk_character_" + std::to_string(value), {1.15f, 1.15f}, 20);
    auto& body = c.add<Rigidbody2D>();
    body.gravityScale = 0;  // still until the launch gives it gravity
    auto& collider = c.add<Collider2D>();
    collider.radius = 0.5f;
    collider.bounciness = kBounce;
    auto& aim = c.add<Animation>();
    aim.clip = clip;
    aim.playAutomatically = false;  // the game starts it on the launcher
    auto& shooter = c.add<ShooterScript>();
    shooter.Forcevalue = 1150;  // from the launcher, the swing's angles reach every box
    shooter.TorqueValue = 30;
    c.add<OnCollisionScript>();
    Object& glow = c.addChild("Glow");
    kit::sprite(glow, "nk_glow", {1.7f, 1.7f}, 19);
    Object& arrow = c.addChild("AimArrow");
    arrow.localPosition = {1.55f, 0};
    kit::sprite(arrow, "nk_aim_arrow", {1.6f, 0.46f}, 21);
    return c;
}

// A box template: its entry point first, then its number.
Object& box(Scene& scene, int i, ControllerScriptLvl2& cs) {
    Object& b = scene.createTemplate("Box" + std::to_string(i));
    kit::sprite(b, "nk_box", kBoxSize, 10);
    b.add<Collider2D>();
    Object& entry = b.addChild("Entry");
    entry.localPosition = {0, 0.2f};
    cs.allTextElements.emplace_back(worldLabel(b, "Label", {0, -0.15f}, {200, 130}, 120, palette::text));
    return b;
}

void board(Scene& scene, ControllerScriptLvl2& cs, const std::shared_ptr<AnimationClip>& clip) {
    Object& area = scene.create("Borders");
    border(area, "Left", {-9.39f, 0}, {1, 12});
    border(area, "Right", {9.39f, 0}, {1, 12});
    border(area, "Top", {0, 5.5f}, {20, 1});
    border(area, "Bottom", {0, -5.5f}, {20, 1});
    // The ground under the launcher slopes down to the first box, so nothing rests short of the boxes.
    Object& ground = scene.create("Ground");
    ground.localPosition = {-5.6f, -4.3f};
    kit::sprite(ground, "nk_slope", {6.8f, 2.4f}, 5);
    border(ground, "Slope", {0, 0.55f}, {7.2f, 0.5f}, -9);

    Object& launcher = scene.create("Launcher");
    launcher.localPosition = {kLaunchAt.x, kLaunchAt.y - 1.3f};
    kit::sprite(launcher, "nk_launcher", {1.5f, 1.65f}, 6);

    Object& play = scene.create("Board");
    Object& spawnPos = play.addChild("spawnPos");
    spawnPos.localPosition = kLaunchAt;
    cs.spawnPos = spawnPos;

    Object& boxes = scene.create("Boxes");
    for (int i = 0; i < 3; ++i) {
        Object& at = boxes.addChild("spawnPositions" + std::to_string(i));
        at.localPosition = {kBoxX[i], kBoxY};
        cs.spawnPositions.emplace_back(at);
        cs.allBoxes.emplace_back(box(scene, i, cs));
    }

    Object& slots = scene.create("AnswerSlots");
    for (int i = 0; i < 7; ++i) {
        Object& slot = slots.addChild("answerTargetpos" + std::to_string(i));
        slot.localPosition = {-3.9f + 1.3f * i, kSlotY};
        kit::sprite(slot, "nk_slot", {1.2f, 1.2f}, 15).enabled = false;
        cs.answerTargetpos.emplace_back(slot);
    }
    // The copies gather in the middle of their row, below the question plate, not behind it.
    Object& gather = scene.create("Gather");
    gather.localPosition = {0, kSlotY};
    cs.finalPos = gather.addChild("finalPos");

    for (int v : kValues) cs.characterTemplates.emplace_back(character(scene, v, clip));
}

// The question along the top: "R = ? x V", with the score and the life bar.
void hud(Object& ui, ControllerScriptLvl2& cs, ScoreManagerLvl2& score) {
    const float y = kit::layout::topRow(130);
    kit::image(ui, "QuestionPlate", "plate", {-80, y}, {700, 130});
    // the numbers hug the signs between them, so the line reads as one sum
    cs.ResultText = kit::text(ui, "ResultText", "", {-292, y}, {220, 120}, 96, palette::primary_pressed);
    cs.ResultText->align = TextAlign::Right;
    kit::text(ui, "Times", "= ? \xC3\x97", {-60, y}, {260, 120}, 88);
    cs.number1Text = kit::text(ui, "number1Text", "", {138, y}, {140, 120}, 96, palette::secondary);
    cs.number1Text->align = TextAlign::Left;
    lifeAndScore(ui, score);
    auto& sign = kit::image(ui, "thumbsDownImg", "nk_thumbs_down", {0, 60}, {360, 360});
    sign.object().localScale = {0, 0};
    sign.object().setActive(false);
    cs.thumbsDownImg = sign.object();
}

}  // namespace

void numberKitLevel1(Scene& scene) {
    kit::camera(scene);
    kit::backdrop(scene, "meadow_bg");
    kit::music(scene);
    kit::voice(scene);
    soundManager(scene);
    auto& cs = scene.create("ControllerScriptLvl2").add<ControllerScriptLvl2>();
    auto& score = scene.create("ScoreManagerLvl2").add<ScoreManagerLvl2>();
    // The aim swing: from low to high and back; 40 frames a loop at the clip's rate.
    score.ShooterAnim = std::make_shared<AnimationClip>(AnimationClip{{}, 20, true, {{0, 12}, {20, 72}, {40, 12}}});
    board(scene, cs, score.ShooterAnim);

    Object& ui = kit::canvas(scene, "Canvas");
    hud(ui, cs, score);
    playOverlay(ui, "Throw into the box!", "Tap anywhere to throw your friend into a box.",
                kit::bind(cs, &ControllerScriptLvl2::OnclickPlay));
    LevelParts parts = levelParts(scene, ui, mm::number_kit::scenes::Level1, "gameoverPanel", 1);  // above the Play panel
    cs.gameoverPanel = *parts.gameover;
}

}  // namespace mm::scenes
