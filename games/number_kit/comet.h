// A comet of level two: its body closes in on the ship, its label carries a
// multiplication fact, and whatever enters its trigger is judged.
#pragma once

#include "platform/object.h"
#include "platform/physics.h"
#include "platform/ui.h"

namespace mm {

class EnemyCometScript : public Component {
public:
    MM_COMPONENT(EnemyCometScript)
    float speed = 10;  // approach speed factor
    Ref<Text> multiText;
    int currentValue = 0;  // the product of the fact

    void update() override;
    // Judges whatever enters the body's trigger: a bullet, the ship or another comet.
    void onTriggerEnter2D(Collider2D& other) override;
    Sequence SpawnNewCometatHit();
    void RemoveTextfromList();
    void DefinetextfornewSpawn();

    void fields(FieldVisitor& f) override {
        f("speed", speed);
        f("multiText", multiText);
        f("currentValue", currentValue);
    }

private:
    Object* root() const { return object().parent(); }
    Object* marker() const { return root() ? root()->parent() : nullptr; }
    void effect(const Ref<Object>& effectTemplate);
};

// The body of a spawned comet: the comet script on its first child.
EnemyCometScript* bodyOf(Object& comet);

// Shows "aXb" on the label and gives its comet the product.
void setFact(Text& label, int a, int b);

}  // namespace mm
