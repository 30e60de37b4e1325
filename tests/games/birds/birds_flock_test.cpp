// The birds of both question scenes: how many of each colour sit where, who
// leaves, and flights that stand still while the game is paused.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>

#include "games/birds/bird_flight.h"
#include "platform/object.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

// Colours in rank order, each with the tree band its birds sit on.
constexpr std::array<std::pair<const char*, const char*>, 5> kColours{{{"Blue", "one_10OnTree"},
                                                                       {"Brown", "eleven_20OnTree"},
                                                                       {"Green", "twentyone_30OnTree"},
                                                                       {"Yellow", "thirtyone_40OnTree"},
                                                                       {"Violet", "fortyone_50OnTree"}}};
using Counts = std::array<int, 5>;  // blue, brown, green, yellow, violet

// Loads a question with its draws (a, b, two wrong answers, the button) and
// counts the birds of each colour once every flight is over.
Counts birdsAfterFlights(test::App& app, const char* scene, const char* draws) {
    app.script(std::string("rand ") + draws + "\nload " + scene + "\nrun 14\n");
    Counts counts{};
    for (std::size_t i = 0; i < kColours.size(); ++i)
        counts[i] = static_cast<int>(findAllWithTag(kColours[i].first).size());
    return counts;
}

TEST(BirdsByTens, EachQuestionLeavesTheColoursItShould) {
    struct Case {
        const char* scene;
        const char* draws;
        Counts after;
    };
    const Case cases[] = {
        {"Addition", "20 30 1 2 1", {10, 10, 10, 10, 10}},  // the whole tree
        {"Addition", "10 11 1 2 1", {10, 1, 0, 10, 0}},     // ten starting birds: yellow only
        {"Subtraction", "35 12 1 2 1", {0, 8, 10, 5, 0}},   // ten blue and two brown leave
        {"Subtraction", "50 50 1 2 1", {0, 0, 0, 0, 0}},    // every bird leaves
        {"Subtraction", "10 1 1 2 1", {9, 0, 0, 0, 0}},     // one blue bird leaves
        {"Subtraction", "50 31 1 2 1", {0, 0, 0, 9, 10}},   // three full colours and one yellow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.draws);
        test::App app;
        EXPECT_EQ(birdsAfterFlights(app, c.scene, c.draws), c.after);
    }
}

TEST(BirdsByTens, TwentyAndThirtyFillEveryTreePerchOncePerColourBand) {
    test::App app;
    birdsAfterFlights(app, "Addition", "20 30 1 2 1");
    std::set<std::pair<float, float>> taken;
    for (auto [tag, band] : kColours) {
        std::set<std::pair<float, float>> perches;
        for (int i = 0; i < 10; ++i) {
            Vec2 p = find(band + std::to_string(i))->position();
            perches.insert({p.x, p.y});
        }
        for (Object* bird : findAllWithTag(tag)) {
            Vec2 p = bird->position();
            EXPECT_TRUE(perches.count({p.x, p.y})) << bird->name << " of " << tag << " is not on " << band;
            taken.insert({p.x, p.y});
        }
    }
    EXPECT_EQ(taken.size(), 50u);
}

TEST(BirdsByTens, TheBirdsOfEachColourAreListedOnTheSubtractionControllerInTheirOrder) {
    test::App app;
    std::string out = app.script(
        "rand 12 3 1 2 1\nload Subtraction\n"
        "field LevelManSub LevelManSub.blueBirds\nfield LevelManSub LevelManSub.brownBirds\n"
        "field LevelManSub LevelManSub.greenBirds\n");
    std::string ten;
    for (int i = 0; i < 10; ++i) ten += (i ? " " : "") + std::string("blueBird (copy)");
    EXPECT_EQ(out, ten + "\nbrownBird (copy) brownBird (copy)\n\n");
}

// The first blue bird in flight, its perch, and where it is.
struct Flight {
    Ref<Object> bird;
    Ref<Object> perch;
    Vec2 at;
};

Flight firstBlueFlight() {
    for (Object* bird : findAllWithTag("Blue")) {
        auto* flight = bird->get<BirdFlight>();
        if (flight && flight->posToMove && bird->position() != flight->posToMove->position())
            return {Ref<Object>(*bird), flight->posToMove, bird->position()};
    }
    return {};
}

TEST(BirdFlights, StandStillWhilePausedAndGoOnToTheSamePerch) {
    struct Case {
        const char* scene;
        const char* draws;
        bool staysOnPerch;  // arriving birds perch; leaving birds vanish there
    };
    for (Case c : {Case{"Addition", "1 1 5 6 1", true}, Case{"Subtraction", "10 1 5 6 1", false}}) {
        SCOPED_TRACE(c.scene);
        test::App app;
        app.script(std::string("rand ") + c.draws + "\nload " + c.scene + "\nrun 3\ntap Pause\n");
        Flight before = firstBlueFlight();
        ASSERT_TRUE(before.bird);
        app.script("run 2\n");
        EXPECT_EQ(before.bird->position(), before.at);
        EXPECT_EQ(before.bird->get<BirdFlight>()->posToMove.get(), before.perch.get());

        app.script("tap pauseScreen/Resume\nrun 0.5\n");
        EXPECT_NE(before.bird->position(), before.at);
        EXPECT_EQ(before.bird->get<BirdFlight>()->posToMove.get(), before.perch.get());
        app.script("run 10\n");
        if (c.staysOnPerch) {
            ASSERT_TRUE(before.bird);
            EXPECT_EQ(before.bird->position(), before.perch->position());
        } else {
            EXPECT_FALSE(before.bird);
        }
    }
}

}  // namespace
}  // namespace mm
