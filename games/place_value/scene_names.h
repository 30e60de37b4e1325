// The honey numbers game's scenes, by their names in the build list, written once.
#pragma once

namespace mm::place_value::scenes {

inline constexpr char Home[] = "PlaceValue_Home";            // the home
inline constexpr char Game[] = "PlaceValue_Game";            // the question
inline constexpr char HowToPlay[] = "PlaceValue_HowToPlay";  // the tutorial that plays itself

}  // namespace mm::place_value::scenes
