// User interface: canvases and the elements drawn on them. An element's rect is
// its object's size and scale at its position (reference pixels from the
// canvas centre, y up).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/object.h"

namespace mm {

// The root of a UI tree. Higher sortingOrder draws on top and is hit first.
class Canvas : public Component {
public:
    MM_COMPONENT(Canvas)
    int sortingOrder = 0;
    void fields(FieldVisitor& f) override { f("sortingOrder", sortingOrder); }
};

// Multiplies the alpha of everything below it.
class CanvasGroup : public Component {
public:
    MM_COMPONENT(CanvasGroup)
    float alpha = 1;
    bool blocksRaycasts = true;
    void fields(FieldVisitor& f) override { f("alpha", alpha); }
};

class Text : public Component {
public:
    MM_COMPONENT(Text)
    std::string text;
    float fontSize = 56;
    Color color = rgb(0x2B2B3A);
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    void fields(FieldVisitor& f) override {
        f("text", text);
        f("fontSize", fontSize);
        f("color", color);
    }
};

class Image : public Component {
public:
    MM_COMPONENT(Image)
    std::string sprite;  // art name; empty is a flat rectangle of the colour
    Color color;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;  // 0..1
    bool raycastTarget = true;  // takes pointer events (and blocks what is below)
    void fields(FieldVisitor& f) override {
        f("sprite", sprite);
        f("color", color);
        f("fillAmount", fillAmount);
        f("raycastTarget", raycastTarget);
    }
};

// Shows a picture the platform owns (a video's frames).
class RawImage : public Component {
public:
    MM_COMPONENT(RawImage)
    Color color;
    bool raycastTarget = false;
    // The picture source; set by the video player facility.
    std::function<DrawImage()> texture;
    void fields(FieldVisitor& f) override { f("color", color); }
};

// Calls its bindings when pressed and released over it.
class Button : public Component {
public:
    MM_COMPONENT(Button)
    bool interactable = true;
    std::vector<std::function<void()>> onClick;
    std::string pressedSprite;  // shown while held, if set
    bool handles(Pointer p) const override { return p == Pointer::Down || p == Pointer::Up || p == Pointer::Click; }
    void onPointer(Pointer p, const PointerData&) override;
    void fields(FieldVisitor& f) override { f("interactable", interactable); }
    bool pressed() const { return pressed_; }

private:
    bool pressed_ = false;
};

// A horizontal slider over its object's rect; value in [minValue, maxValue].
// Each frame its fill image shows the value and its handle sits at it.
class Slider : public Component {
public:
    MM_COMPONENT(Slider)
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    Ref<Image> fillImage;  // filled horizontally up to the value, if set
    Ref<Object> handle;    // moved along the slider's width to the value, if set
    void update() override;
    // The value at a screen point, from the slider's rect.
    float valueAt(Vec2 screen) const;
    // A press or drag moves the value to the pointer; the slider's other
    // components hear the same event after it.
    bool handles(Pointer p) const override { return p == Pointer::Down || p == Pointer::Drag || p == Pointer::BeginDrag; }
    void onPointer(Pointer p, const PointerData& data) override;
    void fields(FieldVisitor& f) override {
        f("value", value);
        f("minValue", minValue);
        f("maxValue", maxValue);
        f("fillImage", fillImage);
        f("handle", handle);
    }
};

namespace ui {
// The element's rect in screen (reference) pixels, origin bottom-left, y up.
Rect screenRect(const Object& element);
// True when the object lies under a canvas.
bool onCanvas(const Object& object);
}  // namespace ui

}  // namespace mm
