// The shape game's level scene played for real: the levels and their shadows,
// a level never drawn twice running, pieces let go over their own shadow, a
// wrong one, empty space and the edges, a held piece drawn above all, Submit
// with some and with all pieces in place, the clock's points and time-outs,
// the hearts, game over, the high score, pausing, and the drifting tray with
// its arrows.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <map>
#include <string>

#include "games/shapes/controller.h"
#include "games/shapes/piece.h"
#include "games/shapes/tray.h"
#include "platform/audio.h"
#include "platform/store.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

// Indexed by level number, 0 to 9. Each count must match the manager's numberOfPlaces, the shadows
// on the board and the pieces in the tray. Level 5, used by most tests below, has 7, so placing
// pieces 1 to 7 completes it.
constexpr std::array<int, 10> kShadows{10, 14, 11, 9, 12, 7, 11, 17, 12, 23};
const std::string kManager = "field Tess1LevelManager Tess1LevelManager.";

// A new game (score 0, 3 lives, no level excluded) with level `level` drawn.
struct Level {
    test::App app;
    explicit Level(int level, int lives = 3) {
        // The stored values and the queued random number have to be in place before the load,
        // because the scene draws its level as it starts. An exclusion of -1 matches no level, so
        // the first draw stands.
        app.script("set Tess1Score 0\nset Tess1Life " + std::to_string(lives) +
                   "\nset Tess1LevelExclusion -1\nrand " + std::to_string(level) + "\nload Tess1GameScene\n");
    }
    std::string run(const std::string& lines) { return app.script(lines); }
    // Looks the manager up on each call, so it also finds the new one after Next or restart has
    // reloaded the scene. A reference kept from before a reload must not be used.
    Tess1LevelManager& manager() { return *find("Tess1LevelManager")->get<Tess1LevelManager>(); }
    Object& piece(int n) { return *find("piece" + std::to_string(n)); }
    Object& slot(int n) { return *find("slot" + std::to_string(n)); }
    // Brings piece n into the tray's view (the tray is set, not scrolled, so no arrow is involved).
    void showInTray(int n) {
        auto& tray = *find("Tray")->get<ScrollRect>();
        // Width is how far the content overflows the view, and x counts from the content's middle.
        // With content 1200 wide, a view of 800 and x = 100, the width is 400 and the position 0.5
        // + 100 / 400 = 0.75. The view's centre then lies 0.75 * 400 + 400 = 700 from the
        // content's left edge, exactly where the piece is. Content that does not overflow would
        // mean a division by zero, so it gets 0.
        float width = tray.content->size.x - tray.object().size.x;
        float x = piece(n).localPosition.x;
        tray.setHorizontalNormalizedPosition(width > 0 ? 0.5f + x / width : 0);
    }
    void place(int n) {
        // The drag starts at the piece's place on the screen, so the piece must be scrolled into
        // view first.
        showInTray(n);
        run("drag piece" + std::to_string(n) + " slot" + std::to_string(n) + "\n");
    }
    // Counts by tag, which a piece changes from Untagged to atPlace when it locks onto a shadow.
    int placed() { return static_cast<int>(findAllWithTag("atPlace").size()); }
};

TEST(ShapesLevels, EachLevelHasTheShadowsOfTheTableAndAPieceForEachInsideTheBandsThatKeepItLocked) {
    for (int i = 0; i < 10; ++i) {
        Level g(i);
        // Stops here if another level came up, since the counts below would then be compared with
        // the wrong entry.
        ASSERT_EQ(g.manager().temp, i);
        EXPECT_EQ(g.manager().numberOfPlaces, kShadows[i]) << i;
        Object& shadows = *findWithTag("onShadow");
        Object& tray = *findWithTag("onPanel");
        EXPECT_EQ(static_cast<int>(shadows.children().size()), kShadows[i]) << i;
        EXPECT_EQ(static_cast<int>(tray.children().size()), kShadows[i]) << i;
        std::map<std::string, Vec2> sizes;  // one picture, one size: equal pictures fit each other's shadows
        for (auto& slot : shadows.children()) {
            // A piece let go below the tray line or near a side edge goes home at once, so a
            // shadow there could never be filled. The centre's x is checked as a share of the
            // reference width, between 0.1 and 0.9.
            EXPECT_GT(slot->localPosition.y, Tess1DragDrop::kTrayLine) << slot->path();
            Vec2 centre = ui::screenRect(*slot).center;
            EXPECT_GT(centre.x / kReferenceWidth, 0.1f) << slot->path();
            EXPECT_LT(centre.x / kReferenceWidth, 0.9f) << slot->path();
            EXPECT_GE(std::min(slot->size.x, slot->size.y), 120) << slot->path();
            // The first shadow with a picture stores its size and comes back as fresh; a later one
            // with the same picture gets the stored entry and must equal it. In level 5 the first
            // bubble stores the size and the other two are compared with it. The map starts empty
            // for each level.
            auto [at, fresh] = sizes.emplace(slot->get<Image>()->sprite, slot->size);
            EXPECT_TRUE(fresh || at->second == slot->size) << slot->path();
        }
    }
}

