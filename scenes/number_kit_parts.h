// What both number kit levels build alike: the sound manager with every clip,
// the pause control and panel, the game-over panel and the Play overlay.
#pragma once

#include <functional>
#include <string>

#include "games/number_kit/pause.h"
#include "games/number_kit/scene_names.h"
#include "games/number_kit/sounds.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/navigation.h"

namespace mm::scenes::number_kit {

SoundManager2& soundManager(Scene& scene);
// A number written on a world object: a world canvas of its own at `at` (world
// units from the parent), `size` and `fontSize` in reference pixels as on screen.
Text& worldLabel(Object& parent, const std::string& name, Vec2 at, Vec2 size, float fontSize, Color color);
// A binding that clicks before it acts.
std::function<void()> clicked(std::function<void()> action);

struct LevelParts {
    NumberKitPause* pause = nullptr;
    LoadSceneScript2* nav = nullptr;
    Object* gameover = nullptr;  // the game-over panel, hidden at scale 0
};
// The pause button "PauseButton" top-left, the pause panel and the game-over
// panel `panelName` (Restart and Home). `panelScale` is the scale the level's game over grows
// the panel to; its contents are drawn at full size at that scale.
LevelParts levelParts(Scene& scene, Object& ui, const std::string& level, const std::string& panelName,
                      float panelScale);

// The life bar "lifeBarImage" and the score "Scoretext" at the top right, wired into the level's score keeper.
Image& lifeBar(Object& ui);
Text& scoreText(Object& ui);
template <class ScoreKeeper>
void lifeAndScore(Object& ui, ScoreKeeper& keeper) {
    keeper.lifeBarImage = lifeBar(ui);
    keeper.Scoretext = scoreText(ui);
}

// A full-screen veil with a line of how to play and the big Play button; pressing it hides the
// veil and starts the level.
void playOverlay(Object& ui, const std::string& title, const std::string& hint, std::function<void()> onPlay);

}  // namespace mm::scenes::number_kit
