/*
 * Dresses a row of buttons from a list of profiles. Position, frame, picture and name are all
 * worked out from the arguments on each call and nothing is kept here, so a page calls again
 * whenever its children or the marked one change.
 */
#include "shell/child_buttons.h"

#include <algorithm>

#include "platform/ui.h"

namespace mm {

std::string animalPicture(int animal) {
    return kAnimalPictures[animal >= 0 && animal < Profiles::kAnimals ? static_cast<std::size_t>(animal) : 0];
}

void showChildButtons(const std::vector<Ref<Object>>& buttons, const std::vector<Profile>& children, int marked,
                      float step, bool alone) {
    // With three buttons shown and a step of 164, first is -164 and the centres fall at -164, 0
    // and 164.
    const float first = -step * static_cast<float>(std::min(buttons.size(), children.size()) - 1) / 2;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Object* button = buttons[i].get();
        if (!button) continue;
        const bool shown = (alone || children.size() > 1) && i < children.size();
        button->setActive(shown);
        if (!shown) continue;
        const Profile& child = children[i];
        button->localPosition.x = first + step * static_cast<float>(i);
        if (auto* back = button->get<Image>()) back->sprite = child.id == marked ? "button_round_primary" : "button_round";
        for (const auto& part : button->children()) {
            if (auto* picture = part->get<Image>()) picture->sprite = animalPicture(child.animal);
            // Just the part called "Name" takes the name, so other texts on the button keep their
            // words.
            if (auto* name = part->get<Text>(); name && part->name == "Name") name->text = child.name;
        }
    }
}

}  // namespace mm
