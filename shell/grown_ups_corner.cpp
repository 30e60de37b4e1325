/*
 * Runs the corner's pages and their settings. SettingChoices holds no value of its own: it goes
 * through its read and write functions, and its buttons and status line are redrawn from what read
 * gives. GrownUpsCorner shows one page at a time and clears scores in two steps, AskClear() noting
 * in `clearing` what is meant and yes() acting on it while the question is up.
 */
#include "shell/grown_ups_corner.h"

#include "games/common/gate.h"
#include "games/common/panels.h"
#include "platform/scene.h"
#include "platform/store.h"

namespace mm {

namespace {
// The chosen button as the primary one; colour is not the only cue, the status words say it too.
void mark(const Ref<Object>& button, bool chosen) {
    if (!button) return;
    if (auto* image = button->get<Image>()) image->sprite = chosen ? "button_primary" : "button_secondary";
    if (auto* b = button->get<Button>()) b->pressedSprite = chosen ? "button_primary_pressed" : "";
}

void say(const Ref<Text>& text, const std::string& words) {
    if (text) text->text = words;
}
}  // namespace

void SettingChoices::Choose(int value) {
    if (value < 0 || value >= static_cast<int>(words.size())) return;
    if (write) write(value);
    // Redraws from read() and not from `value`, as write may have kept the old one.
    show();
}

// Any nonzero reading counts as on and goes to 0; with no reader the switch always chooses 1.
void SettingChoices::Toggle() { Choose(read && read() ? 0 : 1); }

void SettingChoices::show() {
    const int value = read ? read() : 0;
    // A lone button is lit for value 1; matched by its index, as in a row, it would light for 0,
    // when the switch is off.
    if (choices.size() == 1) mark(choices[0], value == 1);
    else
        for (std::size_t i = 0; i < choices.size(); ++i) mark(choices[i], static_cast<int>(i) == value);
    if (value >= 0 && value < static_cast<int>(words.size())) say(status, name + ": " + words[value]);
}

void GrownUpsCorner::start() {
    common::show(confirmPanel, false);
    ShowPage(page);
}

void GrownUpsCorner::ShowPage(int p) {
    if (p < 0 || p >= static_cast<int>(pages.size())) return;
    page = p;
    for (std::size_t i = 0; i < pages.size(); ++i) common::show(pages[i], static_cast<int>(i) == p);
    for (std::size_t i = 0; i < tabs.size(); ++i) mark(tabs[i], static_cast<int>(i) == p);
}

void GrownUpsCorner::AskClear(int game) {
    if (game < -1 || game >= static_cast<int>(scores.size())) return;
    clearing = game;
    say(confirmQuestion, game < 0 ? std::string("Clear the scores of every game?")
                                  : "Clear the scores of " + scores[game].game + "?");
    common::show(confirmPanel, true);
}

void GrownUpsCorner::yes() {
    if (!common::shown(confirmPanel)) return;
    // With `clearing` at -1 every game passes the test; at 2 only scores[2] does.
    for (std::size_t i = 0; i < scores.size(); ++i)
        if (clearing < 0 || clearing == static_cast<int>(i))
            for (const std::string& key : scores[i].keys) store::set(key, 0);
    say(cleared, clearing < 0 ? std::string("Every game's scores are cleared.")
                              : "The scores of " + scores[clearing].game + " are cleared.");
    no();
}

void GrownUpsCorner::no() { common::show(confirmPanel, false); }

void GrownUpsCorner::Back() { scene::load(common::gate::kTitle); }

}  // namespace mm
