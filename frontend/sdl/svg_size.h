// The intrinsic size an SVG document declares, without rasterising it.
#pragma once

#include <optional>
#include <string_view>

#include "platform/geometry.h"

namespace mm::sdl {

// Width and height of the root <svg> element in user units (plain or px numbers),
// taken from its viewBox when they are absent; nullopt when neither says.
std::optional<Vec2> svgSize(std::string_view document);

}  // namespace mm::sdl
