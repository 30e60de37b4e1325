// The honey numbers game's keys in the persistent store, written once.
#pragma once

namespace mm::place_value::keys {

inline constexpr char PlayedBefore[] = "PlaceValue_PlayedBefore";  // 1 once Play was pressed on the home screen
inline constexpr char HighScore[] = "PlaceValue_HighScore";        // best score ever

}  // namespace mm::place_value::keys