TEST(ShapesLevels, TheLevelAfterNextIsNeverTheOneJustPlayed) {
    Level g(4);
    g.run("expect store Tess1LevelExclusion == 4\n");
    // Next reloads the scene: a draw of the level just played is drawn again.
    g.run("rand 4 4 2\n");
    // With 4 just played, the two queued 4s are turned down and the 2 is taken. The frame that
    // follows lets the reload happen before the new manager is asked for its level.
    g.manager().Next();
    g.run("frames 1\n");
    EXPECT_EQ(g.manager().temp, 2);
    g.run("expect store Tess1LevelExclusion == 2\n");
    // The upper end is not part of the range: from 0 and 1 without 0 only 1 is left. In the next
    // call 3 is the only candidate, so it is returned although it is the excluded one.
    EXPECT_EQ(g.manager().RREx(0, 2, 0), 1);
    EXPECT_EQ(g.manager().RREx(3, 4, 3), 3);  // nothing else to draw
}

TEST(ShapesPieces, APieceLetGoOverItsOwnShadowLocksThereForGood) {
    Level g(5);
    g.place(1);
    Object& piece = g.piece(1);
    EXPECT_EQ(piece.tag, "atPlace");
    EXPECT_EQ(piece.parent(), findWithTag("onShadow"));
    // The two local positions can be compared directly because the locked piece now has the same
    // parent as the slot.
    EXPECT_EQ(piece.localPosition, g.slot(1).localPosition);
    g.run("frames 2\n");
    EXPECT_EQ(piece.localPosition, g.slot(1).localPosition);  // the 0.01 s check leaves it
    EXPECT_FALSE(piece.get<Image>()->raycastTarget);
    EXPECT_EQ(piece.get<CanvasGroup>()->alpha, 1);
    g.run("drag piece1 world 0 -3.5\nframes 2\n");  // it can no longer be picked up
    EXPECT_EQ(piece.localPosition, g.slot(1).localPosition);
    EXPECT_EQ(g.placed(), 1);
}

TEST(ShapesPieces, APieceOnAnotherShadowGoesHomeAtOnceAndElsewhereInTheBandAHundredthOfASecondLater) {
    Level g(5);  // the fish: piece 1 is the body, piece 4 a bubble
    Object& body = g.piece(1);
    Vec2 home = g.piece(1).localPosition;
    g.showInTray(1);
    // No frame is run between the drop and the checks, so the return from a wrong shadow has to
    // happen within the release itself.
    g.run("drag piece1 slot4\n");
    EXPECT_EQ(body.localPosition, home);
    EXPECT_EQ(body.parent(), findWithTag("onPanel"));
    EXPECT_EQ(body.tag, "Untagged");

    g.showInTray(1);
    g.run("drag piece1 world -6 2.5\n");  // empty board, right of the fish
    EXPECT_NE(body.localPosition, home);
    // One frame at 60 a second lasts about 0.017 s, enough for the check due 0.01 s after the drop
    // to send the piece home.
    g.run("frames 1\n");
    EXPECT_EQ(body.localPosition, home);
    EXPECT_EQ(g.placed(), 0);
    EXPECT_TRUE(body.get<Image>()->raycastTarget);
}

TEST(ShapesPieces, ALetGoNearTheSideEdgesOrBelowTheTrayLineGoesHomeAtOnce) {
    // The three drops are at the left edge, the right edge and below the tray line. No frame
    // follows them, so waiting for the delayed check would not pass.
    for (const char* where : {"world -8.3 1", "world 8.3 1", "world 0 -4.8"}) {
        Level g(5);
        Vec2 home = g.piece(2).localPosition;
        g.showInTray(2);
        g.run(std::string("drag piece2 ") + where + "\n");
        EXPECT_EQ(g.piece(2).localPosition, home) << where;
    }
}

