// How the driver prints values: numbers in the shortest form that reads back
// exactly, texts as JSON strings, vectors and colours joined by blanks.
#pragma once

#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace mm::headless {

// The shortest text that reads back as `value`, in fixed or scientific notation,
// whichever is shorter (fixed on a tie): 1, 0.5, 1e+05, 1.5e-07, inf, nan. Zero is
// always "0".
std::string formatNumber(double value);
std::string formatNumber(float value);
// Reads a number: a decimal with an optional exponent and minus sign, inf, infinity
// or nan (any case). False when the whole text is not one, or when it lies beyond a
// double's range.
bool parseNumber(std::string_view text, double& out);
std::string formatVec(Vec2 v);
std::string formatColor(const Color& c);
std::string jsonString(const std::string& text);
// Reads a JSON string literal back; false when `text` is not one.
bool parseJsonString(const std::string& text, std::string& out);

}  // namespace mm::headless
