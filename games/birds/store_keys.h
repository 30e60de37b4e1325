// The birds game's keys in the persistent store, written once.
#pragma once

namespace mm::birds::keys {

inline constexpr char randLevel[] = "randLevel";    // 0 single mode; mixed: 1 addition, 2 subtraction on screen
inline constexpr char BirdsLevel[] = "BirdsLevel";  // the menu to return to: 1 Menu_Add, 2 Menu_Minus, 3 Menu_AddMinus
inline constexpr char Score[] = "Score";            // running score of single mode
inline constexpr char ScoreBoth[] = "ScoreBoth";    // running score of mixed mode
inline constexpr char HighscoreAddition[] = "HighscoreAddition";
inline constexpr char HighscoreSubtraction[] = "HighscoreSubtraction";
inline constexpr char HighscoreBoth[] = "HighscoreBoth";

}  // namespace mm::birds::keys
