#include "scenes/scenes.h"

#include "shell/keyboard_access.h"

namespace mm::scenes {

// A new game appends its scenes at the end. Build numbers are wired through
// scene::buildNumber(name), never written as literals.
std::vector<SceneEntry> buildList() {
    return withKeyboardAccess({
        {"Launcher", launcher},
        {"TopicsScreen", topicsScreen},
        {"Addition", addition},
        {"Subtraction", subtraction},
        {"Menu_Add", menuAdd},
        {"Menu_Minus", menuMinus},
        {"Menu_AddMinus", menuAddMinus},
        {"Game_SkipCounting", gameSkipCounting},
        {"PlaceValue_Home", placeValueHome},
        {"PlaceValue_Game", placeValueGame},
        {"PlaceValue_HowToPlay", placeValueHowToPlay},
        {"Tortoise_Home", tortoiseHome},
        {"Tortoise_Game", tortoiseGame},
        {"HomeScreen", skipCountingHome},
        {"Length2_Home", length2Home},
        {"Length2_Game", length2Game},
        {"Length2_HowToPlay", length2HowToPlay},
        {"NumberKit_Home", numberKitHome},
        {"NumberKit_Level1", numberKitLevel1},
        {"NumberKit_Level2", numberKitLevel2},
        {"Tess1Menu", tess1Menu},
        {"Tess1GameScene", tess1GameScene},
        {"GrownUpGate", grownUpGate},
        {"GrownUps", grownUps},
    });
}

}  // namespace mm::scenes
