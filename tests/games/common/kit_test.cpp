// The kit's contracts, once: the countdown's periods and time points under time
// scales 0 and 1, the score book's best and its 32-bit ceiling, and panels
// that stop and restart time.
#include <gtest/gtest.h>

#include <limits>

#include "games/common/countdown.h"
#include "games/common/lives.h"
#include "games/common/panels.h"
#include "games/common/score_book.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "platform/time.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

// A question's clock as a game holds it: its own fields, handed to the countdown each frame.
class Clock : public Component {
public:
    MM_COMPONENT(Clock)
    common::Countdown timer;
    bool periods = true;  // tick; else one period run down by runDown
    float TimeLeft = 0;
    int timePoint = 3;
    // Counts the frames on which the countdown reported that time was up. With tick that is once
    // per period; with runDown it can go on counting, since nothing here starts a new period.
    int timeOuts = 0;
    void update() override {
        // Both calls change TimeLeft in place, and tick also lowers timePoint and refills the time
        // when a period is spent.
        if (periods ? timer.tick(TimeLeft, timePoint) : timer.runDown(TimeLeft, true)) ++timeOuts;
    }
};

// Loads the scene and returns its clock, ready to run. The frame has to come first, since the
// object is looked up in the loaded scene and the timer needs its Image and Text. That frame
// already ran update with a default timer, so the fields it may have changed are set again at the
// end.
Clock* clockScene(test::App& app, float period, bool periods, std::vector<common::TimeStep> steps) {
    scene::load("Clock");
    app.engine().frame(false);
    Object* o = find("Clock");
    auto* clock = o->get<Clock>();
    clock->periods = periods;
    clock->timer = {period, *o->get<Image>(), *o->get<Text>(), "+", std::move(steps)};
    clock->TimeLeft = period;  // the scene's first frame found no time left: start afresh
    clock->timePoint = 3;
    clock->timeOuts = 0;
    return clock;
}

// A scene table for test::App that holds just what the countdown needs: one object with a bar
// image, a label and the clock.
std::vector<SceneEntry> clockScenes() {
    return {{"Empty", [](Scene&) {}},
            {"Clock", [](Scene& s) {
                 Object& o = s.create("Clock");
                 o.add<Image>();
                 o.add<Text>();
                 o.add<Clock>();
             }}};
}

// With a period of 2 seconds, 1 second leaves half the bar and 2.1 seconds have cost one point.
// Ten seconds at scale 0 change nothing. Another 4.1 make 6.2 seconds of running time, so three
// periods are spent and no point is left.
TEST(Countdown, EachSpentPeriodCostsOnePointAndStartsAnew) {
    test::App app(clockScenes());
    Clock* clock = clockScene(app, 2, true, {});
    app.script("run 1");
    EXPECT_NEAR(clock->TimeLeft, 1, 0.02);
    EXPECT_NEAR(find("Clock")->get<Image>()->fillAmount, 0.5, 0.01);
    EXPECT_EQ(find("Clock")->get<Text>()->text, "+3");
    app.script("run 1.1");
    EXPECT_EQ(clock->timeOuts, 1);
    EXPECT_EQ(clock->timePoint, 2);
    time::setScale(0);
    app.script("run 10");
    EXPECT_EQ(clock->timeOuts, 1);
    EXPECT_EQ(clock->timePoint, 2);
    time::setScale(1);
    app.script("run 4.1");
    EXPECT_EQ(clock->timeOuts, 3);
    EXPECT_EQ(clock->timePoint, 0);
}

TEST(Countdown, AwardsThePointsOfTheStepTheTimeLeftIsAbove) {
    test::App app(clockScenes());
    Clock* clock = clockScene(app, 35, false, {{25, 3}, {15, 2}, {0, 1}});
    struct Case {
        float left;
        int points;
    };
    // A step counts when the time left is strictly above its bound: 25 earns 2 and 15 earns 1.
    // Below every bound, as at -1, the last step's points still hold.
    for (Case c : {Case{30, 3}, Case{25, 2}, Case{15.01f, 2}, Case{15, 1}, Case{0.5f, 1}, Case{-1, 1}})
        EXPECT_EQ(clock->timer.points(c.left), c.points) << c.left;
    // The runs stop half a second to either side of a bound: 35 - 9.5 = 25.5 shows +3, one second
    // more gives 24.5 and +2, and ten more give 14.5 and +1. The pause in between must not move
    // the time.
    app.script("run 9.5");
    EXPECT_EQ(find("Clock")->get<Text>()->text, "+3");
    time::setScale(0);
    app.script("run 30");
    EXPECT_EQ(find("Clock")->get<Text>()->text, "+3");
    EXPECT_EQ(clock->timeOuts, 0);
    time::setScale(1);
    app.script("run 1");
    EXPECT_EQ(find("Clock")->get<Text>()->text, "+2");
    app.script("run 10");
    EXPECT_EQ(find("Clock")->get<Text>()->text, "+1");
    app.script("run 15");
    EXPECT_GE(clock->timeOuts, 1);  // time is up, and stays up, until the game starts a new period
    EXPECT_EQ(find("Clock")->get<Text>()->text, "+1");
}

