/*
 * Fills the row of children on start and turns a tap into the chosen profile, which is set before
 * Play() so that the next screen opens for that child.
 */
#include "shell/child_picker.h"

#include "platform/profiles.h"
#include "shell/child_buttons.h"

namespace mm {

void ChildPicker::start() {
    const std::vector<Profile> children = profiles::list();
    showChildButtons(pictures, children, profiles::chosen(), kTitleChildStep);
    if (play) play->setActive(children.size() <= 1);
}

void ChildPicker::Pick(int slot) {
    const std::vector<Profile> children = profiles::list();
    if (slot < 0 || slot >= static_cast<int>(children.size())) return;
    profiles::choose(children[static_cast<std::size_t>(slot)].id);
    if (menu) menu->Play();
}

}  // namespace mm
