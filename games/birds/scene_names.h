// The birds game's scenes, by their names in the build list, written once.
#pragma once

namespace mm::birds::scenes {

inline constexpr char Addition[] = "Addition";           // the addition question
inline constexpr char Subtraction[] = "Subtraction";     // the subtraction question
inline constexpr char MenuAdd[] = "Menu_Add";            // the menu of "Birds come"
inline constexpr char MenuMinus[] = "Menu_Minus";        // the menu of "Birds fly away"
inline constexpr char MenuAddMinus[] = "Menu_AddMinus";  // the menu of "Birds mixed"

}  // namespace mm::birds::scenes
