// The honey numbers screens: a drop falls into the pot and is gone before it
// could show through the pot's narrowing lower half or past the round ends of
// its rim; the number's plate is never seen without words on it.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui.h"

#include "tests/support/harness.h"

namespace mm {
namespace {

Object* find(Engine& engine, const std::string& name) {
    Object* found = nullptr;
    std::function<void(Object&)> walk = [&](Object& o) {
        if (!found && o.name == name) found = &o;
        for (auto& child : o.children()) walk(*child);
    };
    for (Object* root : engine.liveRoots()) walk(*root);
    return found;
}

TEST(HoneyDrops, StayInsideThePotUntilTheyAreGone) {
    constexpr float kRimEnd = 0.1f;  // world units of the rim's rounded ends
    struct Case {
        const char* button;
        const char* drop;
    };
    for (Case c : {Case{"once", "Honey (copy)"}, Case{"tens", "Honey1 (copy)"}, Case{"hundreds", "Honey2 (copy)"}}) {
        SCOPED_TRACE(c.button);
        test::App app;
        app.script(std::string("rand 500\nload PlaceValue_Game\nrun 2.2\ntap ") + c.button);
        Object* pot = find(app.engine(), "PotEmpty");
        ASSERT_NE(pot, nullptr);
        const float potLeft = pot->position().x - pot->size.x / 2, potRight = pot->position().x + pot->size.x / 2;
        int frames = 0;
        for (Object* drop = find(app.engine(), c.drop); drop; drop = find(app.engine(), c.drop), ++frames) {
            Vec2 at = drop->position();
            EXPECT_GE(at.x - drop->size.x / 2, potLeft + kRimEnd);
            EXPECT_LE(at.x + drop->size.x / 2, potRight - kRimEnd);
            EXPECT_GE(at.y - drop->size.y / 2, pot->position().y) << "below the pot's middle after " << frames << " frames";
            app.script("frames 1");
        }
        EXPECT_GT(frames, 50);  // it was there for its second
    }
}


TEST(HoneyPlate, ShowsOnlyWithWordsOnIt) {
    struct Case {
        const char* scene;
        const char* words;
        double at;  // seconds after the load
        bool shown;
    };
    const Case cases[] = {{"PlaceValue_Game", "Number", 0, false}, {"PlaceValue_Game", "Number", 1, false}, {"PlaceValue_Game", "Number", 2.2, true}, {"PlaceValue_HowToPlay", "txt", 0, false}, {"PlaceValue_HowToPlay", "txt", 1.5, false}, {"PlaceValue_HowToPlay", "txt", 2.1, true}, {"PlaceValue_HowToPlay", "txt", 15, false}, {"PlaceValue_HowToPlay", "txt", 19, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(c.at) + " s");
        test::App app;
        app.script("rand 345\nload " + std::string(c.scene) + "\nrun " + std::to_string(c.at));
        Object* plate = find(app.engine(), "NumberPlate");
        ASSERT_NE(plate, nullptr);
        Image* picture = find(app.engine(), "Plate")->get<Image>();
        Text* words = find(app.engine(), c.words)->get<Text>();
        EXPECT_EQ(picture->enabled, c.shown);
        EXPECT_EQ(!words->text.empty(), c.shown) << words->text;
    }
}

}  // namespace
}  // namespace mm
