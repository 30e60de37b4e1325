/*
 * Feeds hand-made SDL events to an InputTranslator and compares what it adds to an InputBatch.
 * Mouse and finger events become pointer events on a 1920 by 1080 canvas, and key events become
 * the engine's keys. The translator remembers the press in progress between events, so the order
 * in which a test feeds them matters.
 */
#include "frontend/sdl/input_translator.h"

#include <gtest/gtest.h>

namespace mm::sdl {
namespace {

// `which` tells a real mouse, 0 here, from the one SDL invents for touches, SDL_TOUCH_MOUSEID.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Finger positions are fractions of the window from 0 to 1, not pixels as for the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Scancode code, bool repeat = false, Uint16 modifiers = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = modifiers;
    e.key.repeat = repeat;
    return e;
}

using Type = PointerEvent::Type;

// A pointer event cut down to what the tests compare. Equality is exact, so the inputs are chosen
// to give positions that floats hold exactly; the output operator makes failures readable.
struct Pointer {
    Type type;
    float x, y;
    friend bool operator==(const Pointer&, const Pointer&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Pointer& p) {
        return out << int(p.type) << " " << p.x << " " << p.y;
    }
};

std::vector<Pointer> pointers(const InputBatch& batch) {
    std::vector<Pointer> out;
    for (const auto& p : batch.pointer) out.push_back({p.type, p.position.x, p.position.y});
    return out;
}

class InputTranslatorTest : public ::testing::Test {
protected:
    // Window size first, then size in real pixels. With both at 1280 by 720, a window coordinate
    // grows by 1.5 on the canvas.
    void SetUp() override { input.setGeometry(1280, 720, 1280, 720); }
    // The batch is never emptied, so the result holds all pointer events since the test began, not
    // just those from this call.
    std::vector<Pointer> feed(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) input.translate(e, batch);
        return pointers(batch);
    }
    InputTranslator input;
    InputBatch batch;
};

// Motion before the press and after the release adds nothing. The press at 640, 360 becomes 960,
// 540, and the drag to 320, 180 becomes 480, 270.
TEST_F(InputTranslatorTest, TheLeftButtonIsThePointerWhileItIsHeld) {
    EXPECT_EQ(feed({mouseMotion(10, 10), mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360), mouseMotion(320, 180),
                    mouseButton(SDL_MOUSEBUTTONUP, 0, 0), mouseMotion(20, 20)}),
              (std::vector<Pointer>{{Type::Down, 960, 540}, {Type::Move, 480, 270}, {Type::Up, 0, 0}}));
}

// A touch already arrives as finger events, so taking SDL's mouse copy of it too would count each
// press twice.
TEST_F(InputTranslatorTest, OtherButtonsAndMouseEventsMadeFromTouchesAreIgnored) {
    EXPECT_EQ(feed({mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_BUTTON_RIGHT),
                    mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                    mouseMotion(100, 100, SDL_TOUCH_MOUSEID),
                    mouseButton(SDL_MOUSEBUTTONUP, 640, 360, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}),
              std::vector<Pointer>{});
}

// Finger 7 owns the pointer until it lifts, and nothing finger 8 does shows up. Its last position,
// 0.25 by 0.75, is 480, 810 on the canvas. The mouse press at the end proves that the pointer is
// free again.
TEST_F(InputTranslatorTest, TheFirstFingerIsThePointerAndLaterFingersAreIgnored) {
    EXPECT_EQ(feed({finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),
                    finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f),
                    finger(SDL_FINGERUP, 8, 0.2f, 0.2f), finger(SDL_FINGERUP, 7, 0.25f, 0.75f),
                    mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0)}),
              (std::vector<Pointer>{{Type::Down, 960, 540}, {Type::Move, 480, 540}, {Type::Up, 480, 810}, {Type::Down, 0, 0}}));
}

TEST_F(InputTranslatorTest, PositionsGoThroughTheLetterboxAndClampAtItsEdges) {
    // At full width the canvas is 720 of the 1000 pixels high, leaving 140 above and below. So y =
    // 500 gives (500 - 140) * 1.5 = 540, y = 20 falls in the upper bar and clamps to 0, and y =
    // 999 clamps to 1080.
    input.setGeometry(1280, 1000, 1280, 1000);  // the canvas sits 140 pixels down
    EXPECT_EQ(feed({mouseButton(SDL_MOUSEBUTTONDOWN, 640, 500), mouseMotion(640, 20), mouseMotion(1279, 999)}),
              (std::vector<Pointer>{{Type::Down, 960, 540}, {Type::Move, 960, 0}, {Type::Move, 1918.5f, 1080}}));
}

