// Lives as the games show them: hearts that dim, icons that hide, or a bar that
// empties. Each takes the game's own fields; none keeps state.
#pragma once

#include <vector>

#include "platform/object.h"
#include "platform/ui.h"

namespace mm::common {

inline constexpr float kDimmedHeart = 0.32f;  // opacity of a lost heart

// The first (hearts - lives) hearts are lost: drawn at `dimmed` opacity and their
// animators switched off for good; the others at full opacity. All keep the first
// heart's colour. Lives of 0 or less dim them all; more lives than hearts change nothing.
void dimHearts(const std::vector<Ref<Object>>& hearts, int lives, float dimmed = kDimmedHeart);
// The first `lives` icons are shown and the rest hidden; lives below 0 or above
// the number of icons change nothing.
void showLives(const std::vector<Ref<Object>>& icons, int lives);
// Takes one of `lives` lives off a life bar: a fill tween from where it is now
// down by 1 / lives over `seconds` of scaled time.
void loseLifeOnBar(Image& bar, float lives, float seconds);

}  // namespace mm::common
