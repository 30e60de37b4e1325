// Every game's panels read alike: their buttons stand in one order, and the quit
// question invites staying, with its Yes clear of where the title's Play was.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/scene.h"
#include "platform/ui.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

// Every scene of the build list, loaded in turn, and its live objects (hidden panels too).
void forEveryScene(test::App& app, const std::function<void(const std::string& scene, Object&)>& fn) {
    for (const SceneEntry& entry : app.engine().options().buildList) {
        // The objects handed to fn belong to the scene just loaded, so callers copy out what they
        // need and keep no reference for the next load.
        app.script("load " + entry.name + "\n");
        for (Object* root : app.engine().liveRoots()) test::forEachObject(*root, [&](Object& o) { fn(entry.name, o); });
    }
}

Object* child(Object& o, const std::string& name) {
    // Looks at direct children only, and the first match wins.
    for (auto& c : o.children())
        if (c->name == name) return c.get();
    return nullptr;
}

bool isPanel(Object& o) {
    // A panel is known by its backing, a direct child with the right name and sprite, whatever the
    // object itself is called.
    Object* backing = child(o, "Panel");
    auto* image = backing ? backing->get<Image>() : nullptr;
    return image && image->sprite == "panel";
}

TEST(Panels, EveryPanelStandsHomeLeftThenPlayingAgainThenGoingOnThenTheRest) {
    // Icons of equal rank may stand in either order. An icon missing here makes at() throw, so a
    // new one needs a rank.
    const std::map<std::string, int> rank{{"icon_home", 0}, {"icon_retry", 1}, {"icon_restart", 1}, {"icon_next", 2}, {"icon_play", 2}, {"icon_question", 3}, {"icon_close", 4}};
    test::App app;
    int panels = 0;
    forEveryScene(app, [&](const std::string& scene, Object& o) {
        if (!isPanel(o)) return;
        std::vector<std::pair<float, std::string>> row;  // x, icon
        for (auto& b : o.children()) {
            Object* icon = b->get<Button>() ? child(*b, "Icon") : nullptr;
            if (icon) row.emplace_back(b->localPosition.x, icon->get<Image>()->sprite);
        }
        if (row.size() < 2) return;
        ++panels;
        // Equal x falls back to the icon's name: icon_close would sort before icon_home, ranks 4
        // then 0, and fail.
        std::sort(row.begin(), row.end());
        for (std::size_t i = 1; i < row.size(); ++i)
            EXPECT_LE(rank.at(row[i - 1].second), rank.at(row[i].second))
                << scene << " " << o.path() << ": " << row[i - 1].second << " left of " << row[i].second;
    });
    // Without this the test would pass if no panel were recognised.
    EXPECT_GT(panels, 0);
}

TEST(Panels, TheQuitQuestionInvitesStayingAndItsYesStandsClearOfTheTitlesPlay) {
    test::App app;
    // Taken by value before other scenes load, since the starting scene holds the title's Play.
    Rect play = ui::screenRect(*find("Play"));
    int questions = 0;
    forEveryScene(app, [&](const std::string& scene, Object& o) {
        auto* title = o.get<Text>();
        if (!title || title->text != "Stop playing?") return;
        ++questions;
        std::map<std::string, Object*> choice;
        for (auto& b : o.parent()->children())
            if (Object* label = b->get<Button>() ? child(*b, "Label") : nullptr) choice[label->get<Text>()->text] = b.get();
        // Leaves only this call of the lambda, so later scenes are still checked.
        ASSERT_TRUE(choice.count("Yes") && choice.count("No")) << scene;
        EXPECT_EQ(choice["Yes"]->get<Image>()->sprite, "button_secondary") << scene;
        EXPECT_EQ(choice["No"]->get<Image>()->sprite, "button_primary") << scene;
        for (auto* button : {choice["Yes"], choice["No"]}) {
            Rect r = ui::screenRect(*button);
            // Two rectangles are apart once their centres differ by half the summed sizes on
            // either axis: widths 200 and 300 need 250. Touching edges pass.
            bool apart = std::abs(r.center.x - play.center.x) >= (r.size.x + play.size.x) / 2 ||
                         std::abs(r.center.y - play.center.y) >= (r.size.y + play.size.y) / 2;
            EXPECT_TRUE(apart) << scene << " " << button->path();
        }
    });
    EXPECT_GT(questions, 0);
}

}  // namespace
}  // namespace mm
