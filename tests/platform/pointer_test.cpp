// Pointer contracts: drag and drop between UI elements, what lets the pointer
// through, and presses, drags and releases on world objects' colliders.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

std::vector<std::string> g_events;

// Logs the UI events it handles as "object event [dragged]"; a piece follows the pointer.
class PointerLog : public Component {
public:
    MM_COMPONENT(PointerLog)
    bool piece = false;  // handles the drag events (else only down, click and drop)
    bool handles(Pointer p) const override {
        bool drag = p == Pointer::BeginDrag || p == Pointer::Drag || p == Pointer::EndDrag;
        return piece ? drag || p == Pointer::Down : !drag;
    }
    void onPointer(Pointer p, const PointerData& e) override {
        static const char* names[] = {"down", "up", "click", "begin", "drag", "end", "drop"};
        std::string line = object().name + " " + names[static_cast<int>(p)];
        if (e.dragged) line += " " + e.dragged->name;
        if (p != Pointer::Drag) g_events.push_back(line);
        if (p == Pointer::Drag) object().localPosition = object().localPosition + e.delta;
    }
};

// Logs the world-object pointer calls of its object.
class TouchLog : public Component {
public:
    MM_COMPONENT(TouchLog)
    void onTouched() override { g_events.push_back(object().name + " touched"); }
    void onTouchDrag() override {
        if (g_events.empty() || g_events.back() != object().name + " held") g_events.push_back(object().name + " held");
    }
    void onTouchReleased() override {
        g_events.push_back(object().name + " released at " + std::to_string(int(input::pointerPosition().x)));
    }
};

Object& element(Object& parent, const std::string& name, Vec2 at) {
    Object& o = parent.addChild(name);
    o.localPosition = at;
    o.size = {200, 200};
    o.add<Image>();
    o.add<PointerLog>();
    return o;
}

void dragScene(Scene& s) {
    Object& canvas = s.create("Canvas");
    canvas.add<Canvas>();
    element(canvas, "slot", {400, 0});
    element(canvas, "other", {-400, 0});
    element(canvas, "piece", {0, 0}).get<PointerLog>()->piece = true;
}

class PointerTest : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }
};

TEST_F(PointerTest, ADropGoesToTheElementUnderTheDraggedPieceBeforeTheDragEnds) {
    test::App app({{"Drag", dragScene}});
    app.script("drag piece slot\n");
    EXPECT_EQ(g_events, (std::vector<std::string>{"piece down", "piece begin piece", "slot drop piece",
                                                  "piece end piece"}));
    EXPECT_EQ(find("piece")->localPosition, (Vec2{400, 0}));  // it followed the pointer and lies on the slot
    EXPECT_EQ(input::selected(), find("piece"));
}

TEST_F(PointerTest, ReleasingOverNothingEndsTheDragWithNoDrop) {
    test::App app({{"Drag", dragScene}});
    app.script("drag piece world 0 4\n");
    EXPECT_EQ(g_events, (std::vector<std::string>{"piece down", "piece begin piece", "piece end piece"}));
}

TEST_F(PointerTest, AMirroredElementTakesPressesWhereItIsDrawn) {
    test::App app({{"Drag", dragScene}});
    find("slot")->localScale = {-1, 1};  // facing the other way
    app.script("tap slot\n");
    EXPECT_EQ(g_events.front(), "slot down");
}

TEST_F(PointerTest, APressPassesThroughCanvasGroupsThatLetItAndImagesThatAreNoTargets) {
    test::App app({{"Layers", [](Scene& s) {
                        Object& canvas = s.create("Canvas");
                        canvas.add<Canvas>();
                        element(canvas, "below", {0, 0});
                        element(canvas, "glass", {0, 0}).get<Image>()->raycastTarget = false;
                        element(canvas, "group", {0, 0}).add<CanvasGroup>().blocksRaycasts = false;
                    }}});
    app.script("tap below\n");
    EXPECT_EQ(g_events, (std::vector<std::string>{"below down", "below up", "below click"}));
    find("group")->get<CanvasGroup>()->blocksRaycasts = true;
    g_events.clear();
    app.script("tap below\n");
    EXPECT_EQ(g_events.front(), "group down");
}

TEST_F(PointerTest, AWorldObjectHearsItsPressEveryHeldFrameAndTheRelease) {
    test::App app({{"World", [](Scene& s) {
                        Object& rock = s.create("rock");
                        rock.size = {2, 2};
                        rock.add<Collider2D>();
                        rock.add<TouchLog>();
                        Object& canvas = s.create("Canvas");
                        canvas.add<Canvas>();
                        element(canvas, "cover", {-860, 0});  // over the left edge of the screen
                    }}});
    app.script("down rock\nmove world 3 0\nframes 3\nup\n");
    EXPECT_EQ(g_events, (std::vector<std::string>{"rock touched", "rock held", "rock released at 1284"}));
    g_events.clear();
    find("rock")->localPosition = {-8, 0};  // now under the UI element
    app.script("tap rock\n");
    EXPECT_EQ(g_events, (std::vector<std::string>{"cover down", "cover up", "cover click"}));
}

TEST_F(PointerTest, ThePrimaryPointersPressAndReleaseReadForOneFrame) {
    test::App app({{"Empty", [](Scene& s) { s.create("nothing"); }}});
    app.script("run 0.4\n");  // past the new screen's guard
    app.host().push(PointerEvent{PointerEvent::Type::Down, {100, 80}});
    app.engine().frame(false);
    EXPECT_TRUE(input::pointerPressed());
    EXPECT_EQ(input::pointerPosition(), (Vec2{100, 1000}));  // y up
    app.engine().frame(false);
    EXPECT_FALSE(input::pointerPressed());
    EXPECT_TRUE(input::pointerHeld());
    app.host().push(PointerEvent{PointerEvent::Type::Up, {100, 80}});
    app.engine().frame(false);
    EXPECT_TRUE(input::pointerReleased());
}

