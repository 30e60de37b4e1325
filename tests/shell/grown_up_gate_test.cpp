// The gate before the website when no browser takes the address: while the
// desktop finds out the gate waits; then the grown-up reads why and where the
// website is, and Back returns to the menu.
#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace mm {
namespace {

TEST(GrownUpGate, WithNoBrowserTheGateSaysSoAndBackReturns) {
    test::App app;
    app.host().browser = UrlOpen::Pending;
    app.script("load Menu_Add\nrand 4 7\ntap QuorelSite\ntap Digit4\ntap Digit7\ntap Enter\nframes 10\n"
               "expect scene == GrownUpGate\nexpect url != none\nexpect active keypad == false\n"
               "expect text task == \"\"\nexpect text message == \"One moment...\"\n");
    app.host().browser = UrlOpen::Failed;
    app.script("frames 1\nexpect scene == GrownUpGate\n"
               "expect text message == \"No web browser opened on this device. The website is "
               "https://example.org/maker\"\n"
               "tap Back\nframes 1\nexpect scene == Menu_Add\n");
}

TEST(GrownUpGate, ABrowserFoundLaterOpensTheWebsiteAndGoesBack) {
    test::App app;
    app.host().browser = UrlOpen::Pending;
    app.script("load Tess1Menu\nrand 4 7\ntap QuorelSite\ntap Digit4\ntap Digit7\ntap Enter\nframes 10\n"
               "expect scene == GrownUpGate\n");
    app.host().browser = UrlOpen::Opened;
    app.script("frames 2\nexpect scene == Tess1Menu\n");
}

}  // namespace
}  // namespace mm
