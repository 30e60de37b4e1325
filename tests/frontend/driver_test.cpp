// The automation driver's errors, printing and comparisons.
#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/sprite.h"
#include "platform/ui.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

// A script and the whole error text it must end with, final newline included, since the two are
// compared for equality.
struct FailingCase {
    const char* script;
    const char* error;
};

// Names each case by its script in test listings, not by the bytes of two pointers.
void PrintTo(const FailingCase& c, std::ostream* out) { *out << ::testing::PrintToString(std::string(c.script)); }

class DriverFailures : public ::testing::TestWithParam<FailingCase> {};

// Each case gets a new App, so values queued or scenes loaded by one script cannot reach the next.
TEST_P(DriverFailures, ReportTheLineAndExitOne) {
    test::App app;
    EXPECT_EQ(app.failingScript(GetParam().script), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, DriverFailures,
    ::testing::Values(FailingCase{"scene\njump Play\n", "error: line 2: unknown command jump\n"},
                      FailingCase{"# comment\n\ntap Nobody\n", "error: line 3: no object Nobody\n"},
                      FailingCase{"text Label\n", "error: line 1: ambiguous path Label: Canvas/Play/Label, "
                                                  "Canvas/closePanel/yes/Label, Canvas/closePanel/no/Label\n"},
                      FailingCase{"expect scene == TopicsScreen\n",
                                  "error: line 1: expected scene == TopicsScreen, got Launcher\n"},
                      FailingCase{"rand 30\nload Addition\n",
                                  "error: line 2: queued random value 30 is outside the draw's range [1, 21) of "
                                  "integers\n"},
                      FailingCase{"key shift\n", "error: line 1: unknown key shift (escape, space, left, right, tab, enter, up, down, backspace, 0-9)\n"},
                      FailingCase{"field Menu Menu.nothing\n", "error: line 1: Menu has no field nothing\n"},
                      FailingCase{"frames 4294967716\n", "error: line 1: frames takes a count from 0 to 2147483647\n"},
                      FailingCase{"run 1\nrun nan\n",
                                  "error: line 2: run takes a time of zero or more seconds, up to 2147483647 frames\n"},
                      FailingCase{"run inf\n",
                                  "error: line 1: run takes a time of zero or more seconds, up to 2147483647 frames\n"},
                      FailingCase{"fps inf\n", "error: line 1: fps takes a rate from 1 to 1000\n"},
                      FailingCase{"fps 1e-300\n", "error: line 1: fps takes a rate from 1 to 1000\n"},
                      FailingCase{"screenshot /dev/full\n",
                                  "error: line 1: screenshot /dev/full: screenshot: cannot write /dev/full: No space "
                                  "left on device\n"}));

// Nine commands give nine lines in the same order. Text is printed in quotes, a missing store key
// as none, a reference to an object as its name, and a whole number without a decimal point.
TEST(Driver, PrintsValuesInTheirShortestForms) {
    test::App app;
    EXPECT_EQ(app.script("scene\ntimescale\ntext Heading\nactive closePanel\nexists Nobody\nstore Score\n"
                         "pos Play\nfield Menu Menu.closePanel\nfield Menu Menu.enabled\n"),
              "Launcher\n1\n\"Math Meadow\"\nfalse\nfalse\nnone\n0 -120\nclosePanel\ntrue\n");
}

// Play stands at 0 -120, so it is off by 0.4 in x and 0.3 in y, within the tolerance of 0.5.
// Quotes are needed only for text with a space in it.
TEST(Driver, ComparesTextsNumbersAndTolerances) {
    test::App app;
    app.script("expect text Heading == \"Math Meadow\"\n"
               "expect text Heading != Meadow\n"
               "expect pos Play ~ 0.4 -120.3 0.5\n"
               "set Score 12\nexpect store Score == 12\n");
}

// Reading the plays empties the whole list, even when the named object has none. The second
// `plays` therefore prints nothing, and a new App is needed to see the music's entry.
TEST(Driver, PlaysOfOneSourceTakesTheOthersToo) {
    test::App app;  // the launcher's music has started
    EXPECT_EQ(app.script("plays Heading\nplays\n"), "");
    test::App again;
    EXPECT_EQ(again.script("plays Music\n"), "Music music_meadow\n");
}

// Play goes from uncovered to fully covered, and a tap on it then leaves the scene as it was.
TEST(Driver, TapReachesOnlyWhatIsOnTop) {
    test::App app;
    // The open quit panel's veil covers the Play button.
    app.script("expect covered Play == 0\ntap Close\nexpect covered Play == 1\ntap Play\nexpect scene == Launcher\n");
}

// At the start of a line, indented or not, # always opens a comment. Later in a line it does so
// only when a space or the line's end follows: `#1` and `#topics` are arguments, and `scene`
// refuses the latter.
TEST(Driver, LoadsByBuildNumberAndReadsCommentsOnlyWhereTheyStart) {
    test::App app;
    EXPECT_EQ(app.script("#scene\n  # load Addition\nload #1 # the topics screen\nscene #\n"), "TopicsScreen\n");
    EXPECT_EQ(app.failingScript("scene #topics\n"), "error: line 1: scene takes 0 arguments\n");
}

// A world marker that draws nothing, a sprite, and three elements over them:
// a panel on the right half of the sprite, an invisible veil, and a bar filled
// to a quarter over the marker.
void coverScene(Scene& s) {
    Object& camera = s.create("Camera");
    camera.tag = "MainCamera";
    camera.add<Camera>();
    Object& sprite = s.create("sprite");
    // Two world units come out as 216 pixels, so one unit is 108. The marker at x = 4 is thus
    // centred at 432, where the bar is put.
    sprite.size = {2, 2};
    sprite.add<SpriteRenderer>();
    Object& marker = s.create("marker");
    marker.localPosition = {4, 0};
    marker.size = {1, 1};
    Object& ui = s.create("Canvas");
    ui.add<Canvas>();
    // Returns the Image so that callers can go on to change its fill, or reach its object.
    auto element = [&](const char* name, Vec2 at, Vec2 size, float alpha) -> Image& {
        Object& e = ui.addChild(name);
        e.localPosition = at;
        e.size = size;
        Image& img = e.add<Image>();
        img.color.a = alpha;
        return img;
    };
    // Spans x from 0 to 216 while the sprite spans -108 to 108. They share 0 to 108, half of the
    // sprite.
    element("panel", {108, 0}, {216, 216}, 1);  // the sprite is 216 px square at the centre
    // Lies over everything added before it, so if a fully transparent image counted, the sprite
    // and the panel would read 1.
    element("veil", {0, 0}, {1920, 1080}, 0);
    Image& bar = element("bar", {432, 0}, {108, 108}, 1);
    bar.fillMethod = FillMethod::Horizontal;
    bar.fillAmount = 0.25f;
    element("button", {-600, 0}, {200, 200}, 1).object().add<Button>();
    element("hidden", {0, 0}, {100, 100}, 1).object().setActive(false);
}

// The sprite reads 0.5 from the panel alone. The marker reads 0.25 because only the filled part of
// the bar counts, not its whole rectangle. An inactive object gives an error, not 0.
TEST(Driver, CoveredMeasuresWhatIsDrawnAboveAnObject) {
    test::App app({{"Cover", coverScene}});
    EXPECT_EQ(app.script("covered sprite\ncovered marker\ncovered panel\ncovered bar\n"), "0.5\n0.25\n0\n0\n");
    EXPECT_EQ(app.failingScript("covered hidden\n"), "error: line 1: Canvas/hidden is not shown\n");
}

TEST(Driver, ObjectsListsPathsActivityAndPointerTargets) {
    test::App app({{"Cover", coverScene}});
    std::string listed = app.script("objects\n");
    // The columns are path, active and pointer target. Only the button has both flags true; the
    // lines are searched for, so their order is left open.
    for (const char* line : {"sprite true false\n", "Canvas/hidden false false\n", "Canvas/button true true\n"})
        EXPECT_NE(listed.find(line), std::string::npos) << line << " in\n"
                                                        << listed;
}

}  // namespace
}  // namespace mm
