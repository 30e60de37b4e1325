// The shape game's scenes, by their names in the build list, written once.
#pragma once

namespace mm::shapes::scenes {

inline constexpr char Menu[] = "Tess1Menu";            // the menu
inline constexpr char GameScene[] = "Tess1GameScene";  // a level

}  // namespace mm::shapes::scenes
