#include "scenes/kit/top_bar.h"

#include <algorithm>

#include "games/common/countdown.h"
#include "games/common/voice.h"
#include "platform/animation.h"
#include "scenes/kit/layout.h"
#include "scenes/ui_kit.h"

namespace mm::kit {

namespace {
constexpr float kRight = 905;  // right edge of the last part
constexpr Vec2 kHeart{110, 100};
constexpr float kHeartStep = 125;
constexpr Vec2 kPoints{200, 110};
constexpr Vec2 kScore{220, 110};
constexpr float kY = layout::topRow(kPoints.y);  // the row's tallest parts (a pulsing heart is less)
constexpr float kTimerWidest = 900, kTimerLeftmost = -700, kTimerHeight = 52;
constexpr Vec2 kPauseAt{-842, 422};  // 48 px clear of the top and left edges
constexpr Vec2 kSayAgainAt{-682, 422};
constexpr float kTimerClearOfSpeaker = -600;
}  // namespace

TopBar topBar(Object& ui, const TopBarDef& def, std::function<void()> onPause) {
    TopBar bar;
    if (!def.pause.empty())
        bar.pause = &button(ui, {def.pause, kPauseAt, layout::kRoundButton, Style::Round, "", "icon_pause"},
                            std::move(onPause));
    if (!def.sayAgain.empty())
        bar.sayAgain = &button(ui, {def.sayAgain, kSayAgainAt, layout::kRoundButton, Style::Round, "", "icon_sound_on"},
                               [] { common::sayAgain(); });
    // Laid out from the right (score, hearts, points, then the timer takes what is
    // left) and made from the left, so they draw and update in reading order.
    float right = kRight;
    float scoreAt = right - kScore.x / 2;
    if (!def.score.empty()) right -= kScore.x + 20;
    float firstHeart = right - kHeart.x / 2 - kHeartStep * static_cast<float>(def.hearts.size() - 1);
    if (!def.hearts.empty()) right = firstHeart - kHeart.x / 2;
    float pointsAt = right - 15 - kPoints.x / 2;
    if (!def.points.empty()) right -= 15 + kPoints.x;
    float timerRight = right - 10;
    float leftmost = def.sayAgain.empty() ? kTimerLeftmost : kTimerClearOfSpeaker;
    float timerWidth = std::min(kTimerWidest, timerRight - leftmost);

    if (!def.timer.empty()) {
        Vec2 at{timerRight - timerWidth / 2, kY + 5};
        auto& back = image(ui, "TimerBack", "bar_back", at, {timerWidth, kTimerHeight});
        bar.timer = &image(ui, def.timer, "bar_fill", at, {timerWidth, kTimerHeight});
        bar.timer->fillMethod = FillMethod::Horizontal;
        // With timers off there is no time to show.
        back.object().setActive(common::timersRun());
        bar.timer->object().setActive(common::timersRun());
    }
    if (!def.points.empty()) bar.points = &text(ui, def.points, def.pointsText, {pointsAt, kY}, kPoints, 80);
    for (std::size_t i = 0; i < def.hearts.size(); ++i) {
        auto& img = image(ui, def.hearts[i], "heart", {firstHeart + kHeartStep * static_cast<float>(i), kY}, kHeart);
        if (def.heartsPulse) img.object().add<Animator>().motion = Animator::Motion::Pulse;
        bar.hearts.emplace_back(img.object());
    }
    if (!def.score.empty()) {
        bar.score = &text(ui, def.score, def.scoreText, {scoreAt, kY}, kScore, 80);
        bar.score->wrap = false;  // a long score is set smaller, clear of the hearts
    }
    return bar;
}

}  // namespace mm::kit
