#include "scenes/scenes.h"

namespace mm::scenes {

std::vector<SceneEntry> buildList() {
    return {
        {"Launcher", launcher},
        {"TopicsScreen", topicsScreen},
        {"Addition", addition},
        {"Subtraction", subtraction},
        {"Menu_Add", menuAdd},
        {"Menu_Minus", menuMinus},
        {"Menu_AddMinus", menuAddMinus},
    };
}

}  // namespace mm::scenes
