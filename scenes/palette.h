// The colours of the app, from assets/art/palette.txt (written by tools/make_art.py).
#pragma once

#include "platform/geometry.h"

namespace mm::palette {

inline constexpr Color text = rgb(0x2B2B3A);
inline constexpr Color label = rgb(0xFFFFFF);
inline constexpr Color right = rgb(0x3CB371);
inline constexpr Color wrong = rgb(0xE5534B);
inline constexpr Color timer_full = rgb(0x3CB371);
inline constexpr Color sky_bottom = rgb(0xCFEFFF);
inline constexpr Color veil = rgb(0x000000, 0.4f);

}  // namespace mm::palette
