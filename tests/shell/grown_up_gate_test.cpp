// The gate before the website when no browser takes the address: the grown-up
// reads why and where the website is, and Back returns to the menu.
#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace mm {
namespace {

TEST(GrownUpGate, WithNoBrowserTheGateSaysSoAndBackReturns) {
    test::App app;
    app.host().browser = false;
    app.script("load Menu_Add\nrand 4 7\ntap QuorelSite\ntap Digit4\ntap Digit7\ntap Enter\nframes 1\n"
               "expect scene == GrownUpGate\nexpect url != none\nexpect active keypad == false\n"
               "expect text task == \"\"\n"
               "expect text message == \"No web browser opened on this device. The website is "
               "https://example.org/maker\"\n"
               "tap Back\nframes 1\nexpect scene == Menu_Add\n");
}

}  // namespace
}  // namespace mm
