// A countdown of scaled time shown on a fill bar, with the time points a right
// answer earns now. The game keeps the seconds left (and its points) in its own
// fields and hands them in every frame, so the names stay the game's own.
//
//   Countdown timer{20, TimerBar, timePointText};       // periods that each cost a point
//   if (timer.tick(TimeLeft, timePoint)) { life -= 1; ... }
//
//   Countdown timer{35, TimerBar, timepoint, "+", {{25, 3}, {15, 2}, {0, 1}}};
//   if (timer.runDown(TimeLeft, GameStarted)) { ...time is up... }
//   mainscore += timer.points(TimeLeft);
#pragma once

#include <string>
#include <vector>

#include "platform/ui.h"

namespace mm::common {

// The grown-ups' timer setting, applied in one place: a countdown runs down by
// this instead of the frame time (the frame time over the timer factor, and 0
// when timers are off), so its seconds and time points stay the game's own.
float countdownTime();
// Whether countdowns run; when they do not, the screens show no timer bar.
bool timersRun();
// A speed that acts as a timer (a crawl, an approach, a drift), slowed with the timers.
float timerSpeed(float speed);

// Above `above` seconds left, a right answer earns `points`.
struct TimeStep {
    float above{};
    int points{};
};

struct Countdown {
    float period = 20;       // seconds; the bar shows timeLeft / period
    Ref<Image> bar{};        // filled by the time left, if set
    Ref<Text> pointsText{};  // shows prefix + points, if set
    std::string prefix = "+ ";
    std::vector<TimeStep> steps{};  // highest first; the last one also covers what is below it

    // Periods that each cost a point. While time is left it runs down by countdownTime() and the bar and the points are shown. Once it is out, a new period starts,
    // `points` drops by 1 and tick returns true (a time-out); the bar is not redrawn.
    bool tick(float& timeLeft, int& points) const;
    // One period. Runs timeLeft down by countdownTime() when `running`. While time is
    // left the bar and points(timeLeft) are shown and it returns false; otherwise it
    // returns true (time is up) and leaves both as they were.
    bool runDown(float& timeLeft, bool running) const;
    // The points of the first step whose `above` the time left exceeds (the last
    // step's when none does; 0 without steps).
    int points(float timeLeft) const;
    void showBar(float timeLeft) const;
    void showPoints(int points) const;
};

}  // namespace mm::common
