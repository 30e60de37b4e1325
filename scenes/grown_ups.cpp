// The grown-ups' gate ("GrownUpGate") and, behind it, their corner ("GrownUps").
#include <iterator>
#include <string>
#include <vector>

#include "games/common/scene_names.h"
#include "games/birds/store_keys.h"
#include "games/common/settings.h"
#include "games/length/store_keys.h"
#include "games/place_value/store_keys.h"
#include "games/shapes/store_keys.h"
#include "scenes/kit/grown_ups_screen.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/panels.h"
#include "scenes/scenes.h"
#include "scenes/topics.h"
#include "scenes/ui_kit.h"
#include "shell/back_key.h"
#include "shell/grown_up_gate.h"
#include "shell/grown_ups_corner.h"
#include "shell/keyboard_access.h"

namespace mm::scenes {

namespace {

using kit::Style;

constexpr float kColumnX = -420;  // the gate's words, left of its keypad

// 1 2 3 / 4 5 6 / 7 8 9 / Erase 0 OK, as on a phone.
Object& keypad(Object& ui, GrownUpGate& gate) {
    const Vec2 key{160, 130};
    const Vec2 step{key.x + 24, key.y + 24};
    Object& pad = kit::node(ui, "keypad", {460, -40}, {3 * step.x, 4 * step.y});
    // Gives a key's centre from its row and column: column 1 is the middle of three, and the 1.5
    // sets four rows evenly about the pad's centre, from y = 231 for row 0 to -231 for row 3.
    auto at = [&](int row, int col) { return Vec2{(col - 1) * step.x, (1.5f - row) * step.y}; };
    // Digits start at 1 but cells at 0, hence the d - 1: 5 gives row 4 / 3 = 1 and column 4 % 3 =
    // 1, the middle of the second row. 0 breaks this pattern and is placed by hand below.
    for (int d = 1; d <= 9; ++d)
        kit::button(pad, {"Digit" + std::to_string(d), at((d - 1) / 3, (d - 1) % 3), key, Style::Secondary, std::to_string(d), ""},
                    kit::bind<GrownUpGate, int>(gate, &GrownUpGate::Digit, d));
    kit::button(pad, {"Erase", at(3, 0), key, Style::Secondary, "Erase", "", 48}, kit::bind(gate, &GrownUpGate::Erase));
    kit::button(pad, {"Digit0", at(3, 1), key, Style::Secondary, "0", ""},
                kit::bind<GrownUpGate, int>(gate, &GrownUpGate::Digit, 0));
    kit::button(pad, {"Enter", at(3, 2), key, Style::Primary, "", "icon_check"}, kit::bind(gate, &GrownUpGate::Enter));
    return pad;
}

// The corner's pages stand right of its tabs.
constexpr float kPageX = 200;
constexpr float kWords = 44;  // the grown-ups' explanations

// Makes a page with just its explanation and returns it for the functions below to fill. The
// explanation's height is a parameter because the controls take a different amount of room on each
// page.
Object& page(Object& ui, const std::string& name, const std::string& explanation, float explanationY) {
    Object& p = kit::node(ui, name, {kPageX, -20}, {1300, 820});
    kit::text(p, "Explanation", explanation, {0, explanationY}, {1240, 260}, kWords);
    return p;
}

// A setting's row: a button per value, laid out from `from` by `step`, their
// words the values' words; `status` says the setting.
SettingChoices& choices(Object& parent, const std::string& name, const std::vector<std::string>& words, Vec2 from,
                        float step, Vec2 size, Text* status, std::function<int()> read, std::function<void(int)> write) {
    // The row has no size and sits at its parent's centre, so `from` can be read in the page's own
    // coordinates.
    auto& row = kit::node(parent, name, {0, 0}, {0, 0}).add<SettingChoices>();
    row.name = name;
    row.words = words;
    row.status = status;
    row.read = std::move(read);
    row.write = std::move(write);
    // A value is the index of its word: button i chooses i, and `read` answers in the same
    // numbering. The words must therefore stand in the order of the setting's values, as the
    // callers cast between this index and an enum.
    for (std::size_t i = 0; i < words.size(); ++i)
        row.choices.push_back(kit::button(row.object(), {name + std::to_string(i), {from.x + step * static_cast<float>(i), from.y}, size, Style::Secondary, words[i], "", 48},
                                          kit::bind<SettingChoices, int>(row, &SettingChoices::Choose, static_cast<int>(i)))
                                  .object());
    return row;
}

// Four buttons 300 wide at a step of 324 stand evenly about the page's centre: x = -486, -162, 162
// and 486.
void timersPage(Object& p) {
    using common::settings::Timers;
    Text& status = kit::text(p, "TimersStatus", "", {0, 300}, {1240, 90}, 56);
    choices(
        p, "Timers", {"Normal", "Slower", "Much slower", "Off"}, {-486, 150}, 324, {300, 140}, &status,
        [] { return static_cast<int>(common::settings::timers()); },
        [](int t) { common::settings::setTimers(static_cast<Timers>(t)); });
}

void soundPage(Object& p) {
    using common::settings::Level;
    // The order must match Level, since the index of a word here is cast to a Level when it is
    // set.
    const std::vector<std::string> levels{"off", "low", "medium", "full"};
    struct Row {
        const char* name;
        SoundChannel channel;
    };
    float y = 280;
    // The lambdas copy the channel, because `row` is gone by the time a button is pressed. The
    // status words end at x = -340 and the first button begins at -300; the others follow 240
    // apart.
    for (Row row : {Row{"Music", SoundChannel::Music}, Row{"Effects", SoundChannel::Effects}, Row{"Voice", SoundChannel::Voice}}) {
        Text& status = kit::text(p, std::string(row.name) + "Status", "", {-490, y}, {300, 140}, kWords);
        choices(
            p, row.name, levels, {-190, y}, 240, {220, 130}, &status,
            [c = row.channel] { return static_cast<int>(common::settings::level(c)); },
            [c = row.channel](int l) { common::settings::setLevel(c, static_cast<Level>(l)); });
        // A button's height of 130 and a gap of 24, which puts the rows at y = 280, 126 and -28.
        y -= 154;
    }
}

// A setting that is on or off: one button whose words say it ("Keyboard access: on").
SettingChoices& settingSwitch(Object& parent, const std::string& object, const std::string& name, Vec2 at, Vec2 size,
                              float fontSize, std::function<int()> read, std::function<void(int)> write) {
    // The same component as a row of choices, but with two values on a single button: it is bound
    // to Toggle, which takes no value, and `read` must give 0 or 1, the index of "off" or "on".
    auto& row = kit::node(parent, object, {0, 0}, {0, 0}).add<SettingChoices>();
    row.name = name;
    row.words = {"off", "on"};
    Button& b = kit::button(row.object(), {"Switch", at, size, Style::Secondary, name, "", fontSize},
                            kit::bind(row, &SettingChoices::Toggle));
    row.choices = {b.object()};
    // The button's own text doubles as the status, so the setting needs no separate line of words.
    // The button has to be built before its text can be looked up.
    row.status = b.object().getInChildren<Text>();
    row.read = std::move(read);
    row.write = std::move(write);
    return row;
}

// Makes one switch for each topic whose scene exists. topics and all are filled side by side, so
// index n means the same game in both; a topic without a scene gets no switch and is not counted
// as shown either.
void gamesPage(Object& p) {
    std::vector<const Topic*> topics;
    std::vector<std::string> all;
    for (const Topic& t : kTopics)
        if (scene::exists(t.scene)) {
            topics.push_back(&t);
            all.push_back(t.scene);
        }
    // Three cards to a row: n = 4 gives column 1 and row 1, so x = 0 and y = 300 - 144 = 156.
    for (std::size_t n = 0; n < all.size(); ++n) {
        settingSwitch(
            p, "Card_" + all[n], topics[n]->label, {(static_cast<float>(n % 3) - 1) * 430, 300 - static_cast<float>(n / 3) * 144},
            {410, 120}, 40, [scene = all[n]] { return common::settings::cardShown(scene) ? 1 : 0; },
            // The topics screen keeps one card: the last one on stays on.
            [scene = all[n], all](int on) {
                // Counts the cards that are on at the moment of the press, this one included. With
                // two on, switching one off goes through, as 2 > 1; with one on, the call changes
                // nothing. The captures are copies, since the lists end with gamesPage.
                int shown = 0;
                for (const std::string& s : all) shown += common::settings::cardShown(s) ? 1 : 0;
                if (on || shown > 1) common::settings::setCardShown(scene, on != 0);
            });
    }
}

void keyboardPage(Object& p) {
    settingSwitch(
        p, "KeyboardAccess", "Keyboard access", {0, 250}, {760, 140}, 48,
        [] { return common::settings::keyboardAccess() ? 1 : 0; },
        [](int on) {
            // Stored first: applyKeyboardAccess is given no value, so it has to find the new one
            // in the settings.
            common::settings::setKeyboardAccess(on != 0);
            applyKeyboardAccess();
        });
}

// A button passes AskClear its game's place in corner.scores, or -1 for every game, so the list
// must be filled before the loop. Two columns put the four games at y = 300 and 156; "Every game"
// takes y = 12, where a third row would fall.
void scoresPage(Object& p, GrownUpsCorner& corner) {
    corner.scores = {
        {"Birds on the tree", {birds::keys::Score, birds::keys::ScoreBoth, birds::keys::HighscoreAddition, birds::keys::HighscoreSubtraction, birds::keys::HighscoreBoth}},
        {"Honey numbers", {place_value::keys::HighScore}},
        {"How long?", {length::keys::score, length::keys::highscore}},
        {"Shape puzzles", {shapes::keys::Tess1Score, shapes::keys::Tess1Highscore}},
    };
    for (std::size_t i = 0; i < corner.scores.size(); ++i)
        kit::button(p, {"Clear" + std::to_string(i), {(i % 2 ? 1 : -1) * 292.0f, 300 - (i / 2) * 144.0f}, {560, 120}, Style::Secondary, corner.scores[i].game, "", 48},
                    kit::bind<GrownUpsCorner, int>(corner, &GrownUpsCorner::AskClear, static_cast<int>(i)));
    kit::button(p, {"ClearAll", {0, 12}, {560, 120}, Style::Secondary, "Every game", "", 48},
                kit::bind<GrownUpsCorner, int>(corner, &GrownUpsCorner::AskClear, -1));
    corner.cleared = kit::text(p, "cleared", "", {0, -110}, {1240, 80}, kWords);
}

}  // namespace

// The texts and the keypad are stored in the gate's fields as they are built, and the screen's
// Back button also serves the back key.
void grownUpGate(Scene& scene) {
    auto& gate = scene.create("GrownUpGate").add<GrownUpGate>();
    auto [ui, back] = kit::grownUpsScreen(scene, "For grown-ups", kit::bind(gate, &GrownUpGate::Back));
    scene.create("BackKeyButtons").add<BackKeyButtons>().buttons = {back.object()};
    gate.task = kit::text(ui, "task", "", {kColumnX, 200}, {900, 200}, 64);
    kit::image(ui, "entryPlate", "plate", {kColumnX, 10}, {360, 150});
    gate.entry = kit::text(ui, "entry", "", {kColumnX, 10}, {320, 130}, 96);
    gate.message = kit::text(ui, "message", "", {kColumnX, -220}, {900, 240}, 48);
    gate.keypad = keypad(ui, gate);
}

void grownUps(Scene& scene) {
    auto& corner = scene.create("GrownUpsCorner").add<GrownUpsCorner>();
    auto [ui, back] = kit::grownUpsScreen(scene, "Grown-ups' corner", kit::bind(corner, &GrownUpsCorner::Back));
    struct Page {
        const char* tab;
        const char* explanation;
    };
    // The order here is the index used throughout: tab i calls ShowPage with i, corner.pages[i] is
    // its page, explanationY[i] places its words, and the calls after the loop fill pages 0 to 4
    // by number. An entry that moves has to move in all of them.
    const Page pages[] = {
        {"Timers", "How long every game waits for an answer, and how fast the tortoises, the comets and the "
                   "shapes' tray move. Slower gives twice the time, Much slower ten times. Off: no timer runs, a "
                   "right answer earns the most points, and what moves goes at a tenth of its speed."},
        {"Sound", "The sound button on a game's menu still turns every sound off and on."},
        {"Games", "The topics screen shows the games that are on. One always stays on."},
        {"Keyboard", "Tab or the arrow keys move a ring over the buttons, and Enter or Space presses the one in "
                     "the ring: for a child who plays with a keyboard or a switch."},
        {"Scores", "Clear the scores and best scores of one game, or of every game; each asks first. The other "
                   "games keep no scores."},
    };
    // Chosen to clear each page's controls: the keyboard switch reaches down to y = 180, and its
    // explanation, 260 high around 20, reaches up to 150.
    const float explanationY[std::size(pages)] = {-150, -240, -240, 20, -260};
    for (int i = 0; i < static_cast<int>(std::size(pages)); ++i) {
        corner.tabs.push_back(kit::button(ui, {std::string("Tab") + pages[i].tab, {-700, 250 - 144.0f * i}, {320, 120}, Style::Secondary, pages[i].tab, "", 48},
                                          kit::bind<GrownUpsCorner, int>(corner, &GrownUpsCorner::ShowPage, i))
                                  .object());
        corner.pages.push_back(page(ui, std::string(pages[i].tab) + "Page", pages[i].explanation, explanationY[i]));
    }
    timersPage(*corner.pages[0]);
    soundPage(*corner.pages[1]);
    gamesPage(*corner.pages[2]);
    keyboardPage(*corner.pages[3]);
    scoresPage(*corner.pages[4], corner);
    kit::button(ui, {"Children", {760, 420}, {300, 140}, Style::Primary, "Children", "", 56},
                [] { scene::load(common::scenes::Children); });

    Object& panel = kit::confirmPanel(ui, "confirmPanel", "", {"yes", "", kit::bind(corner, &GrownUpsCorner::yes)},
                                      {"no", "", kit::bind(corner, &GrownUpsCorner::no)});
    corner.confirmPanel = panel;
    corner.confirmQuestion = kit::text(panel, "question", "", {0, 110}, {1080, 200}, 64);
    // The question's No is found by the name given to confirmPanel above, so the two must stay the
    // same.
    scene.create("BackKeyButtons").add<BackKeyButtons>().buttons = {kit::childNamed(panel, "no"), back.object()};
}

}  // namespace mm::scenes