// The best starts at 5. A score of 3 leaves it, a score of 5 equals it without beating it, and 6
// raises it and is written to the store.
TEST(ScoreBook, RaisesTheBestOnlyWhenBeatenAndStopsAtTheLargest32BitValue) {
    test::App app(clockScenes());
    common::ScoreBook book("S", "Best");
    store::set("Best", 5);
    EXPECT_EQ(book.add(3), 3);
    EXPECT_EQ(book.best(), 5);
    EXPECT_EQ(book.add(2), 5);
    EXPECT_EQ(book.best(), 5);
    EXPECT_EQ(book.add(1), 6);
    EXPECT_EQ(store::get("Best"), 6);
    const std::int32_t most = std::numeric_limits<std::int32_t>::max();
    // The score is changed behind the book's back, and add must still count from the stored value.
    // Adding 3 to one below the maximum would overflow, so the sum stops at the maximum and stays
    // there on the next add.
    store::set("S", most - 1);
    EXPECT_EQ(book.add(3), most);
    EXPECT_EQ(book.add(3), most);
    EXPECT_EQ(store::get("Best"), most);
    // A reset clears the score and keeps the best.
    book.reset();
    EXPECT_EQ(book.score(), 0);
    EXPECT_EQ(book.best(), most);
    // The limit holds downwards too: taking 1 from the smallest value leaves it as it is.
    EXPECT_EQ(common::addPoints(std::numeric_limits<std::int32_t>::min(), -1), std::numeric_limits<std::int32_t>::min());
}

TEST(Panels, OpeningStopsTimeAndClosingRestartsIt) {
    test::App app(clockScenes());
    // The panel is made in whichever scene is active and starts hidden, so that opening it is a
    // visible change.
    Object& panel = app.engine().activeScene()->create("Panel");
    panel.setActive(false);
    common::openPanel(panel);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(time::scale(), 0);
    common::closePanel(panel);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(time::scale(), 1);
}

TEST(Lives, HeartsDimFromTheFirstAndIconsHideFromTheLast) {
    test::App app(clockScenes());
    Scene& s = *app.engine().activeScene();
    std::vector<Ref<Object>> hearts, icons;
    for (int i = 0; i < 3; ++i) {
        Object& h = s.create("H" + std::to_string(i));
        h.add<Image>().color = {1, 0, 0, 1};
        hearts.emplace_back(h);
        icons.emplace_back(s.create("I" + std::to_string(i)));
    }
    // Cuts each alpha to two decimals, so the check doesn't hang on the float's last digits.
    auto alphas = [&] {
        std::string a;
        for (auto& h : hearts) a += std::to_string(h->get<Image>()->color.a).substr(0, 4) + " ";
        return a;
    };
    // With 2 lives and 3 hearts, 3 - 2 = 1 heart is dimmed, counted from the front.
    common::dimHearts(hearts, 2);
    EXPECT_EQ(alphas(), "0.32 1.00 1.00 ");
    common::dimHearts(hearts, 4);  // more lives than hearts: unchanged
    EXPECT_EQ(alphas(), "0.32 1.00 1.00 ");
    // A negative count dims all the hearts and goes no further than the list.
    common::dimHearts(hearts, -1);
    EXPECT_EQ(alphas(), "0.32 0.32 0.32 ");
    // Icons work the other way round: those whose index is below the number of lives stay, so one
    // life keeps the first.
    common::showLives(icons, 1);
    EXPECT_TRUE(icons[0]->activeSelf());
    EXPECT_FALSE(icons[1]->activeSelf());
    EXPECT_FALSE(icons[2]->activeSelf());
}

}  // namespace
}  // namespace mm
