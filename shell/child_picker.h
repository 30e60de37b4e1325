// The title screen's children: with more than one, a picture for each in place
// of Play, so a child who cannot read starts as themselves by their animal; with
// one child, Play alone and no choice asked.
#pragma once

#include <vector>

#include "platform/object.h"
#include "shell/menu.h"

namespace mm {

class ChildPicker : public Component {
public:
    MM_COMPONENT(ChildPicker)
    std::vector<Ref<Object>> pictures;  // a button for each child, in the profiles' order
    Ref<Object> play;                   // the title's Play, shown for one child
    Ref<Menu> menu;

    void start() override;
    void Pick(int slot);  // plays as the slot-th child
    void fields(FieldVisitor& f) override {
        f("pictures", pictures);
        f("play", play);
        f("menu", menu);
    }
};

}  // namespace mm