TEST(ShapesPieces, TwoShadowsWithOnePictureTakeEitherPieceButAFilledShadowTakesNoOther) {
    Level g(5);  // pieces 4, 5 and 6 are the three bubbles
    g.showInTray(4);
    // The picture decides, not the number: piece 4 locks onto slot 5. Piece 6 has the same picture
    // but is then refused there because the slot is filled, and it stays free to be dragged again.
    g.run("drag piece4 slot5\n");
    EXPECT_EQ(g.piece(4).localPosition, g.slot(5).localPosition);
    Object& second = g.piece(6);
    Vec2 home = second.localPosition;
    g.showInTray(6);
    g.run("drag piece6 slot5\n");
    EXPECT_EQ(second.localPosition, home);
    EXPECT_EQ(second.parent(), findWithTag("onPanel"));
    EXPECT_EQ(second.tag, "Untagged");
    EXPECT_TRUE(second.get<Image>()->raycastTarget);
    EXPECT_EQ(g.placed(), 1);
    g.showInTray(6);
    g.run("drag piece6 slot4\n");  // its twin shadow is still free
    EXPECT_EQ(second.localPosition, g.slot(4).localPosition);
    EXPECT_EQ(g.placed(), 2);
}

TEST(ShapesPieces, AHeldPieceIsDrawnAboveEverythingUnclippedByTheTray) {
    for (const char* over : {"submit", "RightArrow", "LeftArrow"}) {
        Level g(5);
        Object& piece = g.piece(2);
        g.showInTray(2);
        g.run(std::string("down piece2\nmove world 0 0\nmove ") + over + "\n");
        // The list is kept in a variable because last refers into it. Items are drawn in order, so
        // the last one lies above the others.
        DrawList list = g.app.engine().drawList();
        ASSERT_FALSE(list.items.empty());
        const DrawItem& last = list.items.back();
        EXPECT_EQ(last.owner, piece.serial()) << over;
        EXPECT_FALSE(last.clipped) << over;
        g.run("up\nframes 1\n");
        EXPECT_FALSE(piece.get<CanvasGroup>()->onTop) << over;
        EXPECT_NE(g.app.engine().drawList().items.back().owner, piece.serial()) << over;
    }
}

// A panel that stops the game lets go of a held piece: drawn under the panel,
// deaf to the rest of the press, back in the tray once play goes on.
TEST(ShapesPieces, APanelOpenedWhileAPieceIsHeldLetsItGo) {
    struct Case {
        const char* how;
        int lives;
        const char* panel;
        const char* goOn;  // closes the panel, or none at a game over
    };
    // The pause case can be resumed, so the piece is followed back to the tray. In the other case
    // 90.5 s outlasts the 90 s clock with one life left, and the game over has no way on.
    for (const Case& c : {Case{"key escape", 3, "pauseScreen", "key escape"}, Case{"run 90.5", 1, "incorrectScreen", nullptr}}) {
        Level g(5, c.lives);
        Object& piece = g.piece(2);
        Vec2 home = piece.localPosition;
        g.showInTray(2);
        g.run(std::string("run 0.5\ndown piece2\nmove world 0 0\n") + c.how + "\nexpect active " + c.panel + " == true\n");
        EXPECT_FALSE(piece.get<CanvasGroup>()->onTop) << c.how;
        EXPECT_TRUE(piece.get<CanvasGroup>()->blocksRaycasts) << c.how;
        EXPECT_NE(g.app.engine().drawList().items.back().owner, piece.serial()) << c.how;
        Vec2 held = piece.localPosition;
        // The pointer is still down here, yet these moves must not shift the piece, because the
        // panel has ended the drag.
        g.run("move world 3 1\nmove world 4 2\n");
        EXPECT_EQ(piece.localPosition, held) << c.how;
        if (!c.goOn) continue;
        g.run(std::string("up\n") + c.goOn + "\nframes 2\nexpect active " + c.panel + " == false\n");
        EXPECT_EQ(piece.localPosition, home) << c.how;
        EXPECT_EQ(piece.parent(), findWithTag("onPanel")) << c.how;
        EXPECT_EQ(g.placed(), 0) << c.how;
    }
}

