// The number kit's scenes, by their names in the build list, written once.
#pragma once

namespace mm::number_kit::scenes {

inline constexpr char Home[] = "NumberKit_Home";      // the home
inline constexpr char Level1[] = "NumberKit_Level1";  // level one
inline constexpr char Level2[] = "NumberKit_Level2";  // level two

}  // namespace mm::number_kit::scenes