// A press the system takes over, or that the game cancels (a pause does), lets
// go of everything it held and presses nothing; a cancelled press's own release reaches nothing.
TEST_F(PointerTest, ACancelledPressClicksNothingAndDropsNothing) {
    struct Case {
        const char* moves;  // driver lines that press and move, before the cancel
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"down slot\n", {"slot down", "slot up"}},
        {"down piece\nmove slot\n", {"piece down", "piece begin piece", "piece end piece"}},
    };
    for (bool byGame : {false, true}) {
        for (const Case& c : cases) {
            std::string what = std::string(c.moves) + (byGame ? " cancelled by the game" : " cancelled by the system");
            g_events.clear();
            test::App app({{"Drag", dragScene}});
            app.script(std::string("run 0.4\n") + c.moves);
            if (byGame) {
                input::cancelPress();
                EXPECT_FALSE(input::pointerHeld()) << what;
                app.host().push(PointerEvent{PointerEvent::Type::Move, {1300, 500}});
                app.host().push(PointerEvent{PointerEvent::Type::Up, {1360, 540}});  // over the slot
            } else {
                app.host().push(PointerEvent{PointerEvent::Type::Cancel, {1360, 540}});  // over the slot
            }
            app.engine().frame(false);
            EXPECT_EQ(input::pointerReleased(), !byGame) << what;  // the game's cancel let go a frame before
            EXPECT_FALSE(input::pointerHeld()) << what;
            EXPECT_EQ(g_events, c.events) << what;
            g_events.clear();
            app.script("tap other\n");  // the next press is whole again
            EXPECT_EQ(g_events, (std::vector<std::string>{"other down", "other up", "other click"})) << what;
        }
    }
}

// "First" has an element `go` that opens "Second" when pressed; "Second" has an
// element `button` in the same place and, as a panel may, sets the time scale to 0.
class GoOnPress : public Component {
public:
    MM_COMPONENT(GoOnPress)
    bool handles(Pointer p) const override { return p == Pointer::Down; }
    void onPointer(Pointer, const PointerData&) override { scene::load("Second"); }
};

std::vector<SceneEntry> twoScreens() {
    auto screen = [](const char* name, bool opener) {
        return [name, opener](Scene& s) {
            Object& canvas = s.create("Canvas");
            canvas.add<Canvas>();
            Object& o = element(canvas, name, {0, 0});
            if (opener) o.add<GoOnPress>();
            if (!opener) time::setScale(0);
        };
    };
    return {{"First", screen("go", true)}, {"Second", screen("button", false)}};
}

void rawPress(test::App& app, PointerEvent::Type type) {
    app.host().push(PointerEvent{type, {960, 540}});  // the screen's centre, where both elements lie
    app.engine().frame(false);
}

TEST_F(PointerTest, ANewScreenTakesNoPressInItsFirstFourTenthsOfASecondOfRealTime) {
    struct Case {
        int framesAfterLoad;  // at 60 frames a second; the press lands in the frame after them
        bool reaches;
    };
    for (Case c : {Case{0, false}, Case{5, false}, Case{22, false}, Case{23, true}, Case{60, true}}) {
        g_events.clear();
        test::App app(twoScreens());
        app.script("load Second\nframes " + std::to_string(c.framesAfterLoad) + "\n");
        rawPress(app, PointerEvent::Type::Down);
        EXPECT_EQ(input::pointerPressed(), c.reaches) << c.framesAfterLoad;
        rawPress(app, PointerEvent::Type::Up);
        EXPECT_EQ(input::pointerReleased(), c.reaches) << c.framesAfterLoad;
        const std::vector<std::string> clicked{"button down", "button up", "button click"};
        EXPECT_EQ(g_events, c.reaches ? clicked : std::vector<std::string>{}) << c.framesAfterLoad;
    }
}

TEST_F(PointerTest, APressBegunOnTheScreenBeforeNeverReachesTheNewOne) {
    test::App app(twoScreens());
    app.script("run 0.4\n");
    rawPress(app, PointerEvent::Type::Down);  // `go` opens "Second" with the press still held
    app.script("frames 60\n");
    EXPECT_EQ(scene::activeName(), "Second");
    EXPECT_FALSE(input::pointerHeld());
    g_events.clear();
    app.host().push(PointerEvent{PointerEvent::Type::Move, {990, 540}});
    rawPress(app, PointerEvent::Type::Up);
    EXPECT_FALSE(input::pointerReleased());
    EXPECT_EQ(g_events, std::vector<std::string>{});
    rawPress(app, PointerEvent::Type::Down);  // the next press is the new screen's
    rawPress(app, PointerEvent::Type::Up);
    EXPECT_EQ(g_events, (std::vector<std::string>{"button down", "button up", "button click"}));
}

TEST_F(PointerTest, TheHorizontalAxisFollowsTheHeldArrows) {
    test::App app({{"Empty", [](Scene& s) { s.create("nothing"); }}});
    app.script("hold right\n");
    EXPECT_EQ(input::horizontalAxis(), 1);
    app.script("hold left\n");
    EXPECT_EQ(input::horizontalAxis(), 0);
    app.script("release right\n");
    EXPECT_EQ(input::horizontalAxis(), -1);
    app.script("release left\nkey space\n");
    EXPECT_EQ(input::horizontalAxis(), 0);
}

}  // namespace
}  // namespace mm
