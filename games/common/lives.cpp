/*
 * Draws a life count onto hearts, icons or a bar, working only from the arguments, so hearts and
 * icons can be redrawn at will while each bar call takes off another part.
 */
#include "games/common/lives.h"

#include <algorithm>

#include "platform/animation.h"
#include "platform/tween.h"

namespace mm::common {

void dimHearts(const std::vector<Ref<Object>>& hearts, int lives, float dimmed) {
    int n = static_cast<int>(hearts.size());
    if (lives > n || n == 0) return;
    Image* first = hearts[0] ? hearts[0]->get<Image>() : nullptr;
    Color base = first ? first->color : Color{};
    // With 3 hearts and 2 lives, lost is 1 and only index 0 dims; -1 lives count as 0, so all 3
    // dim.
    int lost = n - std::max(lives, 0);
    for (int i = 0; i < n; ++i) {
        if (!hearts[i]) continue;
        bool dim = i < lost;
        if (auto* img = hearts[i]->get<Image>()) img->color = {base.r, base.g, base.b, dim ? dimmed : 1.0f};
        if (auto* anim = hearts[i]->get<Animator>(); anim && dim) anim->enabled = false;
    }
}

void showLives(const std::vector<Ref<Object>>& icons, int lives) {
    int n = static_cast<int>(icons.size());
    if (lives < 0 || lives > n) return;
    for (int i = 0; i < n; ++i)
        if (icons[i]) icons[i]->setActive(i < lives);
}

void loseLifeOnBar(Image& bar, float lives, float seconds) {
    // A negative count would make the step below raise the fill, and zero would divide by zero.
    if (lives <= 0) return;
    tween::fill(bar, bar.fillAmount - 1 / lives, seconds);
}

}  // namespace mm::common
