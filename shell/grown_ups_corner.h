// The grown-ups' corner, behind the gate: its pages (timers, sound, games shown,
// keyboard access, scores), a row of choices per setting, and clearing scores,
// each after a confirmation. Every change is kept at once (games/common/settings.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

// One setting and its buttons. With several buttons, button i chooses value i;
// with one, it is a switch between 0 (off) and 1 (on). The chosen button is drawn
// as the primary one, and `status` says the setting in words.
class SettingChoices : public Component {
public:
    MM_COMPONENT(SettingChoices)
    std::string name;                // "Timers"
    std::vector<std::string> words;  // each value's words: "Normal", "Slower", ...
    std::vector<Ref<Object>> choices;
    Ref<Text> status;  // "Timers: Normal"
    std::function<int()> read;
    std::function<void(int)> write;  // may keep the old value (the last topic card stays on)

    void onEnable() override { show(); }  // each time its page opens
    void Choose(int value);
    void Toggle();  // a switch's one button
    void show();
    void fields(FieldVisitor& f) override {
        f("name", name);
        f("choices", choices);
        f("status", status);
    }
};

// A game's scores as the corner clears them: its store keys, each set back to 0.
struct ScoreKeys {
    std::string game;  // its name in the confirmation question
    std::vector<std::string> keys;
};

class GrownUpsCorner : public Component {
public:
    MM_COMPONENT(GrownUpsCorner)
    std::vector<Ref<Object>> pages;  // one shown at a time
    std::vector<Ref<Object>> tabs;   // a button per page
    std::vector<ScoreKeys> scores;
    Ref<Object> confirmPanel;  // "Clear ...?" with yes and no
    Ref<Text> confirmQuestion;
    Ref<Text> cleared;  // says what was cleared last
    int page = 0;
    int clearing = -1;  // what the open question clears: an index of `scores`, or -1 for all

    void start() override;
    void ShowPage(int page);
    void AskClear(int game);  // -1 asks to clear every game's scores
    void yes();
    void no();
    void Back();  // to the title
    void fields(FieldVisitor& f) override {
        f("pages", pages);
        f("tabs", tabs);
        f("confirmPanel", confirmPanel);
        f("confirmQuestion", confirmQuestion);
        f("cleared", cleared);
        f("page", page);
        f("clearing", clearing);
    }
};

}  // namespace mm
