// The shape game's keys in the persistent integer store.
#pragma once

namespace mm::shapes::keys {

inline constexpr const char* Tess1Score = "Tess1Score";                    // score of the current game
inline constexpr const char* Tess1Highscore = "Tess1Highscore";            // best score ever
inline constexpr const char* Tess1Life = "Tess1Life";                      // lives left, 3 at a new game
inline constexpr const char* Tess1LevelExclusion = "Tess1LevelExclusion";  // level played last; -1 for none

}  // namespace mm::shapes::keys
