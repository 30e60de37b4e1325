// What one frame shows, as a flat list the host paints in order (back to front).
// Coordinates are reference-canvas pixels: 1920 x 1080, origin top-left, y down.
#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

namespace mm {

inline constexpr float kReferenceWidth = 1920;
inline constexpr float kReferenceHeight = 1080;

enum class FillMethod {
    None,
    Horizontal,
    Vertical,
    Radial
};
enum class TextAlign {
    Left,
    Center,
    Right
};

struct DrawSprite {
    std::string sprite;  // art name (assets/art/NAME.svg); empty paints a flat rectangle
    Rect rect;           // where the whole sprite goes
    float rotation = 0;  // degrees, counter-clockwise
    Color color;         // multiplies the art; alpha includes canvas-group alpha
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;  // 0..1: the part shown, from the left, the bottom or 12 o'clock clockwise
    bool flipX = false;
    friend bool operator==(const DrawSprite&, const DrawSprite&) = default;
};

struct DrawText {
    std::string text;  // UTF-8
    Rect rect;         // the box the text is laid out in
    float fontSize = 48;
    Color color;
    TextAlign align = TextAlign::Center;
    bool wrap = true;    // wrap at the box's width; otherwise one line, set smaller when wider than the box
    float rotation = 0;  // degrees, counter-clockwise, about the box's centre
    friend bool operator==(const DrawText&, const DrawText&) = default;
};

struct DrawImage {  // a picture the platform owns (a video frame): RGBA8, row-major
    const std::vector<unsigned char>* pixels = nullptr;
    int width = 0, height = 0;
    long serial = 0;  // changes whenever the pixels do
    Rect rect;
    Color color;
    friend bool operator==(const DrawImage&, const DrawImage&) = default;
};

struct DrawItem {
    enum class Kind {
        Sprite,
        Text,
        Image
    } kind = Kind::Sprite;
    DrawSprite sprite;
    DrawText text;
    DrawImage image;
    long owner = 0;        // serial of the object that drew it
    bool clipped = false;  // when set, nothing of the item shows outside `clip`
    Rect clip;
    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

struct DrawList {
    Color clear = rgb(0xCFEFFF);
    std::vector<DrawItem> items;
    friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace mm
