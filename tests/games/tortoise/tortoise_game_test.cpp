// The tortoise game: which template group the score picks, the four boxes,
// right and wrong answers, the ends of the way, stars, speed steps and the zoom.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "games/tortoise/character.h"
#include "games/tortoise/controller.h"
#include "games/tortoise/score.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "platform/sprite.h"
#include "platform/ui.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

// Draws for one spawn: the template index, the answer's rank among the four (0:
// the smallest; by default the lowest its count allows) and four for dealing (4, 3, 2, 1 left).
std::string spawnDraws(int index, const std::string& rest = "") {
    // The four options run from count minus rank to that plus 3 and must end at 25 at the latest,
    // so the rank cannot be below count minus 22. Index 24 is count 25 and needs rank 3 (22 to
    // 25); up to index 21 the result is 0.
    const int lowestRank = std::max(0, index + 1 - 22);
    // The order is the order in which a spawn takes its draws: index, rank, deal. A given `rest`
    // replaces the rank and the deal together, so it has to bring five numbers.
    return "rand " + std::to_string(index) + " " + (rest.empty() ? std::to_string(lowestRank) + " 0 0 0 0" : rest) +
           "\n";
}

// The game scene after Play, with its first tortoise spawned from template `index`.
struct Game {
    test::App app;
    // The draws are queued before Play is tapped because that tap leads to the first spawn, which
    // uses them up. The index must lie in 0 to 4, the group of a fresh score of 0.
    explicit Game(int index = 2) { app.script("load Tortoise_Game\n" + spawnDraws(index) + "tap Play\nframes 1\n"); }

    ControllerScript& cs() { return *ControllerScript::cs; }
    ScoreManagerScript& score() { return *ScoreManagerScript::sm; }
    // Needs a current tortoise. After a game over at the end of the way there is none, so the
    // tests of that state look at `currCaterPillar` itself.
    Object& tortoise() { return *cs().currCaterPillar; }
    // A spawn renames the boxes to the names they show, so a box is found by its present answer
    // and the same name may be missing after the next spawn.
    CharacterScript& box(const std::string& answer) { return *find(answer)->get<CharacterScript>(); }
    // The option boxes, in the order of their texts.
    std::vector<Object*> boxes() {
        std::vector<Object*> out;
        for (auto& t : cs().fourTexts) out.push_back(t->object().parent());
        return out;
    }
    // Not the opposite of `noBoxTakesTouches`: with some boxes on and some off both return false,
    // so a half-switched row fails whichever of the two a test expects.
    bool boxesTakeTouches() {
        auto b = boxes();
        return std::all_of(b.begin(), b.end(), [](Object* o) { return o->get<Collider2D>()->enabled; });
    }
    bool noBoxTakesTouches() {
        auto b = boxes();
        return std::none_of(b.begin(), b.end(), [](Object* o) { return o->get<Collider2D>()->enabled; });
    }
    // Reads the template, not the copy on the meadow. The two differ once a speed step comes while
    // a tortoise is already crawling.
    float templateSpeed(int index) { return cs().tortoiseArr[index]->get<CharacterScript>()->speed; }
};

// Each score opens a range of template indices whose upper end is excluded: 1 opens 5 to 9, so 5
// and 9 must be accepted and 10 refused. Zero and below share the first group and scores above 5
// open all 25; 5 itself has its own rule and its own test.
TEST(TortoiseSpawn, TheScorePicksTheTemplateGroup) {
    struct Case {
        int score;
        int low, high;  // the draw's range
    };
    for (Case c : {Case{0, 0, 5}, Case{-1, 0, 5}, Case{1, 5, 10}, Case{2, 10, 15}, Case{3, 15, 20}, Case{4, 20, 25},
                   Case{6, 0, 25}, Case{40, 0, 25}}) {
        SCOPED_TRACE("score " + std::to_string(c.score));
        Game game;
        // The score is written straight into the field, so a group is reached without playing up
        // to it.
        game.score().score = c.score;
        for (int index : {c.low, c.high - 1}) {
            game.app.script(spawnDraws(index));
            game.cs().SpawnRandomTortoise();
            EXPECT_EQ(game.cs().rndmNo, index);
            // Template names count from 1 while indices count from 0, so index 4 gives "5 (copy)".
            EXPECT_EQ(game.tortoise().name, std::to_string(index + 1) + " (copy)");
        }
        // A draw outside the group's range fails the script.
        game.app.script(spawnDraws(c.high));
        game.cs().SpawnRandomTortoise();
        EXPECT_FALSE(game.app.engine().takeScriptErrors().empty());
    }
}