TEST(ShapesSubmit, AllPiecesInPlaceWinTheLevelAndOneShortCostsALife) {
    Level g(5);
    for (int n = 1; n <= 6; ++n) g.place(n);
    g.run("tap submit\n");
    g.run("expect active incorrectScreen == true\nexpect text incorrectScreen/Title == \"Not yet!\"\n"
          "expect active again == true\nexpect active restart == false\n"
          "expect store Tess1Life == 2\nexpect alpha H1 == 0.32\nexpect alpha H2 == 1\nexpect timescale == 0\n"
          "expect text incorrectS == \"Your Score: 0\"\nexpect text incorrectHS == \"Highscore: 0\"\n");
    // The clock is read while the panel holds time at 0. After again it may differ only by the few
    // frames played since, hence the 0.05 s margin.
    float clock = g.manager().TimeLeft;
    g.run("tap again\nexpect timescale == 1\nexpect active incorrectScreen == false\n");
    EXPECT_EQ(g.placed(), 6);  // the pieces stay where they were
    EXPECT_NEAR(g.manager().TimeLeft, clock, 0.05f);
    g.place(7);
    g.run("tap submit\nexpect active correctScreen == true\nexpect store Tess1Score == 3\n"
          "expect store Tess1Highscore == 3\nexpect text correctS == \"Your Score: 3\"\n"
          "expect text correctHS == \"Highscore: 3\"\nexpect timescale == 0\n");
}

TEST(ShapesSubmit, TheLowestStoredLivesEndTheGameWithoutWrapping) {
    // Taking one from the smallest int would overflow, so the stored value must stay as it is. The
    // game ends within two frames without any Submit.
    Level g(5, std::numeric_limits<int>::min());
    g.run("frames 2\nexpect active incorrectScreen == true\nexpect store Tess1Life == -2147483648\n");
}

TEST(ShapesSubmit, AScoreEqualToTheHighScoreShowsTheSameNumberOnBothLines) {
    Level g(5);
    // Set after the scene has loaded, so the win has to work from the store: 4 plus the 3 points
    // on offer gives 7, equal to the high score, which stays 7.
    g.run("set Tess1Score 4\nset Tess1Highscore 7\n");
    for (int n = 1; n <= 7; ++n) g.place(n);
    g.run("tap submit\nexpect store Tess1Highscore == 7\nexpect text correctS == \"Your Score: 7\"\n"
          "expect text correctHS == \"Highscore: 7\"\n");
}

TEST(ShapesSubmit, TheLastLifeLostBySubmitShowsRestartWithAllHeartsDimmedAndRestartCarriesTheScore) {
    Level g(5, 1);
    // One life means H3 is the only lit heart, as hearts go out from H1 onwards. The 1 is queued
    // before restart is tapped because the reload draws a level at once. Restart gives back 3
    // lives but keeps the score of 5.
    g.run("set Tess1Score 5\nexpect alpha H2 == 0.32\nexpect alpha H3 == 1\ntap submit\n"
          "expect active incorrectScreen == true\nexpect active again == false\nexpect active restart == true\n"
          "expect alpha H3 == 0.32\nexpect store Tess1Life == 0\nframes 3\nexpect store Tess1Life == 0\n"
          "rand 1\ntap restart\nframes 1\nexpect store Tess1Life == 3\nexpect alpha H1 == 1\n"
          "expect store Tess1Score == 5\nexpect timescale == 1\n");
    EXPECT_EQ(g.manager().temp, 1);
}

TEST(ShapesClock, EachTimeOutTakesAPointAndALifeAndTheThirdLosesTheGame) {
    Level g(5);
    // At 4 frames a second a frame is 0.25 s, so 90 s takes 360 frames. This stops at 89.5 s, just
    // before the first time-out.
    g.run("fps 4\nplays\nrun 89.5\nexpect text timePointText == \"+ 3\"\nexpect store Tess1Life == 3\n");
    // At 90.25 s the life is gone, and by 90.5 s the offer has dropped to 2 points and the bar is
    // full again for the next 90 s.
    g.run("run 0.75\nexpect store Tess1Life == 2\nexpect alpha H1 == 0.32\nexpect active incorrectScreen == false\n"
          "run 0.25\nexpect text timePointText == \"+ 2\"\nexpect fill TimerBar ~ 1 0.01\n");
    EXPECT_NE(g.run("plays\n").find("IncoAudio timeup"), std::string::npos);
    g.run("run 90.25\nexpect text timePointText == \"+ 1\"\nexpect store Tess1Life == 1\n"
          "expect active incorrectScreen == false\n");
    // The runs now add up to 270.75 s, past the third time-out. Another 5 s changes nothing, since
    // time stands still behind the panel.
    g.run("run 90\nexpect active incorrectScreen == true\nexpect active restart == true\n"
          "expect alpha H3 == 0.32\nexpect timescale == 0\nrun 5\nexpect store Tess1Life == 0\n");
}

