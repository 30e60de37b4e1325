// The length game's keys in the persistent store, written once.
#pragma once

namespace mm::length::keys {

inline constexpr char score[] = "Length2_score";                // score of the current game, 0 at a new one
inline constexpr char lives[] = "Length2_lives";                // lives left in the current game, 3 at a new one
inline constexpr char highscore[] = "Length2_highscore";        // best score ever
inline constexpr char playedBefore[] = "Length2_PlayedBefore";  // 1 once Play was pressed on the home screen

inline constexpr int kNewLives = 3;

}  // namespace mm::length::keys
