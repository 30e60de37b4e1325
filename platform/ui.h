// User interface: canvases and the elements drawn on them. An element's rect is
// its object's size and scale at its position (reference pixels from the
// canvas centre, y up).
//
// Usage, for game code:
//   auto& canvas = scene.create("Canvas").add<Canvas>();       // on top of the world
//   canvas.object().addChild("Score").add<Text>().text = "0";
//   label.add<Canvas>().renderMode = RenderMode::World;         // text riding on a world object:
//   label.localScale = {0.01f, 0.01f};                          //   100 layout units = 1 world unit
//   struct Piece : Component {                                  // drag and drop (object.h lists the events)
//       bool handles(Pointer p) const override { return p == Pointer::Drag || p == Pointer::EndDrag; }
//       void onPointer(Pointer p, const PointerData& e) override {
//           if (p == Pointer::Drag) object().localPosition = object().localPosition + e.delta * (1 / canvas->scaleFactor());
//       }
//   };
// Pointer events go to the topmost element whose Image (or RawImage) is a
// pointer target (raycastTarget), unless a CanvasGroup above it lets them
// through; a ScrollRect's viewport hides (and shields from the pointer) the
// parts of its content outside it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/object.h"

namespace mm {

class Camera;

enum class RenderMode {
    Overlay,  // fixed on the screen, above every world sprite
    Camera,   // fixed on the screen in front of the camera, but drawn among the world
              // sprites at its sortingOrder (before sprites of the same order)
    World,    // placed in the world: the canvas object's position is in world units and its
              // scale is world units per layout unit; drawn among the sprites by sortingOrder
};

// The root of a UI tree: a scene root, or (World) any object in the world.
// Higher sortingOrder draws on top and is hit first.
class Canvas : public Component {
public:
    MM_COMPONENT(Canvas)
    int sortingOrder = 0;
    RenderMode renderMode = RenderMode::Overlay;
    Ref<Camera> worldCamera;  // the camera a Camera or World canvas is seen through; none: the main camera

    // Switches the drawing mode. Camera or Overlay to World leaves the canvas
    // where it shows now, fixed in the world from then on; World back to a screen
    // mode puts it in front of the camera again as it was.
    void setRenderMode(RenderMode mode);
    // Screen pixels per layout unit: divide a pointer movement by it to move an element.
    float scaleFactor() const;
    // The camera it is seen through (worldCamera, else the main camera); may be null.
    Camera* camera() const;

    void fields(FieldVisitor& f) override {
        f("sortingOrder", sortingOrder);
        f("worldCamera", worldCamera);
    }

private:
    Vec2 screenPosition_, screenScale_{1, 1};  // the placement to go back to from World
};

// Multiplies the alpha of everything below it; with blocksRaycasts false the
// pointer passes through its elements to what lies beneath. With onTop its
// object and all below it are drawn after everything else of the frame, and
// hit first, outside the clip of any scroll view above it (a held element).
class CanvasGroup : public Component {
public:
    MM_COMPONENT(CanvasGroup)
    float alpha = 1;
    bool blocksRaycasts = true;
    bool onTop = false;
    void fields(FieldVisitor& f) override {
        f("alpha", alpha);
        f("blocksRaycasts", blocksRaycasts);
        f("onTop", onTop);
    }
};

// A scroll view: its object's rect is the viewport, which clips its children;
// `content`, a child, moves inside it by dragging and by code and is kept
// within its ends (a content no wider than the viewport does not move across).
class ScrollRect : public Component {
public:
    MM_COMPONENT(ScrollRect)
    Ref<Object> content;
    bool horizontal = true;  // dragging moves the content across
    bool vertical = true;    // dragging moves it up and down

    // 0 shows the content's left end, 1 its right end.
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float position);  // clamped to 0..1
    // 0 shows the content's bottom, 1 its top.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float position);

    bool handles(Pointer p) const override {
        return p == Pointer::BeginDrag || p == Pointer::Drag || p == Pointer::EndDrag;
    }
    void onPointer(Pointer p, const PointerData& data) override;
    void fields(FieldVisitor& f) override {
        f("content", content);
        f("horizontal", horizontal);
        f("vertical", vertical);
    }

private:
    float normalized(int axis) const;
    void setNormalized(int axis, float position);
    float stored_[2] = {0, 0};  // the position asked for while the content cannot move
};

class Text : public Component {
public:
    MM_COMPONENT(Text)
    std::string text;
    float fontSize = 56;
    Color color = rgb(0x2B2B3A);
    TextAlign align = TextAlign::Center;
    bool wrap = true;  // false: one line, drawn smaller when wider than the box (a score of any length)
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
    float fillAmount = 1;       // 0..1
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
// The element's rect in screen (reference) pixels, origin bottom-left, y up;
// through the camera for an element of a World canvas.
Rect screenRect(const Object& element);
// True when the object lies under a canvas.
bool onCanvas(const Object& object);
// Every active live canvas not inside another (scene roots, and World canvases
// anywhere in the world), in tree order.
std::vector<Canvas*> canvases();
// The nearest canvas at or above the object, or null.
Canvas* canvasOf(const Object& object);
// Whether the object's CanvasGroup lifts it above everything (CanvasGroup::onTop).
bool onTop(const Object& object);
// The part of the screen the element may show in: where the viewports of the
// scroll views above it overlap (screen pixels), up to the nearest element on
// top; false when none clips it.
bool clipRect(const Object& element, Rect& clip);
// The overlap of two rectangles (an empty rect at a's centre when they do not meet).
Rect intersect(const Rect& a, const Rect& b);
}  // namespace ui

}  // namespace mm
