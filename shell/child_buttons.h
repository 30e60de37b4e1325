// The children's buttons of the title screen, the progress page and the corner:
// each shows a child's animal (a child who cannot read finds theirs by it) and,
// where the button has one, their name in its "Name" text.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/profiles.h"

namespace mm {

inline constexpr std::array<const char*, Profiles::kAnimals> kAnimalPictures = {
    "bear", "frog", "tortoise_walk0", "bird_blue", "snake", "bird_yellow", "bird_violet", "bird_green"};

std::string animalPicture(int animal);

// Between two round child buttons' centres on the grown-ups' pages, and on the title.
inline constexpr float kChildStep = 164;
inline constexpr float kTitleChildStep = 230;

// Dresses button i as child i of `children`, the `marked` one drawn as the primary
// button, the row centred on x = 0 with `step` between the buttons; those beyond
// the children are hidden, and all of them when `alone` is false and there is
// one child only.
void showChildButtons(const std::vector<Ref<Object>>& buttons, const std::vector<Profile>& children, int marked,
                      float step, bool alone = false);

}  // namespace mm
