// Where a place's honey drop shows, in world coordinates: the question, the
// tutorial and the scenes' layout all agree on these.
#pragma once

#include "platform/geometry.h"

namespace mm::place_value {

inline constexpr Vec2 kOnesSpot{2.9f, -1};
inline constexpr Vec2 kTensSpot{0.9f, 1.5f};
inline constexpr Vec2 kHundredsSpot{-1.1f, -1.3f};

}  // namespace mm::place_value
