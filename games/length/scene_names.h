// The length game's scenes, by their names in the build list, written once.
#pragma once

namespace mm::length::scenes {

inline constexpr char Home[] = "Length2_Home";            // the home
inline constexpr char Game[] = "Length2_Game";            // the question
inline constexpr char HowToPlay[] = "Length2_HowToPlay";  // the instructions that run themselves

}  // namespace mm::length::scenes
