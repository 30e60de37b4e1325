// The colours of the app. Written by tools/make_art.py from its palette: edit it there.
#pragma once

#include "platform/geometry.h"

namespace mm::palette {

// Being inline constexpr, these can be included by many source files without duplicate
// definitions. Each value is written as red, green and blue, two hex digits apiece.
inline constexpr Color sky_top = rgb(0x7EC8F2);
inline constexpr Color sky_bottom = rgb(0xCFEFFF);
inline constexpr Color meadow = rgb(0x8BCB5B);
inline constexpr Color meadow_shade = rgb(0x6FAF45);
inline constexpr Color trunk = rgb(0x8A5A3B);
inline constexpr Color crown = rgb(0x4FA64A);
inline constexpr Color crown_light = rgb(0x62B95A);
inline constexpr Color panel = rgb(0xFFF8E7);
inline constexpr Color panel_rim = rgb(0xE8D9B5);
inline constexpr Color primary = rgb(0xFF8A3D);
// Also colours the result number in level one's question, not just pressed buttons.
inline constexpr Color primary_pressed = rgb(0xE8752B);
inline constexpr Color secondary = rgb(0x4FA3E0);
inline constexpr Color label = rgb(0xFFFFFF);
// Also the camera background of level two, so a change here reaches beyond lettering.
inline constexpr Color text = rgb(0x2B2B3A);
inline constexpr Color right = rgb(0x3CB371);
inline constexpr Color wrong = rgb(0xE5534B);
inline constexpr Color heart = rgb(0xF0506E);
// Equal to right but a separate constant: changing one leaves the other as it was.
inline constexpr Color timer_full = rgb(0x3CB371);
inline constexpr Color timer_low = rgb(0xF2B33D);
inline constexpr Color bird_blue = rgb(0x2F7FE0);
inline constexpr Color bird_brown = rgb(0x9A6434);
inline constexpr Color bird_green = rgb(0x2EAD5B);
inline constexpr Color bird_yellow = rgb(0xF4C430);
inline constexpr Color bird_violet = rgb(0x8E5BD6);
// The same value as label, likewise independent of it.
inline constexpr Color white = rgb(0xFFFFFF);
inline constexpr Color sun = rgb(0xFFD54A);
inline constexpr Color sun_ray = rgb(0xFFC53D);
inline constexpr Color skin = rgb(0xF6C7A1);
inline constexpr Color frog = rgb(0x7CCB3F);
inline constexpr Color tortoise_skin = rgb(0xA8D86E);
// Black at 0.4 opacity: white behind it keeps 60 percent of its brightness, so the scene stays
// visible.
inline constexpr Color veil = rgb(0x000000, 0.4f);

}  // namespace mm::palette
