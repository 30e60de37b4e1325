#include "shell/grown_up_gate.h"

#include "games/common/gate.h"
#include "games/common/panels.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/scene.h"

namespace mm {

namespace gate = common::gate;

namespace {
void say(const Ref<Text>& text, const std::string& words) {
    if (text) text->text = words;
}
}  // namespace

std::string inWords(int n) {
    static const char* const ones[] = {"", "one", "two", "three", "four",
                                       "five", "six", "seven", "eight", "nine",
                                       "ten", "eleven", "twelve", "thirteen", "fourteen",
                                       "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const tens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty",
                                       "ninety"};
    if (n < 1 || n > 99) return std::to_string(n);
    if (n < 20) return ones[n];
    const std::string words = tens[n / 10];
    return n % 10 ? words + "-" + ones[n % 10] : words;
}

void GrownUpGate::start() { newNumber(); }

void GrownUpGate::newNumber() {
    // Tens from 2 and ones from 1: always two words joined, never read off one digit.
    // Two draws, so a script queues the number as its digits ("rand 4 7": forty-seven).
    const int tens = random::range(2, 10);
    int ones = random::range(1, 10);
    if (tens * 10 + ones == answer) ones = ones % 9 + 1;  // never the number just asked
    answer = tens * 10 + ones;
    say(task, "Type the number " + inWords(answer));
    typed_.clear();
    showEntry();
}

void GrownUpGate::showEntry() { say(entry, typed_); }

void GrownUpGate::Digit(int d) {
    if (typed_.size() >= 2 || d < 0 || d > 9) return;
    typed_ += static_cast<char>('0' + d);
    showEntry();
}

void GrownUpGate::Erase() {
    if (!typed_.empty()) typed_.pop_back();
    showEntry();
}

void GrownUpGate::Enter() {
    if (typed_.empty() || !common::shown(keypad)) return;
    if (std::stoi(typed_) != answer) {
        if (++wrongs >= kTries) {
            scene::load(gate::kTitle);
            return;
        }
        say(message, "That is not it. Here is a new number.");
        newNumber();
        return;
    }
    const gate::Request& r = gate::request();
    if (!r.scene.empty()) {
        scene::load(r.scene);
        return;
    }
    say(task, "");
    say(message, "");
    common::show(keypad, false);
    runAction();
}

void GrownUpGate::update() {
    if (acting_) {
        runAction();
        return;
    }
    // A keyboard types on the keypad: the digits, Backspace for Erase, Enter for the tick.
    for (Key k : input::keysPressed()) {
        if (k == Key::Backspace) {
            Erase();
        } else if (k == Key::Enter) {
            Enter();
        } else if (k >= Key::Digit0 && k <= Key::Digit9) {
            Digit(static_cast<int>(k) - static_cast<int>(Key::Digit0));
        }
    }
}

void GrownUpGate::runAction() {
    const gate::Request& r = gate::request();
    const std::optional<std::string> outcome = r.action ? r.action() : std::optional<std::string>("");
    acting_ = !outcome;
    if (acting_) {
        say(message, "One moment...");
        return;
    }
    // Done: back at once; else the grown-up reads what went wrong, and Back leaves.
    if (outcome->empty()) Back();
    else say(message, *outcome);
}

void GrownUpGate::Back() {
    const std::string& from = gate::request().from;
    scene::load(from.empty() || from == gate::kScene ? gate::kTitle : from);
}

}  // namespace mm
