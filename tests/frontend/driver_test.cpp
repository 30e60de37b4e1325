// The automation driver's errors, printing and comparisons.
#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace mm {
namespace {

struct FailingCase {
    const char* script;
    const char* error;
};

class DriverFailures : public ::testing::TestWithParam<FailingCase> {};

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
                      FailingCase{"key shift\n", "error: line 1: unknown key shift (escape, space, left, right)\n"},
                      FailingCase{"field Menu Menu.nothing\n", "error: line 1: Menu has no field nothing\n"}));

TEST(Driver, PrintsValuesInTheirShortestForms) {
    test::App app;
    EXPECT_EQ(app.script("scene\ntimescale\ntext Heading\nactive closePanel\nexists Nobody\nstore Score\n"
                         "pos Play\nfield Menu Menu.closePanel\nfield Menu Menu.enabled\n"),
              "Launcher\n1\n\"Math Meadow\"\nfalse\nfalse\nnone\n0 -120\nclosePanel\ntrue\n");
}

TEST(Driver, ComparesTextsNumbersAndTolerances) {
    test::App app;
    app.script("expect text Heading == \"Math Meadow\"\n"
               "expect text Heading != Meadow\n"
               "expect pos Play ~ 0.4 -120.3 0.5\n"
               "set Score 12\nexpect store Score == 12\n");
}

TEST(Driver, TapReachesOnlyWhatIsOnTop) {
    test::App app;
    // The open quit panel's veil covers the Play button.
    app.script("tap Close\ntap Play\nexpect scene == Launcher\n");
}

}  // namespace
}  // namespace mm
