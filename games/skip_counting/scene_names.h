// The skip counting game's scenes, by their names in the build list, written once.
#pragma once

namespace mm::skip_counting::scenes {

inline constexpr char Home[] = "HomeScreen";         // the home
inline constexpr char Game[] = "Game_SkipCounting";  // the hundred board

}  // namespace mm::skip_counting::scenes