TEST(ShapesGameOver, TheLastHeartLostSaysTheGameIsOverWithTheScoreAndTakesNoFurtherLife) {
    struct Case {
        const char* how;
        int lives;
        std::string steps;
        std::string points;  // what the top bar still offers: never "+ 0"
    };
    // A lost Submit leaves the offer at 3 and a single time-out lowers it to 2. Three time-outs
    // give 3, 2, 1 and then stay at 1, because the one that ends the game takes no point.
    for (const Case& c : {Case{"a lost Submit", 1, "tap submit\n", "+ 3"}, Case{"a time-out", 1, "run 90.5\n", "+ 2"},
                          Case{"three time-outs", 3, "run 270.5\n", "+ 1"}}) {
        Level g(5, c.lives);
        // The extra time and the back key come after the game is over and must change neither the
        // lives nor the panel.
        g.run("set Tess1Score 6\nset Tess1Highscore 9\n" + c.steps + "run 1\nkey escape\nrun 1\n");
        EXPECT_EQ(g.run("text incorrectScreen/Title\ntext incorrectS\ntext incorrectHS\nactive restart\n"
                        "active again\nstore Tess1Life\ntimescale\ntext timePointText\n"),
                  "\"Game over\"\n\"Your Score: 6\"\n\"Highscore: 9\"\ntrue\nfalse\n0\n0\n\"" + c.points + "\"\n")
            << c.how;
    }
}

TEST(ShapesGameOver, StoredLivesAboveThreeReadAsThree) {
    for (int stored : {4, 7, std::numeric_limits<int>::max()}) {
        // A stored 7 counts as 3, so one lost Submit writes 2, not 6, and dims H1 alone.
        Level g(5, stored);
        g.run("expect alpha H1 == 1\nexpect alpha H3 == 1\ntap submit\nexpect store Tess1Life == 2\n"
              "expect alpha H1 == 0.32\nexpect alpha H2 == 1\nexpect active again == true\n"
              "expect active restart == false\nexpect text incorrectScreen/Title == \"Not yet!\"\n");
    }
}

// A press that opens a panel in the frame the clock runs out: the clock stops there,
// and no time-out follows behind the panel.
TEST(ShapesClock, APanelOpenedAsTheClockRunsOutStopsItWithNoTimeOutBehindIt) {
    struct Case {
        const char* press;
        int lives;
        bool allPlaced;
        const char* panel;
        int livesAfter;
    };
    // The last number is the lives left: a lost Submit goes from 3 to 2, not to 1, as the time-out
    // due in the same frame must not take another. A win or a pause costs none.
    for (const Case& c : {Case{"tap submit", 3, true, "correctScreen", 3}, Case{"tap submit", 3, false, "incorrectScreen", 2},
                          Case{"tap submit", 1, true, "correctScreen", 1}, Case{"tap Pause", 1, false, "pauseScreen", 1},
                          Case{"key escape", 1, false, "pauseScreen", 1}}) {
        Level g(5, c.lives);
        if (c.allPlaced)
            for (int n = 1; n <= 7; ++n) g.place(n);
        g.run("run 0.5\n");  // well past the screen's first moments
        std::string press = c.press;
        int framesBefore = press.starts_with("tap") ? 1 : 0;  // a tap lands on its release, a frame after the press
        // Leaves half a frame on the clock when the panel opens. A key acts in the next frame and
        // gets 0.5 / 60 s; a tap acts one frame later and gets 1.5 / 60 s, of which its press uses
        // one frame.
        g.manager().TimeLeft = (framesBefore + 0.5f) / 60;
        g.run("plays\n" + press + "\nframes 3\n");
        std::string what = press + " with " + std::to_string(c.lives) + " lives";
        // The offer still at 3 and the timescale at 0 show that no time-out was counted and that
        // the panel holds the clock.
        EXPECT_EQ(g.run(std::string("active ") + c.panel + "\nstore Tess1Life\ntext timePointText\ntimescale\n"),
                  "true\n" + std::to_string(c.livesAfter) + "\n\"+ 3\"\n0\n")
            << what;
        EXPECT_EQ(g.run("plays\n").find("timeup"), std::string::npos) << what;
        EXPECT_FALSE(g.manager().correctScreen->activeSelf() && g.manager().incorrectScreen->activeSelf()) << what;
        if (std::string(c.panel) != "pauseScreen") continue;
        // Resumed, the clock runs out: the last life goes, and the game-over panel holds the clock.
        g.run("key escape\nframes 2\nexpect active incorrectScreen == true\nexpect store Tess1Life == 0\n"
              "key escape\nframes 3\nexpect timescale == 0\nexpect store Tess1Life == 0\n");
    }
}

