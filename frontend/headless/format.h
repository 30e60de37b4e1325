// How the driver prints values: numbers in the shortest form that reads back
// exactly, texts as JSON strings, vectors and colours joined by blanks.
#pragma once

#include <string>

#include "platform/geometry.h"

namespace mm::headless {

std::string formatNumber(double value);
std::string formatNumber(float value);
std::string formatVec(Vec2 v);
std::string formatColor(const Color& c);
std::string jsonString(const std::string& text);
// Reads a JSON string literal back; false when `text` is not one.
bool parseJsonString(const std::string& text, std::string& out);

}  // namespace mm::headless
