// The back key (Escape) presses a button of the screen: the first of `buttons`
// that is shown, so a screen says what its back key does with the buttons it has.
#pragma once

#include <vector>

#include "platform/object.h"

namespace mm {

class BackKeyButtons : public Component {
public:
    MM_COMPONENT(BackKeyButtons)
    std::vector<Ref<Object>> buttons;  // objects carrying a Button, in the order they are tried

    void update() override;
    void fields(FieldVisitor& f) override { f("buttons", buttons); }
};

}  // namespace mm
