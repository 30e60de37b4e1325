// Level two of the number kit, "NumberKit_Level2": the ship "BattleShip" in the
// middle of space, comets closing in from a circle, the turn and fire buttons.
#include <string>

#include "games/number_kit/burst_effect.h"
#include "games/number_kit/comet.h"
#include "games/number_kit/hold_button.h"
#include "games/number_kit/level2_controller.h"
#include "games/number_kit/level2_score.h"
#include "games/number_kit/ship.h"
#include "games/number_kit/slow_motion.h"
#include "games/number_kit/upright.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "platform/sprite.h"
#include "scenes/kit/layout.h"
#include "scenes/number_kit_parts.h"
#include "scenes/scenes.h"
#include "scenes/ui_kit.h"

namespace mm::scenes {

namespace {

using namespace number_kit;

constexpr Vec2 kShipAt{0, 0};
constexpr float kCircle = 3.6f;  // world units from the ship to the comets' markers: the top and bottom comets keep clear of the edges

// The comet template: the root moves, its first child (the body) turns and is
// judged, and the fact label beside it stays upright.
Object& comet(Scene& scene) {
    Object& root = scene.createTemplate("EnemyComet");
    Object& body = root.addChild("CometBody");
    kit::sprite(body, "nk_comet", {1.9f, 3.8f}, 10);  // its dark head, 1.6 units across, holds 11X11
    body.add<Rigidbody2D>().gravityScale = 0;
    auto& trigger = body.add<Collider2D>();
    trigger.radius = 0.78f;
    trigger.isTrigger = true;
    auto& enemy = body.add<EnemyCometScript>();
    enemy.multiText = worldLabel(root, "multiText", {0, 0}, {160, 70}, 48, palette::label);  // light on the dark rock
    enemy.multiText->wrap = false;                                                           // 11X11 on one line
    return root;
}

Object& effect(Scene& scene, const std::string& name, const std::string& picture) {
    Object& o = scene.createTemplate(name);
    kit::sprite(o, picture, {2.2f, 2.2f}, 45);  // over the comet's fact
    o.add<BurstEffect>();
    return o;
}

Bulletshooter& ship(Scene& scene, ControllerScriptLvl3& cs) {
    Object& space = scene.create("Space");
    Object& s = space.addChild("BattleShip");
    s.localPosition = kShipAt;
    kit::sprite(s, "nk_ship", {1.6f, 2.4f}, 20);  // its window holds a two-digit number
    s.add<Collider2D>().radius = 0.6f;
    auto& shooter = s.add<Bulletshooter>();
    Object& muzzle = s.addChild("bulletPosition");
    muzzle.localPosition = {0, 1.25f};
    shooter.bulletPosition = muzzle;
    shooter.textonShip = worldLabel(s, "textonShip", {0, 0.22f}, {96, 80}, 60, palette::text);
    shooter.textonShip->object().add<Upright>();
    Object& bullet = scene.createTemplate("Bullet");
    kit::sprite(bullet, "nk_bullet", {0.4f, 0.4f}, 25);
    auto& body = bullet.add<Rigidbody2D>();
    body.gravityScale = 0;
    body.mass = 1.25f;  // the shot's push of 500 for one 0.02 s step sends it at 8 units a second
    bullet.add<Collider2D>().radius = 0.16f;
    shooter.bulletTemplate = bullet;
    cs.Spaceshooter = s;
    s.setActive(false);  // it comes with the comets, so its first target has comets to pick from
    return shooter;
}

void controls(Object& ui, ControllerScriptLvl3& cs) {
    auto hold = [&](const std::string& name, Vec2 at, const std::string& icon, void (ControllerScriptLvl3::*fn)(bool)) {
        auto& b = kit::button(ui, {name, at, {200, 200}, kit::Style::Round, "", icon}, [] {});
        Ref<ControllerScriptLvl3> ref(cs);
        b.object().add<HoldButton>().onHold.push_back([ref, fn](bool held) {
            if (ref) (ref.get()->*fn)(held);
        });
    };
    hold("LeftButton", {-800, kit::layout::bottomRow(200)}, "nk_icon_left", &ControllerScriptLvl3::LeftButtonControl);
    hold("RightButton", {-560, kit::layout::bottomRow(200)}, "nk_icon_right", &ControllerScriptLvl3::RightButtonControl);
    kit::button(ui, {"Shootbutton", {790, kit::layout::bottomRow(220)}, {220, 220}, kit::Style::RoundPrimary, "", "nk_icon_fire"},
                kit::bind(cs, &ControllerScriptLvl3::Shootbutton));
}

}  // namespace

void numberKitLevel2(Scene& scene) {
    kit::camera(scene).get<Camera>()->background = palette::text;
    kit::backdrop(scene, "nk_space_bg");
    kit::music(scene);
    kit::voice(scene);
    soundManager(scene);
    auto& cs = scene.create("ControllerScriptLvl3").add<ControllerScriptLvl3>();
    cs.radius = kCircle;
    auto& score = scene.create("ScoreManagerLvl3").add<ScoreManagerLvl3>();
    scene.create("TimeManager").add<TimeManager>();
    ship(scene, cs);
    cs.EnemyCometTemplate = comet(scene);
    cs.spawnPosTemplate = scene.createTemplate("CometPosition");
    cs.hitTemplate = effect(scene, "HitBurst", "nk_burst");
    cs.wronghitTemplate = effect(scene, "WrongHit", "nk_wrong_hit");

    Object& ui = kit::canvas(scene, "Canvas");
    lifeAndScore(ui, score);
    controls(ui, cs);
    Ref<ControllerScriptLvl3> ref(cs);
    auto play = [ref] {
        if (!ref) return;
        if (ref->Spaceshooter) ref->Spaceshooter->setActive(true);
        ref->OnclickPlaybutton();
    };
    playOverlay(ui, "Shoot the right comet!", "Turn the rocket and shoot a comet that makes its number.", play);
    LevelParts parts = levelParts(scene, ui, mm::number_kit::scenes::Level2, "GameOverPanel", 0.5f);  // above the Play panel
    cs.GameOverPanel = *parts.gameover;
}

}  // namespace mm::scenes
