// The intrinsic size an SVG document declares, without rasterising it, and the same
// document narrowed to a band of rows, so a large raster can be made in parts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace mm::sdl {

// Width and height of the root <svg> element in user units (plain or px numbers),
// taken from its viewBox when they are absent; nullopt when neither gives a
// positive finite size.
std::optional<Vec2> svgSize(std::string_view document);

// The document showing only the rows of its own units from top to top + height, at the
// full width: rasterised at the same scale, it gives just those rows of the whole. Nullopt
// when the root does not declare a plain width and height, or maps a viewBox onto them.
std::optional<std::string> svgBand(std::string_view document, float top, float height);

}  // namespace mm::sdl
