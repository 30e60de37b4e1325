/*
 * Counts answering time down at a pace set by the player's timer factor and shows it as a bar and
 * points. tick refills the period when it lapses, while runDown simply reports the end.
 */
#include "games/common/countdown.h"

#include "games/common/settings.h"
#include "platform/time.h"

namespace mm::common {

// A factor of 2 makes a 0.1 s frame count as 0.05 s; 0 stops the clock.
float countdownTime() {
    float factor = settings::timerFactor();
    return factor > 0 ? time::deltaTime() / factor : 0;
}

bool timersRun() { return settings::timerFactor() > 0; }

float timerSpeed(float speed) { return speed * settings::speedFactor(); }

bool Countdown::tick(float& timeLeft, int& pointsLeft) const {
    // The call that crosses zero still returns false; the lapse is reported by the next one.
    if (timeLeft > 0) {
        timeLeft -= countdownTime();
        showBar(timeLeft);
        showPoints(pointsLeft);
        return false;
    }
    timeLeft = period;
    pointsLeft -= 1;
    return true;
}

bool Countdown::runDown(float& timeLeft, bool running) const {
    if (running) timeLeft -= countdownTime();
    if (timeLeft <= 0) return true;
    showBar(timeLeft);
    showPoints(points(timeLeft));
    return false;
}

int Countdown::points(float timeLeft) const {
    // The first match wins, so steps must run from the highest threshold down.
    for (const TimeStep& step : steps)
        if (timeLeft > step.above) return step.points;
    return steps.empty() ? 0 : steps.back().points;
}

void Countdown::showBar(float timeLeft) const {
    if (bar && period > 0) bar->fillAmount = timeLeft / period;
}

void Countdown::showPoints(int pointsNow) const {
    if (pointsText) pointsText->text = prefix + std::to_string(pointsNow);
}

}  // namespace mm::common
