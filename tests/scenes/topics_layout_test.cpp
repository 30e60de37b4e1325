// The topics screen as the games fill it (up to nine cards): every button keeps
// 48 px clear of the screen's edges and 24 px clear of every other button.
#include <gtest/gtest.h>

#include <functional>

#include "platform/geometry.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

TEST(TopicsScreen, ButtonsKeepClearOfTheEdgesAndOfEachOther) {
    test::App app;
    scene::load("TopicsScreen");
    app.engine().frame(false);
    std::vector<std::pair<std::string, Rect>> buttons;
    for (Object* root : app.engine().liveRoots())
        test::forEachActiveObject(*root, [&](Object& o) {
            if (o.get<Button>()) buttons.emplace_back(o.path(), ui::screenRect(o));
        });
    ASSERT_GE(buttons.size(), 5u);  // back, website and the birds' three cards at least
    constexpr float kEdge = 48, kGap = 24;
    for (auto& [name, r] : buttons) {
        EXPECT_GE(r.center.x - r.size.x / 2, kEdge) << name;
        EXPECT_LE(r.center.x + r.size.x / 2, kReferenceWidth - kEdge) << name;
        EXPECT_GE(r.center.y - r.size.y / 2, kEdge) << name;
        EXPECT_LE(r.center.y + r.size.y / 2, kReferenceHeight - kEdge) << name;
    }
    for (std::size_t i = 0; i < buttons.size(); ++i)
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const Rect &a = buttons[i].second, &b = buttons[j].second;
            float apartX = std::abs(a.center.x - b.center.x) - (a.size.x + b.size.x) / 2;
            float apartY = std::abs(a.center.y - b.center.y) - (a.size.y + b.size.y) / 2;
            EXPECT_GE(std::max(apartX, apartY), kGap) << buttons[i].first << " and " << buttons[j].first;
        }
}

}  // namespace
}  // namespace mm
