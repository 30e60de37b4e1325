// A plate is only seen with something on it: its picture shows while the text
// on it says something (an empty, switched-off or hidden text says nothing), or
// while the element it backs is shown (a panel on its veil, a bar in its track).
#pragma once

#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

class Plate : public Component {
public:
    MM_COMPONENT(Plate)
    Ref<Image> picture;  // the plate
    Ref<Text> words;     // what it says, or none
    Ref<Object> held;    // the element it backs, or none

    void start() override { update(); }
    void update() override;

    void fields(FieldVisitor& f) override {
        f("picture", picture);
        f("words", words);
        f("held", held);
    }
};

}  // namespace mm
