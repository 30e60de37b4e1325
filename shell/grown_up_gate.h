// The grown-ups' gate screen: a number written in words ("forty-seven") to be
// typed on a keypad, a new one each time, which a young child does not pass by
// chance. Passing it does what games/common/gate.h was asked for; three wrong
// answers go back to the title.
#pragma once

#include <string>

#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

class GrownUpGate : public Component {
public:
    MM_COMPONENT(GrownUpGate)
    static constexpr int kTries = 3;

    Ref<Text> task;      // "Type the number forty-seven"
    Ref<Text> entry;     // the digits typed so far
    Ref<Text> message;   // what went wrong, or empty
    Ref<Object> keypad;  // hidden once the gate is passed
    int answer = 0;
    int wrongs = 0;

    void start() override;   // draws the first number
    void update() override;  // an action still at work is asked again; else typed keys are read
    void Digit(int d);       // two digits at most
    void Erase();            // the last digit typed
    void Enter();            // right: on to what the gate guards; wrong: a new number, or the title after three
    void Back();             // to the screen the gate was opened on
    void fields(FieldVisitor& f) override {
        f("task", task);
        f("entry", entry);
        f("message", message);
        f("keypad", keypad);
        f("answer", answer);
        f("wrongs", wrongs);
    }

private:
    void newNumber();
    void showEntry();
    void runAction();
    std::string typed_;
    bool acting_ = false;  // passed, and the action is still at work
};

// 1 to 99 in words, such as "forty-seven"; other numbers in digits.
std::string inWords(int n);

}  // namespace mm