TEST(ShapesPause, TheBackKeyPausesAndResumesWithTheMusicAndIsIgnoredOverAResult) {
    Level g(5);
    g.run("key escape\nexpect active pauseScreen == true\nexpect timescale == 0\n");
    EXPECT_TRUE(findWithTag("Music")->get<AudioSource>()->isPaused());
    float clock = g.manager().TimeLeft;
    // The second that passes while paused must not come off the level's clock, which is compared
    // with its earlier value below.
    g.run("run 1\nkey escape\nexpect active pauseScreen == false\nexpect timescale == 1\n");
    EXPECT_NEAR(g.manager().TimeLeft, clock, 0.02f);  // at most the frame that resumes
    EXPECT_TRUE(findWithTag("Music")->get<AudioSource>()->isPlaying());
    g.run("tap submit\nkey escape\nexpect active pauseScreen == false\nexpect active incorrectScreen == true\n"
          "tap incorrectScreen/MainMenu\nframes 1\nexpect scene == Tess1Menu\nexpect count Music == 1\n");
}

TEST(ShapesTray, TheTrayDriftsReversesAtItsEndsAndAnArrowScrollsItUntilLetGo) {
    Level g(5);
    auto& drift = *find("Tray")->get<Tess1ScrollRectScript>();
    ScrollRect& tray = *find("Tray")->get<ScrollRect>();
    g.run("frames 1\n");
    float at = tray.horizontalNormalizedPosition();
    g.run("frames 10\n");
    // The drift is 0.0001 of the scroll range per frame, so ten frames add 0.001.
    EXPECT_NEAR(tray.horizontalNormalizedPosition() - at, 10 * 0.0001f, 1e-5);

    // Just past the right-hand turning point: the same frame flips the direction and already shows
    // a step back, to 0.9884. At the left end, the frame that turns leaves the position at 0.0125
    // and the next one moves it to 0.0126.
    tray.setHorizontalNormalizedPosition(0.9885f);
    g.run("frames 1\n");
    EXPECT_FALSE(drift.goingRight);
    EXPECT_NEAR(tray.horizontalNormalizedPosition(), 0.9884f, 1e-5);
    tray.setHorizontalNormalizedPosition(0.0125f);
    g.run("frames 1\n");
    EXPECT_TRUE(drift.goingRight);
    EXPECT_NEAR(tray.horizontalNormalizedPosition(), 0.0125f, 1e-5);
    g.run("frames 1\n");
    EXPECT_NEAR(tray.horizontalNormalizedPosition(), 0.0126f, 1e-5);

    g.run("run 0.4\n");  // past the new screen's guard, so the press comes at once
    tray.setHorizontalNormalizedPosition(0.3f);
    g.run("down RightArrow\nframes 9\n");  // ten frames with the arrow held
    // Each frame adds 0.005 from the arrow and 0.0001 from the drift, which is heading right by
    // now, so ten frames take the tray from 0.3 to 0.351.
    EXPECT_NEAR(tray.horizontalNormalizedPosition(), 0.3f + 10 * 0.0051f, 1e-4);
    g.run("up\n");
    EXPECT_FALSE(drift.mouseDown);
    at = tray.horizontalNormalizedPosition();
    g.run("frames 1\n");
    EXPECT_NEAR(tray.horizontalNormalizedPosition() - at, 0.0001f, 1e-5);

    g.run("key escape\n");  // paused: no drift, no arrows
    at = tray.horizontalNormalizedPosition();
    g.run("frames 5\n");
    // The comparison is nearly exact, so even a single drift step of 0.0001 would fail it.
    EXPECT_FLOAT_EQ(tray.horizontalNormalizedPosition(), at);
}

TEST(ShapesTray, APieceThatGoesBackLandsWhereItWasInTheScrolledTray) {
    Level g(5);
    g.showInTray(3);
    // Home is measured within the tray's content, so scrolling and drift do not change it. The
    // piece must return to exactly this position once the frame after the drop has run the delayed
    // check.
    Vec2 home = g.piece(3).localPosition;
    g.run("drag piece3 world -6 2.5\nframes 1\n");
    EXPECT_EQ(g.piece(3).localPosition, home);
    EXPECT_EQ(g.piece(3).parent(), findWithTag("onPanel"));
}

}  // namespace
}  // namespace mm
