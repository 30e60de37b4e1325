/*
 * Pairs each scene's name with the function that builds it and returns the pairs as one ordered
 * list. The names come from the games' scene_names.h headers and the builders from scenes.h, so a
 * new scene needs both before it can stand here. Elsewhere a scene is referred to by its name, as
 * in the home screen's back button, which asks scene::buildNumber for it.
 */
#include "scenes/scenes.h"

#include "games/birds/scene_names.h"
#include "games/common/scene_names.h"
#include "games/length/scene_names.h"
#include "games/number_kit/scene_names.h"
#include "games/place_value/scene_names.h"
#include "games/shapes/scene_names.h"
#include "games/skip_counting/scene_names.h"
#include "games/tortoise/scene_names.h"
#include "shell/keyboard_access.h"

namespace mm::scenes {

// A new game appends its scenes at the end. Build numbers are wired through
// scene::buildNumber(name), never written as literals.
std::vector<SceneEntry> buildList() {
    // A game's scenes need not stand together: skip counting's Game comes before place value's
    // scenes, and its Home after the tortoise's.
    return withKeyboardAccess({
        {common::scenes::Launcher, launcher},
        {common::scenes::TopicsScreen, topicsScreen},
        {birds::scenes::Addition, addition},
        {birds::scenes::Subtraction, subtraction},
        {birds::scenes::MenuAdd, menuAdd},
        {birds::scenes::MenuMinus, menuMinus},
        {birds::scenes::MenuAddMinus, menuAddMinus},
        {skip_counting::scenes::Game, gameSkipCounting},
        {place_value::scenes::Home, placeValueHome},
        {place_value::scenes::Game, placeValueGame},
        {place_value::scenes::HowToPlay, placeValueHowToPlay},
        {tortoise::scenes::Home, tortoiseHome},
        {tortoise::scenes::Game, tortoiseGame},
        {skip_counting::scenes::Home, skipCountingHome},
        {length::scenes::Home, length2Home},
        {length::scenes::Game, length2Game},
        {length::scenes::HowToPlay, length2HowToPlay},
        {mm::number_kit::scenes::Home, numberKitHome},
        {mm::number_kit::scenes::Level1, numberKitLevel1},
        {mm::number_kit::scenes::Level2, numberKitLevel2},
        {shapes::scenes::Menu, tess1Menu},
        {shapes::scenes::GameScene, tess1GameScene},
        {common::scenes::GrownUpGate, grownUpGate},
        {common::scenes::GrownUps, grownUps},
        {common::scenes::Progress, progress},
        {common::scenes::Children, children},
    });
}

}  // namespace mm::scenes