// The previous index is the one the constructor's spawn used, here 3. Were an index drawn after
// all, the first queued 0 would be taken for it and "1 (copy)" would appear instead of "4 (copy)".
TEST(TortoiseSpawn, AtFivePointsThePreviousTemplateComesAgainWithoutADraw) {
    Game game(3);
    game.score().score = 5;
    game.app.script("rand 0 0 0 0 0 0 0\n");  // the wrong options and the deal only
    game.cs().SpawnRandomTortoise();
    EXPECT_EQ(game.cs().rndmNo, 3);
    EXPECT_EQ(game.tortoise().name, "4 (copy)");
    EXPECT_TRUE(game.app.engine().takeScriptErrors().empty());
}

TEST(TortoiseSpawn, TheBoxesHoldTheAnswerOnceAndThreeWrongNamesOfItsOwnList) {
    struct Case {
        int index;
        const char* draws;  // the rank, then the deal
        std::vector<std::string> boxes;
    };
    // In the second case rank 2 for count 3 gives the options 1 to 4, held as 3 2 1 4 with the
    // answer in front. The deal 3 2 1 0 then takes the last one left each time: 4, 1, 2, 3. In the
    // fourth, 23 22 21 20 dealt with 0 0 1 0 gives 23, 22, then 20 from the remaining 21 20, and
    // 21 last.
    const Case cases[] = {
        {2, "0 0 0 0 0", {"3", "4", "5", "6"}},  // 3's list: 1 2 4 5 6
        {2, "2 3 2 1 0", {"4", "1", "2", "3"}},  // drawn 2 1 4, dealt from the back
        {0, "0 1 1 0 0", {"2", "3", "1", "4"}},  // 1's list: 2 3 4
        {22, "3 0 0 1 0", {"23", "22", "20", "21"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Game game;
        // Integer division gives the score whose group holds the index: 2 and 0 need score 0, and
        // 22 needs score 4, which opens 20 to 24.
        game.score().score = c.index / 5;
        game.app.script(spawnDraws(c.index, c.draws));
        game.cs().SpawnRandomTortoise();
        std::vector<std::string> shown;
        for (Object* box : game.boxes()) {
            std::string text = box->getInChildren<Text>()->text;
            EXPECT_EQ(box->name, text);
            shown.push_back(text);
        }
        EXPECT_EQ(shown, c.boxes);
        // The answer stays first in `fourRandom` wherever the deal puts it on the boxes, as in the
        // case that shows 4 1 2 3.
        EXPECT_EQ(game.cs().fourRandom.front(), std::to_string(c.index + 1));
        EXPECT_TRUE(game.boxesTakeTouches());
        // The copy's list lost the three names drawn; the template's is whole.
        std::size_t listed = game.cs().tortoiseArr[c.index]->get<CharacterScript>()->wrongOptions.size();
        EXPECT_EQ(game.tortoise().get<CharacterScript>()->wrongOptions.size(), listed - 3);
    }
}

// The answer's rank among the four boxes is one even draw over every rank the
// counts 1 to 25 allow, and the four are then neighbouring counts.
TEST(TortoiseSpawn, TheAnswerIsAtEachRankItsCountAllowsAndTheOptionsAreNeighbouringCounts) {
    Game game;
    game.score().score = 6;  // any template can come
    for (int n = 1; n <= 25; ++n) {
        SCOPED_TRACE("count " + std::to_string(n));
        // The upper limit keeps the smallest option at 1 or more, the lower one keeps the largest
        // at 25 or less. Count 1 allows rank 0 alone, count 2 ranks 0 and 1, count 24 ranks 2 and
        // 3, and count 25 rank 3 alone.
        const int lowest = std::max(0, n - 22), highest = std::min(3, n - 1);
        for (int rank = lowest; rank <= highest; ++rank) {
            game.app.script(spawnDraws(n - 1, std::to_string(rank) + " 0 0 0 0"));
            game.cs().SpawnRandomTortoise();
            std::vector<int> shown;
            // The names become numbers before sorting, because as text "10" would come before "9"
            // and the ranks would be wrong.
            for (Object* box : game.boxes()) shown.push_back(std::stoi(box->name));
            std::sort(shown.begin(), shown.end());
            EXPECT_EQ(shown[rank], n);
            for (int i = 0; i < 4; ++i) EXPECT_EQ(shown[i], n - rank + i);  // within 1 to 25
        }
        // A rank the counts do not allow is never drawn: queued, it fails the script.
        for (int rank : {lowest - 1, highest + 1}) {
            game.app.script(spawnDraws(n - 1, std::to_string(rank) + " 0 0 0 0"));
            game.cs().SpawnRandomTortoise();
            EXPECT_FALSE(game.app.engine().takeScriptErrors().empty()) << "rank " << rank;
        }
    }
}

// Built on the bare app, since `Game` presses Play in its constructor and would already have
// spawned a tortoise and switched the boxes on.
TEST(TortoiseBoxes, TakeNoTouchesBeforePlay) {
    test::App app;
    app.script("load Tortoise_Game\n");
    for (auto& text : ControllerScript::cs->fourTexts)
        EXPECT_FALSE(text->object().parent()->get<Collider2D>()->enabled);
    EXPECT_FALSE(ControllerScript::cs->currCaterPillar);
}

TEST(TortoiseBoxes, KeepClearOfTheScreenEdgesOnceTheZoomIsOver) {
    Game game;
    // The boxes are out of view during the zoom, so their places on the screen mean something only
    // after it.
    game.app.script("run 7\n");
    const Rect screen{{960, 540}, {1920, 1080}};
    for (Object* box : game.boxes()) {
        Rect r = ui::screenRect(*box);
        Vec2 lo = r.center - r.size * 0.5f, hi = r.center + r.size * 0.5f;
        SCOPED_TRACE(box->name);
        EXPECT_GE(lo.x, 48);
        EXPECT_GE(lo.y, 48);
        EXPECT_LE(hi.x, screen.size.x - 48);
        EXPECT_LE(hi.y, screen.size.y - 48);
    }
}

// The zoom is over and the boxes are on the screen again 7 s after a spawn.
constexpr const char* kAfterZoom = "run 7\n";

TEST(TortoiseAnswer, ARightNameTurnsTheTortoiseToItsBoxScoresAndTheNextComesAtTheBorder) {
    Game game;  // tortoise 3; the boxes show 3 4 5 6
    // The reference turns false when its object is destroyed, which is how the end of this
    // tortoise is seen below. `game.tortoise()` would by then give its successor.
    Ref<Object> tortoise = game.tortoise();
    game.app.script(std::string(kAfterZoom) + "tap 3\n");
    EXPECT_TRUE(game.noBoxTakesTouches());
    EXPECT_EQ(game.cs().boxName, "3");
    EXPECT_FLOAT_EQ(tortoise->get<CharacterScript>()->speed, 3);
    // Its left axis, the way it crawls, points at the box.
    Vec2 d = game.box("3").dir;
    // An object turned by r has its left axis at (-cos r, -sin r): at 0 degrees that is (-1, 0),
    // at 90 degrees (0, -1), straight down. The two checks therefore compare the crawling
    // direction with the box's `dir`.
    float r = toRadians(tortoise->rotation());
    EXPECT_NEAR(-std::cos(r), d.x, 1e-4);
    EXPECT_NEAR(-std::sin(r), d.y, 1e-4);
    EXPECT_LT(d.y, 0);  // the boxes are below the way
    game.app.script("run 0.25\n");
    // The point arrives in the middle of the text's animation: at 0.25 s the text is shrinking and
    // the score is still 0, at 0.55 s it reads 1, and at 1.05 s it is back at full size.
    EXPECT_LT(game.score().ScoreText->object().localScale.x, 1);
    EXPECT_EQ(game.score().score, 0);
    game.app.script("run 0.3\nexpect text ScoreText == \"1\"\nrun 0.5\nexpect scale ScoreText == \"1 1\"\n");
    EXPECT_EQ(game.score().score, 1);
    // It crawls on past its box until it meets the Border below; the next comes from the second group.
    game.app.script(spawnDraws(7) + "run 4\n");
    EXPECT_FALSE(tortoise);
    EXPECT_EQ(game.tortoise().name, "8 (copy)");
    EXPECT_TRUE(game.boxesTakeTouches());
    // Leaving by the lower border after a right answer costs no star, unlike reaching the end of
    // the way unnamed.
    EXPECT_EQ(game.score().wrongCount, 0);
}

TEST(TortoiseAnswer, AWrongNameCostsAStarAndTheNextTortoiseComesTwoSecondsLater) {
    Game game;  // tortoise 3; the boxes show 3 4 5 6
    Ref<Object> first = game.tortoise();
    // The `plays` before the tap clears out earlier sounds, so the one after it tells what the
    // wrong answer itself started.
    game.app.script(std::string(kAfterZoom) + "plays\ntap 4\n");
    EXPECT_TRUE(game.noBoxTakesTouches());
    EXPECT_EQ(game.score().wrongCount, 1);
    EXPECT_NE(game.app.script("plays\n").find("SoundManagerScript wrong"), std::string::npos);
    game.app.script("run 1\nexpect scale stars0 == \"0 0\"\nexpect scale stars1 == \"1 1\"\n");
    EXPECT_NEAR(first->localScale.x, 0, 1e-4);
    EXPECT_EQ(game.tortoise().name, "3 (copy)");  // still the current one, shrunk
    // Times from the touch add up here: 1 s has passed, 1.97 s is just before the new tortoise and
    // 2.02 s just after it. Template 4 is a valid draw because the score is still 0.
    game.app.script(spawnDraws(4) + "run 0.97\n");
    EXPECT_EQ(game.tortoise().name, "3 (copy)");
    game.app.script("run 0.05\n");
    EXPECT_EQ(game.tortoise().name, "5 (copy)");
    EXPECT_TRUE(game.boxesTakeTouches());
    EXPECT_NE(game.app.script("plays\n").find("SoundManagerScript wrong"), std::string::npos);  // again
    EXPECT_TRUE(first);                                                                         // it keeps crawling, shrunk, until 2.5 s after the touch
    // This brings the time since the touch to 2.52 s, just past the old tortoise's removal.
    game.app.script("run 0.5\n");
    EXPECT_FALSE(first);
}

TEST(TortoiseAnswer, TheThirdLostStarEndsTheGameWithNoSoundAndNoNewTortoise) {
    Game game;
    // Two stars are counted as lost in advance, so a single wrong tap ends the game.
    game.score().wrongCount = 2;
    Ref<Object> last = game.tortoise();
    game.app.script(std::string(kAfterZoom) + "plays\ntap 5\n");
    game.app.script("expect active pauseButton == false\nexpect active gameOverPanel == true\nrun 0.5\n");
    // Half a second after the last answer the panel is caught in mid-growth, which shows that it
    // grows and does not appear at full size at once.
    float half = game.cs().gameOverPanel->localScale.x;
    EXPECT_GT(half, 0.2);
    EXPECT_LT(half, 1);
    std::string where = game.app.script("pos \"3 (copy)\"\n");
    // The last tortoise keeps scale 1 where an earlier wrong answer shrinks it, and five seconds
    // is well past the two after which a new one would have come.
    game.app.script("run 5\nexpect scale gameOverPanel == \"1 1\"\nexpect scale \"3 (copy)\" == \"1 1\"\n");
    EXPECT_EQ(game.app.script("plays\n").find("wrong"), std::string::npos);
    EXPECT_EQ(game.cs().currCaterPillar.get(), last.get());
    EXPECT_EQ(game.app.script("pos \"3 (copy)\"\n"), where);  // it stands still
    EXPECT_TRUE(game.noBoxTakesTouches());
    // 3 is the right answer, so a box still taking touches would add a point.
    game.app.script("tap 3\n");  // the boxes take no touches now
    EXPECT_EQ(game.score().score, 0);
}

// A tortoise carries the same script type as the boxes, so a touch on it must not be judged as an
// answer: the boxes stay on and no star goes.
TEST(TortoiseAnswer, TouchingTheTortoiseChangesNothing) {
    Game game;
    game.app.script(std::string(kAfterZoom) + "tap \"3 (copy)\"\n");
    EXPECT_EQ(game.tortoise().name, "3 (copy)");
    EXPECT_TRUE(game.boxesTakeTouches());
    EXPECT_EQ(game.score().wrongCount, 0);
}

TEST(TortoiseAnswer, AShrinkingTortoiseTakesNoTouchAndTheNextAnswerIsForTheOneOnScreen) {
    Game game;
    Ref<Object> first = game.tortoise();
    // At 2.1 s after the wrong tap both tortoises exist: the new one came at 2 s and the shrunk
    // one stays until 2.5 s.
    game.app.script(std::string(kAfterZoom) + "tap 4\n" + spawnDraws(0) + "run 2.1\n");  // wrong: the next is 1
    Ref<Object> second = game.tortoise();
    // Calling the handler directly gets past the collider, which is off, and shows that the
    // handler itself also leaves the new tortoise alone.
    first->get<CharacterScript>()->onTouched();
    EXPECT_EQ(game.cs().currCaterPillar.get(), second.get());
    EXPECT_FALSE(first->get<Collider2D>()->enabled);
    game.app.script(std::string(kAfterZoom) + "tap 1\n");
    // The count is still 1, from the first answer. Judged against the shrunk tortoise 3, the name
    // 1 would have cost a second star.
    EXPECT_EQ(game.score().wrongCount, 1);
    EXPECT_FLOAT_EQ(second->get<CharacterScript>()->speed, 3);
    game.app.script("run 0.6\n");
    EXPECT_EQ(game.score().score, 1);
}

// The number of tortoises on the meadow.
int tortoisesOnMeadow(Game& game) {
    int live = 0;
    // A destroyed tortoise can still be listed among its parent's children, so it is passed over
    // here.
    for (auto& child : game.cs().parentTortoise->children()) live += child->destroyed() ? 0 : 1;
    return live;
}

// The answer and the far end can both finish a tortoise's turn. If both acted, a right answer
// would also cost a star, a wrong one would cost two, or two tortoises would end up on the meadow.
// Template 5 follows the right answer because the score is then 1; after the wrong one it is still
// 0, hence template 0.
TEST(TortoiseAnswer, ALateAnswerIsJudgedOnceAndBringsOneTortoise) {
    struct Case {
        const char* box;
        int score, starsLost;
        int next;  // the next tortoise's template, from the group the score picks
    };
    // Tapped 0.15 s before the tortoise reaches the far end: the shrinking or turning
    // tortoise overlaps "BorderNotAnswered" there.
    for (Case c : {Case{"3", 1, 0, 5}, Case{"4", 0, 1, 0}}) {
        SCOPED_TRACE(c.box);
        Game game;
        Ref<Object> first = game.tortoise();
        game.app.script("run 19.95\n");
        ASSERT_TRUE(first);
        ASSERT_EQ(game.score().wrongCount, 0);
        game.app.script(std::string("tap ") + c.box + "\n" + spawnDraws(c.next) + "run 6\n");
        EXPECT_EQ(game.score().score, c.score);
        EXPECT_EQ(game.score().wrongCount, c.starsLost);
        EXPECT_FALSE(first);
        EXPECT_EQ(tortoisesOnMeadow(game), 1);
        EXPECT_TRUE(game.boxesTakeTouches());
    }
}

TEST(TortoiseWay, AnUnnamedTortoiseAtTheEndOfItsWayCostsAStar) {
    Game game;
    Ref<Object> first = game.tortoise();
    // At 20 s the tortoise is just short of the far end, with no star lost. The two further
    // seconds carry it over, which brings the loss and the next spawn.
    game.app.script("run 20\n");
    EXPECT_TRUE(first);
    EXPECT_EQ(game.score().wrongCount, 0);
    game.app.script(spawnDraws(4) + "run 2\nexpect scale stars0 != \"1 1\"\n");
    EXPECT_FALSE(first);
    EXPECT_EQ(game.score().wrongCount, 1);
    EXPECT_EQ(game.tortoise().name, "5 (copy)");
    EXPECT_TRUE(game.boxesTakeTouches());
}

TEST(TortoiseWay, TheThirdStarLostAtTheEndOfTheWaySpawnsNoTortoise) {
    Game game;
    game.score().wrongCount = 2;
    Ref<Object> last = game.tortoise();
    game.app.script("run 22\nexpect active gameOverPanel == true\nexpect active pauseButton == false\n");
    EXPECT_FALSE(last);
    // The tortoise was destroyed at the end of its way and nothing replaced it. After a third
    // wrong answer, by contrast, the last one stays as the current tortoise.
    EXPECT_FALSE(game.cs().currCaterPillar);
    EXPECT_TRUE(game.app.engine().takeScriptErrors().empty());
    EXPECT_TRUE(game.noBoxTakesTouches());
}

TEST(TortoiseWay, WaterStopsTheCrawlAndPlaysTheWaves) {
    Game game;
    // The first `plays` discards what sounded up to 8.5 s, so the waves must start within the
    // second that follows.
    game.app.script("run 8.5\nplays\n");
    std::string plays = game.app.script("run 1\nplays\n");
    EXPECT_NE(plays.find("SoundManagerScript waves"), std::string::npos);
}

// Speed steps go to the templates, and copies take their speed from them when they are spawned. A
// tortoise already on the meadow therefore keeps its pace.
TEST(TortoiseSpeed, EveryFifthPointUpToTwentySpeedsUpLaterTortoises) {
    Game game;
    float base = game.templateSpeed(0);
    Ref<Object> onScreen = game.tortoise();
    float onScreenSpeed = onScreen->get<CharacterScript>()->speed;
    for (int point = 1; point <= 25; ++point) {
        game.score().IncreaseScore();
        // Integer division makes the steps: 4 points give 0, 5 give 1, 19 give 3, and from 20 on
        // it stays at 4.
        int steps = std::min(point, 20) / 5;
        SCOPED_TRACE(point);
        for (int i : {0, 12, 24}) EXPECT_NEAR(game.templateSpeed(i), base + 0.3f * steps, 1e-4);
    }
    EXPECT_FLOAT_EQ(onScreen->get<CharacterScript>()->speed, onScreenSpeed);
    game.app.script(spawnDraws(1));
    game.cs().SpawnRandomTortoise();
    // Four steps of 0.3 make the 1.2 that a newly spawned copy has gained.
    EXPECT_NEAR(game.tortoise().get<CharacterScript>()->speed, base + 1.2f, 1e-4);
}

TEST(TortoiseGameOver, ThePanelSaysTheScoreAndWhyTheGameEndedAndPlaysItsSound) {
    struct Case {
        const char* turns;  // R a right answer, W a wrong one, A a tortoise left unnamed
        const char* score;
        const char* reason;
        const char* picture;
    };
    // A uniform row of losses names its own cause, with its own picture. The third case mixes
    // wrong answers and an escape and so gets the general reason; its right answer shows that the
    // score reaches the panel.
    const Case cases[] = {
        {"WWW", "Score: 0", "Three wrong answers", "nk_thumbs_down"},
        {"AAA", "Score: 0", "Three tortoises got away", "tortoise_walk0"},
        {"RWAW", "Score: 1", "No stars left", "tortoise_star"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turns);
        Game game;
        for (const char* turn = c.turns; *turn; ++turn) {
            int n = std::stoi(answerOf(game.tortoise()));  // the boxes show n to n + 3
            // The draw has to suit the score at the coming spawn. In RWAW the R raises it to 1
            // before the next tortoise, so index 7 from the second group is queued, and the later
            // turns stay in that group. In WWW and AAA the score stays 0 and index 2 is used.
            std::string next = spawnDraws(game.score().score == 0 && *turn != 'R' ? 2 : 7);
            if (*turn == 'R') game.app.script(std::string(kAfterZoom) + "tap " + std::to_string(n) + "\n" + next + "run 5\n");
            if (*turn == 'W') game.app.script(std::string(kAfterZoom) + "tap " + std::to_string(n + 1) + "\n" + next + "run 2.1\n");
            // An unnamed tortoise needs a little over 20 s for its way, so 21 s takes it past the
            // end.
            if (*turn == 'A') game.app.script(next + "run 21\n");
        }
        game.app.script("expect active gameOverPanel == true\n");
        EXPECT_EQ(game.cs().gameOverScore->text, c.score);
        EXPECT_EQ(game.cs().gameOverReason->text, c.reason);
        EXPECT_EQ(game.cs().gameOverPicture->sprite, c.picture);
        EXPECT_NE(game.app.script("plays\n").find("gameOverPanel game_over"), std::string::npos);
        game.app.script("run 1\nexpect covered gameOverPanel/GameOverReason == 0\n"
                        "expect covered gameOverPanel/GameOverScore == 0\n");
    }
}

TEST(TortoiseStars, ExtraLostStarsCallNoSecondGameOver) {
    Game game;
    for (int i = 0; i < 3; ++i) game.score().WrongAnswerSelected();
    game.app.script("run 2\n");
    // The panel is hidden by hand so that a second game over would give itself away by showing it
    // again.
    game.cs().gameOverPanel->setActive(false);
    game.score().WrongAnswerSelected();
    game.app.script("run 1\nexpect active gameOverPanel == false\nexpect scale stars2 == \"0 0\"\n");
    // The count runs on past the three stars there are, so code reading it has to expect values
    // above 3.
    EXPECT_EQ(game.score().wrongCount, 4);
}

TEST(TortoiseZoom, TheCanvasStaysInTheWorldWhileTheCameraIsAway) {
    Game game;
    auto& canvas = *game.cs().parentCanvas->get<Canvas>();
    game.app.script("frames 1\n");
    EXPECT_EQ(canvas.renderMode, RenderMode::World);
    Object& box = *game.boxes()[0];
    // Tests the centre of the box alone, so a box partly over the edge still counts as on the
    // screen.
    auto onScreen = [&] { return Rect{{960, 540}, {1920, 1080}}.contains(ui::screenRect(box).center); };
    game.app.script("run 2\n");
    EXPECT_FALSE(onScreen());  // left behind in the world, out of the zoomed view
    // At about 5.2 s the camera is already on its way back, and the canvas is tied to it again
    // from then on.
    game.app.script("run 3.2\n");
    EXPECT_EQ(canvas.renderMode, RenderMode::Camera);
    EXPECT_TRUE(onScreen());
}

TEST(TortoiseZoom, TheBackKeyPausesOnTheScreenEvenWhileZoomedIn) {
    Game game;
    game.app.script("run 2\nkey escape\nexpect timescale == 0\nexpect covered pausePanel/Resume == 0\n"
                    "tap pausePanel/Resume\nexpect timescale == 1\nexpect active pausePanel == false\n");
}

TEST(TortoiseZoom, TheCameraZoomsInMovesRightHoldsAndComesBack) {
    Game game;
    // The four stops are 1.6 s (moved in, at x 9), 4.9 s (still holding), 5.1 s (between the two
    // sizes, on the way back) and 6.5 s (home at size 5).
    game.app.script(
        "run 1.6\nexpect field \"Main Camera\" Camera.orthographicSize == 2.5\nexpect pos \"Main Camera\" == \"9 0\"\n"
        "run 3.3\nexpect field \"Main Camera\" Camera.orthographicSize == 2.5\n"
        "run 0.2\nexpect field \"Main Camera\" Camera.orthographicSize != 2.5\n"
        "expect field \"Main Camera\" Camera.orthographicSize != 5\n"
        "run 1.4\nexpect field \"Main Camera\" Camera.orthographicSize == 5\nexpect pos \"Main Camera\" == \"0 0\"\n");
}

// Whether `inner` lies inside `outer`, `margin` clear of its edges.
bool inside(const Rect& inner, const Rect& outer, float margin = 0) {
    Vec2 lo = inner.center - inner.size * 0.5f, hi = inner.center + inner.size * 0.5f;
    Vec2 olo = outer.center - outer.size * 0.5f, ohi = outer.center + outer.size * 0.5f;
    // A small allowance for float rounding, so that rectangles sharing an edge count as inside.
    const float e = 1e-3f;
    return lo.x >= olo.x + margin - e && lo.y >= olo.y + margin - e && hi.x <= ohi.x - margin + e &&
           hi.y <= ohi.y - margin + e;
}

// Uses the object's own scale and leaves out its rotation and its parents' scale, so it fits
// objects that are upright and not scaled from above.
Rect worldRect(const Object& o) { return {o.position(), {o.size.x * o.localScale.x, o.size.y * o.localScale.y}}; }

TEST(TortoiseZoom, TheTortoiseTheTopBarAndOnlyTheMeadowAreInViewForTheWholeZoom) {
    struct Case {
        int speedSteps;     // speed-ups before the first tortoise
        double wrongTapAt;  // a wrong answer this long after the spawn (the next zoom starts 2 s later), or 0
    };
    const Rect screen{{960, 540}, {1920, 1080}};
    for (Case c : {Case{0, 0}, Case{1, 0}, Case{2, 0}, Case{3, 0}, Case{4, 0}, Case{4, 1.0}, Case{0, 3.5}}) {
        SCOPED_TRACE("speed steps " + std::to_string(c.speedSteps) + ", wrong tap at " + std::to_string(c.wrongTapAt));
        test::App app;
        app.script("load Tortoise_Game\n");
        auto& cs = *ControllerScript::cs;
        // The steps come before Play because the first tortoise copies its speed from the template
        // when it is spawned.
        for (int i = 0; i < c.speedSteps; ++i) cs.IncreaseTurtleSpeed();
        // Two spawns are queued: template 2 for the first tortoise and template 1 for the one that
        // follows a wrong tap. Without such a tap the ten seconds end before a second spawn.
        app.script(spawnDraws(2) + spawnDraws(1) + "tap Play\n");
        Object& eye = *find("Main Camera");
        const Rect meadow = worldRect(*find("Backdrop"));
        Ref<Object> counted;
        long spawnedAt = 0;
        for (long frame = 0; frame < 60 * 10; ++frame) {
            // A changed current tortoise marks a new spawn, and the clock restarts there, so a
            // second zoom is timed from its own tortoise.
            if (cs.currCaterPillar.get() != counted.get()) counted = cs.currCaterPillar, spawnedAt = frame;
            double sinceSpawn = (frame - spawnedAt) / 60.0;
            float size = eye.get<Camera>()->orthographicSize;
            // The orthographic size is half the height of the view. At 2.5 the view is 5 high and
            // about 8.9 wide, at 5 it is 10 high and about 17.8 wide.
            Rect view{eye.position(), {size * 2 * 16 / 9, size * 2}};
            ASSERT_TRUE(inside(view, meadow)) << "frame " << frame;
            // Outside this span the camera is still travelling towards the tortoise or has
            // finished with it, so the tortoise need not be wholly in view then.
            if (sinceSpawn >= 1.5 && sinceSpawn <= 6.5 && counted) {
                ASSERT_TRUE(inside(worldRect(*counted), view)) << "frame " << frame;
            }
            for (const char* part : {"pauseButton", "ScoreText", "stars0", "stars2", "Question"})
                ASSERT_TRUE(inside(ui::screenRect(*find(part)), screen)) << part << ", frame " << frame;
            // The handler is called directly because the box may be out of the zoomed view, where
            // a tap could not reach it. The boxes show 3 to 6, so 4 is a wrong name.
            if (c.wrongTapAt > 0 && frame == std::lround(c.wrongTapAt * 60)) find("4")->get<CharacterScript>()->onTouched();
            app.script("frames 1\n");
        }
    }
}

TEST(TortoiseZoom, ThePauseButtonPausesWhileZoomedIn) {
    // The times take in the way in, the hold and the way back, and each starts from a fresh game
    // because the zoom runs once per spawn.
    for (const char* at : {"0.1", "1", "4", "5.5"}) {
        SCOPED_TRACE(at);
        Game game;
        game.app.script(std::string("run ") + at + "\ntap pauseButton\nexpect timescale == 0\n"
                                                   "expect covered pausePanel/Resume == 0\n");
    }
}

TEST(TortoiseZoom, StandsStillWhilePausedAndGoesOnWhenResumed) {
    Game game;
    // At 0.5 s the camera is still on its way in, so movement that ignored the pause would show.
    game.app.script("run 0.5\ntap pauseButton\nexpect timescale == 0\n");
    std::string before = game.app.script("pos \"Main Camera\"\nfield \"Main Camera\" Camera.orthographicSize\n");
    std::string tortoise = game.app.script("pos \"3 (copy)\"\n");
    // Ten seconds is longer than the whole zoom, so a camera that ran on would be home again by
    // now.
    game.app.script("run 10\n");
    EXPECT_EQ(game.app.script("pos \"Main Camera\"\nfield \"Main Camera\" Camera.orthographicSize\n"), before);
    EXPECT_EQ(game.app.script("pos \"3 (copy)\"\n"), tortoise);
    // The paused time does not count: 0.5 s before the pause and 6.5 s after it make 7 s of play,
    // by which the size is back at 5.
    game.app.script("tap pausePanel/Resume\nexpect timescale == 1\nrun 6.5\n"
                    "expect field \"Main Camera\" Camera.orthographicSize == 5\nrun 1.6\n"
                    "expect pos \"Main Camera\" == \"0 0\"\n");
}

}  // namespace
}  // namespace mm