TEST_F(InputTranslatorTest, WindowCoordinatesScaleToTheRealPixelsOfADenseScreen) {
    // Each window unit is two pixels here: 320 becomes pixel 640, and that times 1.5 is 960.
    input.setGeometry(640, 360, 1280, 720);
    EXPECT_EQ(feed({mouseButton(SDL_MOUSEBUTTONDOWN, 320, 180)}), (std::vector<Pointer>{{Type::Down, 960, 540}}));
}

// The cancel carries the position of the last motion, 480, 540, not that of the press. A second
// release() finds no press and returns false. The button's late Up is dropped as well, so the
// count stays at three: Down, Move, Cancel.
TEST_F(InputTranslatorTest, LosingFocusMidPressCancelsThePressWhereThePointerWas) {
    feed({mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360), mouseMotion(320, 360)});
    EXPECT_TRUE(input.release(batch));
    EXPECT_EQ(pointers(batch).back(), (Pointer{Type::Cancel, 480, 540}));
    EXPECT_FALSE(input.release(batch));
    EXPECT_EQ(feed({mouseButton(SDL_MOUSEBUTTONUP, 320, 360)}).size(), 3u);
}

// An empty `key` means that the translator must ignore the scancode.
struct KeyCase {
    SDL_Scancode code;
    std::optional<Key> key;
    Uint16 modifiers = KMOD_NONE;
};

class KeyTranslationTest : public ::testing::TestWithParam<KeyCase> {};

// Sends a press, an auto-repeat and a release, of which just the press and the release may come
// through.
TEST_P(KeyTranslationTest, KeysMapToTheEnginesKeysAndRepeatsAreDropped) {
    InputTranslator input;
    InputBatch batch;
    input.translate(key(SDL_KEYDOWN, GetParam().code, false, GetParam().modifiers), batch);
    input.translate(key(SDL_KEYDOWN, GetParam().code, true, GetParam().modifiers), batch);
    input.translate(key(SDL_KEYUP, GetParam().code, false, GetParam().modifiers), batch);
    if (!GetParam().key) {
        EXPECT_TRUE(batch.keys.empty());
        return;
    }
    // Stops the test before the indexing below if an event is missing.
    ASSERT_EQ(batch.keys.size(), 2u);
    EXPECT_EQ(batch.keys[0].key, *GetParam().key);
    EXPECT_TRUE(batch.keys[0].down);
    EXPECT_EQ(batch.keys[1].key, *GetParam().key);
    EXPECT_FALSE(batch.keys[1].down);
}

// Several scancodes may share one engine key: A and Left, D and Right, the main digits and the
// keypad's. Tab is the one whose result depends on a modifier here, turning into Up with Shift
// held. The last two cases are keys without a meaning to the engine.
INSTANTIATE_TEST_SUITE_P(Keys, KeyTranslationTest,
                         ::testing::Values(KeyCase{SDL_SCANCODE_ESCAPE, Key::Escape},
                                           KeyCase{SDL_SCANCODE_AC_BACK, Key::Escape},
                                           KeyCase{SDL_SCANCODE_SPACE, Key::Space},
                                           KeyCase{SDL_SCANCODE_LEFT, Key::Left}, KeyCase{SDL_SCANCODE_A, Key::Left},
                                           KeyCase{SDL_SCANCODE_RIGHT, Key::Right},
                                           KeyCase{SDL_SCANCODE_D, Key::Right},
                                           KeyCase{SDL_SCANCODE_TAB, Key::Tab},
                                           KeyCase{SDL_SCANCODE_TAB, Key::Up, KMOD_LSHIFT},
                                           KeyCase{SDL_SCANCODE_RETURN, Key::Enter},
                                           KeyCase{SDL_SCANCODE_KP_ENTER, Key::Enter},
                                           KeyCase{SDL_SCANCODE_UP, Key::Up}, KeyCase{SDL_SCANCODE_DOWN, Key::Down},
                                           KeyCase{SDL_SCANCODE_1, Key::Digit1}, KeyCase{SDL_SCANCODE_9, Key::Digit9},
                                           KeyCase{SDL_SCANCODE_0, Key::Digit0}, KeyCase{SDL_SCANCODE_KP_0, Key::Digit0},
                                           KeyCase{SDL_SCANCODE_KP_1, Key::Digit1}, KeyCase{SDL_SCANCODE_KP_9, Key::Digit9},
                                           KeyCase{SDL_SCANCODE_BACKSPACE, Key::Backspace},
                                           KeyCase{SDL_SCANCODE_B, std::nullopt},
                                           KeyCase{SDL_SCANCODE_F11, std::nullopt}));

}  // namespace
}  // namespace mm::sdl
