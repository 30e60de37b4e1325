// The gate before the website when no browser takes the address: while the
// desktop finds out the gate waits; then the grown-up reads why and where the
// website is, and Back returns to the menu. Keys typed quicker than a frame keep
// their order.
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

TEST(GrownUpGate, KeysTypedWithinOneFrameKeepTheirOrder) {
    test::App app;
    app.script("rand 6 3\ntap OpenCorner\nexpect scene == GrownUpGate\n");
    for (Key k : {Key::Digit6, Key::Digit6, Key::Backspace, Key::Digit3}) {
        app.host().push(KeyEvent{k, true});
        app.host().push(KeyEvent{k, false});
    }
    app.script("frames 1\nexpect text entry == \"63\"\n");
    for (Key k : {Key::Backspace, Key::Digit2, Key::Enter}) app.host().push(KeyEvent{k, true});
    app.script("frames 1\nexpect text entry == \"\"\nexpect text message == \"That is not it. Here is a new number.\"\n");
}

}  // namespace
}  // namespace mm
