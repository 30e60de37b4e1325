// A plate is only seen with words on it: its picture shows while the text on
// it says something, and stays away while the text is empty.
#pragma once

#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

class Plate : public Component {
public:
    MM_COMPONENT(Plate)
    Ref<Image> picture;  // the plate
    Ref<Text> words;     // what it says

    void start() override { update(); }
    void update() override;

    void fields(FieldVisitor& f) override {
        f("picture", picture);
        f("words", words);
    }
};

}  // namespace mm
