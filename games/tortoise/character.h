// On a tortoise: crawls along its own left axis and reacts to the triggers it
// meets. On an option box: judges the child's answer when touched.
#pragma once

#include <vector>

#include "platform/object.h"

namespace mm {

class CharacterScript : public Component {
public:
    MM_COMPONENT(CharacterScript)
    float speed = 10;  // units per second
    bool isBox = false;
    Vec2 dir{0, 1};                         // on a box: from the tortoise to the box, set at a right answer
    std::vector<Ref<Object>> wrongOptions;  // on a tortoise: objects named after its wrong answers
    bool judged = false;                    // on a tortoise: named at a box, rightly or not; it is judged no more

    void update() override;
    void onTouched() override;
    // On a tortoise: the trigger rules for what it meets.
    void onTriggerEnter2D(Collider2D& other) override;
    Sequence OnWrong();

    void fields(FieldVisitor& f) override {
        f("speed", speed);
        f("isBox", isBox);
        f("dir", dir);
        f("wrongOptions", wrongOptions);
        f("judged", judged);
    }

private:
    void judge();
    void rightAnswer(Object& tortoise);
};

}  // namespace mm
