// Building blocks the scene files compose: canvases, pictures, texts, buttons
// and panels, laid out in reference pixels from the canvas centre (y up).
#pragma once

#include <functional>
#include <string>

#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/ui.h"
#include "scenes/palette.h"

namespace mm {
class PointingHand;
}
namespace mm::common {
class Voice;
}

namespace mm::kit {

// A binding for a button: calls the method on the component while it lives.
template <class C, class... Args>
std::function<void()> bind(C& component, void (C::*method)(Args...), std::decay_t<Args>... args) {
    Ref<C> ref(component);
    return [ref, method, args...] {
        if (ref) (ref.get()->*method)(args...);
    };
}

Object& canvas(Scene& scene, const std::string& name, int sortingOrder = 0);
Object& camera(Scene& scene);
// A full-screen world picture behind everything.
// Draws the object as the picture at `size` world units, in its sorting order.
SpriteRenderer& sprite(Object& o, const std::string& picture, Vec2 size, int sortingOrder = 0);
Object& backdrop(Scene& scene, const std::string& sprite);
// A picture in the world: at a world point, of a size in world units, drawn in its order.
Object& worldPicture(Scene& scene, const std::string& name, const std::string& sprite, Vec2 at, Vec2 size,
                     int sortingOrder = 0);
// The object tagged "Music" with its looping tune and the music keeper.
Object& music(Scene& scene, const std::string& clip = "music_meadow");
// The same object kept by a game's own music keeper.
template <class Keeper>
Object& music(Scene& scene, const std::string& clip = "music_meadow");
Object& musicWithoutKeeper(Scene& scene, const std::string& clip);
Object& audio(Scene& scene, const std::string& name, const std::string& clip);
// The scene's voice channel (tagged "Voice"): an audio source with the Voice on it.
common::Voice& voice(Scene& scene, const std::string& name = "Voice", const std::string& clip = "");

Object& node(Object& parent, const std::string& name, Vec2 at, Vec2 size = {100, 100});
Image& image(Object& parent, const std::string& name, const std::string& sprite, Vec2 at, Vec2 size,
             Color color = {});
Text& text(Object& parent, const std::string& name, const std::string& words, Vec2 at, Vec2 size,
           float fontSize, Color color = palette::text);

enum class Style {
    Primary,
    Secondary,
    Round,
    RoundPrimary
};
struct ButtonDef {
    std::string name;
    Vec2 at;
    Vec2 size{240, 160};
    Style style = Style::Primary;
    std::string label;  // big white words, or empty
    std::string icon;   // an icon_ picture, or empty
    float fontSize = 72;
};
// The child of `parent` with this name, or null.
Object* childNamed(const Object& parent, const std::string& name);
Button& button(Object& parent, const ButtonDef& def, std::function<void()> onClick);
// A tutorial's pointing hand, named "hand", hidden until it first points; it sets off from `from`.
PointingHand& pointingHand(Object& parent, Vec2 from);
// A centred panel over a dark veil that blocks the screen below; built hidden.
Object& panel(Object& parent, const std::string& name, const std::string& title, Vec2 size = {1100, 700});

template <class Keeper>
Object& music(Scene& scene, const std::string& clip) {
    Object& o = musicWithoutKeeper(scene, clip);
    o.add<Keeper>();
    return o;
}

}  // namespace mm::kit
