// Small value types shared by every facility: vectors, colours, rectangles, and
// the one conversion between the degrees that rotations are kept in and radians.
#pragma once

#include <cmath>
#include <numbers>

namespace mm {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

constexpr float toRadians(float degrees) { return degrees * (std::numbers::pi_v<float> / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / std::numbers::pi_v<float>); }

// v turned counter-clockwise by `degrees` about the origin.
inline Vec2 rotated(Vec2 v, float degrees) {
    const float r = toRadians(degrees), c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

// Builds a colour from 0xRRGGBB and an alpha.
constexpr Color rgb(unsigned hex, float alpha = 1) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
}

// Axis-aligned rectangle given by its centre and size.
struct Rect {
    Vec2 center;
    Vec2 size;
    // A mirrored rect (negative size, from a negative scale) covers the same ground.
    bool contains(Vec2 p) const {
        return std::fabs(p.x - center.x) <= std::fabs(size.x) / 2 && std::fabs(p.y - center.y) <= std::fabs(size.y) / 2;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace mm
