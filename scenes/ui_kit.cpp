/*
 * Builds the scene objects that the scene files compose, each function creating an object, setting
 * its components and returning a reference for the caller to wire further. World pictures go
 * through sprite() and are sized in world units; canvas elements go through node() and are placed
 * in reference pixels relative to their parent. Buttons and panels are assembled from the same
 * image() and text() calls, and the sound objects all start from audio(). No state is kept here
 * between calls.
 */
#include "scenes/ui_kit.h"

#include "games/common/pointing_hand.h"

#include "games/common/do_not_destroy.h"
#include "games/common/music.h"
#include "games/common/voice.h"
#include "platform/audio.h"
#include "platform/camera.h"

namespace mm::kit {

namespace {
constexpr float kWorldHeight = 10;  // world units the camera shows
// A 16:9 view: 10 units high gives about 17.8 wide.
constexpr float kWorldWidth = kWorldHeight * 16 / 9;
}  // namespace

Object& canvas(Scene& scene, const std::string& name, int sortingOrder) {
    Object& o = scene.create(name);
    o.size = {kReferenceWidth, kReferenceHeight};
    o.add<Canvas>().sortingOrder = sortingOrder;
    return o;
}

Object& camera(Scene& scene) {
    Object& o = scene.create("Main Camera");
    o.tag = "MainCamera";
    o.add<Camera>().background = palette::sky_bottom;
    return o;
}

SpriteRenderer& sprite(Object& o, const std::string& picture, Vec2 size, int sortingOrder) {
    o.size = size;
    auto& sr = o.add<SpriteRenderer>();
    sr.sprite = picture;
    sr.sortingOrder = sortingOrder;
    return sr;
}

Object& backdrop(Scene& scene, const std::string& sprite) {
    Object& o = scene.create("Backdrop");
    // Qualified because the parameter named sprite hides the function.
    kit::sprite(o, sprite, {kWorldWidth, kWorldHeight}, -100);
    return o;
}

Object& worldPicture(Scene& scene, const std::string& name, const std::string& sprite, Vec2 at, Vec2 size,
                     int sortingOrder) {
    Object& o = scene.create(name);
    o.localPosition = at;
    kit::sprite(o, sprite, size, sortingOrder);
    return o;
}

Object& music(Scene& scene, const std::string& clip) {
    Object& o = musicWithoutKeeper(scene, clip);
    o.add<DoNotDestroy>();
    return o;
}

// Kept apart from the keeper so that music() and its template form can each add their own to the
// same source.
Object& musicWithoutKeeper(Scene& scene, const std::string& clip) {
    Object& o = audio(scene, "Music", clip);
    o.tag = "Music";
    auto& source = *o.get<AudioSource>();
    source.loop = true;
    source.playOnAwake = true;
    source.volume = common::kMusicVolume;
    source.channel = SoundChannel::Music;
    return o;
}

Object& audio(Scene& scene, const std::string& name, const std::string& clip) {
    Object& o = scene.create(name);
    o.add<AudioSource>().clip = clip;
    return o;
}

common::Voice& voice(Scene& scene, const std::string& name, const std::string& clip) {
    Object& o = audio(scene, name, clip);
    o.tag = "Voice";
    return o.add<common::Voice>();
}

Object& node(Object& parent, const std::string& name, Vec2 at, Vec2 size) {
    Object& o = parent.addChild(name);
    o.localPosition = at;
    o.size = size;
    return o;
}

// Touches are turned off, so a picture laid over a button or leaf doesn't take them.
Image& image(Object& parent, const std::string& name, const std::string& sprite, Vec2 at, Vec2 size, Color color) {
    auto& img = node(parent, name, at, size).add<Image>();
    img.sprite = sprite;
    img.color = color;
    img.raycastTarget = false;
    return img;
}

Text& text(Object& parent, const std::string& name, const std::string& words, Vec2 at, Vec2 size, float fontSize,
           Color color) {
    auto& t = node(parent, name, at, size).add<Text>();
    t.text = words;
    t.fontSize = fontSize;
    t.color = color;
    return t;
}

// Looks at direct children only and returns the first match; the parent still owns the object.
Object* childNamed(const Object& parent, const std::string& name) {
    for (auto& child : parent.children())
        if (child->name == name) return child.get();
    return nullptr;
}

Button& button(Object& parent, const ButtonDef& def, std::function<void()> onClick) {
    // Indexed by Style, so the order must match the enum.
    static const char* sprites[] = {"button_primary", "button_secondary", "button_round", "button_round_primary"};
    Object& o = node(parent, def.name, def.at, def.size);
    // Added directly, since image() would turn off the touches a button needs.
    auto& img = o.add<Image>();
    img.sprite = sprites[static_cast<int>(def.style)];
    auto& b = o.add<Button>();
    if (def.style == Style::Primary) b.pressedSprite = "button_primary_pressed";
    b.onClick.push_back(std::move(onClick));
    // With icon and label on a 240 x 160 button, the icon is 96 px, centred at -48, and the label
    // is centred at 48 in a width of 240 - 96 - 24 = 120. Either one alone is centred.
    float iconSize = std::min(def.size.x, def.size.y) * 0.6f;
    bool both = !def.icon.empty() && !def.label.empty();
    if (!def.icon.empty())
        image(o, "Icon", def.icon, {both ? -def.size.x / 2 + iconSize * 0.75f : 0, 0}, {iconSize, iconSize});
    if (!def.label.empty()) {
        float shift = both ? iconSize * 0.5f : 0;
        text(o, "Label", def.label, {shift, 0}, {def.size.x - 2 * shift - 24, def.size.y}, def.fontSize, palette::label);
    }
    return b;
}

PointingHand& pointingHand(Object& parent, Vec2 from) {
    auto& hand = image(parent, "hand", "hand_point", from, {120, 160}).object().add<PointingHand>();
    // Measured from the centre: 80 is the top edge of the 160 px height.
    hand.tip = {-23, 80};  // the finger's tip in the picture
    return hand;
}

// Returns the veil, not the inner picture, so content added by callers is placed from the screen's
// centre and is shown or hidden along with it.
Object& panel(Object& parent, const std::string& name, const std::string& title, Vec2 size) {
    Object& veil = node(parent, name, {0, 0}, {kReferenceWidth, kReferenceHeight});
    auto& shade = veil.add<Image>();
    shade.color = palette::veil;
    image(veil, "Panel", "panel", {0, 0}, size);
    if (!title.empty()) text(veil, "Title", title, {0, size.y / 2 - 110}, {size.x - 120, 120}, 88);
    veil.setActive(false);
    return veil;
}

}  // namespace mm::kit
