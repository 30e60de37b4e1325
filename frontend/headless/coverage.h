// How much of one thing in a frame the rest of the frame hides, from the draw
// list alone: rectangles as laid out (a text by its box, rotation ignored).
#pragma once

#include <cstddef>
#include <set>

#include "platform/draw.h"

namespace mm::headless {

// The fraction (0 to 1) of `target` that the items from `above` on hide,
// leaving out those drawn by `own` (the object and its descendants). An item
// fully transparent, or emptied by its fill, hides nothing.
float coveredFraction(const DrawList& list, Rect target, std::size_t above, const std::set<long>& own);

}  // namespace mm::headless
