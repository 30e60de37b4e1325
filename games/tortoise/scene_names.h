// The tortoise game's scenes, by their names in the build list, written once.
#pragma once

namespace mm::tortoise::scenes {

inline constexpr char Home[] = "Tortoise_Home";  // the home
inline constexpr char Game[] = "Tortoise_Game";  // the game

}  // namespace mm::tortoise::scenes
