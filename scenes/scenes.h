// Every scene of the app, and the build list that numbers them.
#pragma once

#include <vector>

#include "platform/scene.h"

namespace mm::scenes {

// Declares the functions that build the scenes, and buildList, which returns their entries by
// value. The shown ones put objects, components and button bindings into the Scene they are given
// and return nothing. The order of these declarations has no effect; a scene's number comes from
// its place in the list.
void launcher(Scene& scene);
void topicsScreen(Scene& scene);
void addition(Scene& scene);
void subtraction(Scene& scene);
void menuAdd(Scene& scene);
void menuMinus(Scene& scene);
void menuAddMinus(Scene& scene);
void gameSkipCounting(Scene& scene);
void placeValueGame(Scene& scene);
void placeValueHome(Scene& scene);
void placeValueHowToPlay(Scene& scene);
void tortoiseHome(Scene& scene);
void tortoiseGame(Scene& scene);
void skipCountingHome(Scene& scene);
void length2Game(Scene& scene);
void length2Home(Scene& scene);
void length2HowToPlay(Scene& scene);
void numberKitHome(Scene& scene);
void numberKitLevel1(Scene& scene);
void numberKitLevel2(Scene& scene);
void tess1Menu(Scene& scene);
void tess1GameScene(Scene& scene);
void grownUpGate(Scene& scene);
void grownUps(Scene& scene);
void progress(Scene& scene);
void children(Scene& scene);

// Build number 0 opens first.
std::vector<SceneEntry> buildList();

}  // namespace mm::scenes
