// The grown-ups' page of the children ("GrownUps_Children"), reached from their corner:
// a picture for each child, what can be done to the one picked, the letters to
// name a child with, and the question before one is removed.
#include <string>

#include "games/common/scene_names.h"
#include "scenes/kit/child_buttons.h"
#include "scenes/kit/grown_ups_screen.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/panels.h"
#include "scenes/scenes.h"
#include "scenes/ui_kit.h"
#include "shell/back_key.h"
#include "shell/children_page.h"

namespace mm::scenes {

namespace {

using kit::Style;

constexpr Vec2 kAction{380, 130};
constexpr Vec2 kKey{120, 120};
// Ten more than a key's side, which leaves that much between neighbouring keys.
constexpr float kKeyStep = 130;

// A..Z, a blank, Erase and Done (two and three keys wide), eight keys a row, under the name written so far.
Object& letters(Object& ui, ChildrenPage& page) {
    Object& panel = kit::panel(ui, "namePanel", "");
    page.nameEntry = kit::text(panel, "nameEntry", "", {0, 250}, {900, 110}, 72);
    // Counts cells from 0, left to right and then down, and gives a cell's centre. The 3.5 sets
    // eight cells evenly about x = 0: key 0 is at (-455, 120), key 7 at (455, 120), and key 8, the
    // first of the next row, at (-455, -10).
    const auto at = [](int key) { return Vec2{(static_cast<float>(key % 8) - 3.5f) * kKeyStep, 120 - kKeyStep * static_cast<float>(key / 8)}; };
    for (int i = 0; i < 26; ++i) {
        const char c = static_cast<char>('A' + i);
        kit::button(panel, {std::string("Letter") + c, at(i), kKey, Style::Secondary, std::string(1, c), "", 64},
                    kit::bind<ChildrenPage, char>(page, &ChildrenPage::Letter, c));
    }
    kit::button(panel, {"LetterSpace", at(26), kKey, Style::Secondary, "", "icon_minus"},
                kit::bind<ChildrenPage, char>(page, &ChildrenPage::Letter, ' '));
    // Erase covers cells 27 and 28: its centre moves half a step right, from x = -65 to 0, and its
    // width is one key plus one step, 250, which takes in the gap between them.
    kit::button(panel, {"Erase", {at(27).x + kKeyStep / 2, at(27).y}, {kKey.x + kKeyStep, kKey.y}, Style::Secondary, "Erase", "", 48},
                kit::bind(page, &ChildrenPage::Erase));
    // Done covers cells 29 to 31. Cell 30 is the middle one, so the centre needs no shift; the
    // width is 120 + 2 * 130 = 380.
    kit::button(panel, {"NameDone", at(30), {kKey.x + 2 * kKeyStep, kKey.y}, Style::Primary, "Done", "", 56},
                kit::bind(page, &ChildrenPage::NameDone));
    return panel;
}

}  // namespace

// The component comes first because the buttons below are bound to its operations; the texts,
// buttons and panels it works with are then stored in its fields as they are built.
void children(Scene& scene) {
    auto& page = scene.create("ChildrenPage").add<ChildrenPage>();
    auto [ui, back] = kit::grownUpsScreen(scene, "Children", [] { scene::load(common::scenes::GrownUps); });
    // The lambda runs while the row is built, once for each button, so taking page by reference is
    // enough; what a button keeps is Pick bound to its own index.
    page.childButtons = kit::childButtons(ui, 250, kit::layout::kRoundButton, 36,
                                          [&](int i) { return kit::bind<ChildrenPage, int>(page, &ChildrenPage::Pick, i); });
    page.name = kit::text(ui, "name", "", {0, 70}, {1200, 110}, 72);
    kit::button(ui, {"Rename", {-420, -100}, kAction, Style::Secondary, "Name", "", 56}, kit::bind(page, &ChildrenPage::Rename));
    kit::button(ui, {"NextPicture", {0, -100}, kAction, Style::Secondary, "Picture", "", 56},
                kit::bind(page, &ChildrenPage::NextPicture));
    page.removeButton = kit::button(ui, {"AskRemove", {420, -100}, kAction, Style::Secondary, "Remove", "", 56},
                                    kit::bind(page, &ChildrenPage::AskRemove))
                            .object();
    page.addButton = kit::button(ui, {"Add", {-220, -260}, kAction, Style::Primary, "Add a child", "", 56},
                                 kit::bind(page, &ChildrenPage::Add))
                         .object();
    kit::button(ui, {"Progress", {220, -260}, kAction, Style::Primary, "Progress", "", 56},
                kit::bind(page, &ChildrenPage::Progress));
    kit::text(ui, "Explanation",
              "Each child has their own scores, settings and history, kept on this device only. "
              "Removing a child removes theirs.",
              {0, -410}, {1600, 110}, 40);
    page.namePanel = letters(ui, page);
    Object& remove = kit::confirmPanel(ui, "removePanel", "", {"yes", "", kit::bind(page, &ChildrenPage::yes)},
                                       {"no", "", kit::bind(page, &ChildrenPage::no)});
    page.removePanel = remove;
    page.removeQuestion = kit::text(remove, "question", "", {0, 110}, {1080, 200}, 64);
    // The panels' buttons are looked up by object name, so "NameDone" here must match the name
    // given in letters(). The name panel has no button to cancel, so Done is its way out.
    scene.create("BackKeyButtons").add<BackKeyButtons>().buttons = {kit::childNamed(remove, "no"),
                                                                    kit::childNamed(*page.namePanel, "NameDone"),
                                                                    back.object()};
}

}  // namespace mm::scenes
