#include "scenes/scenes.h"

namespace mm::scenes {

std::vector<SceneEntry> buildList() {
    return {
        {"Launcher", launcher},
        {"TopicsScreen", topicsScreen},
        {"Addition", addition},
    };
}

}  // namespace mm::scenes
