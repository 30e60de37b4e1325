/*
 * Edits the stored profiles one child at a time: `picked` says whom a rename, a new picture or a
 * removal is for, and the handlers read the list afresh, since it may have changed since the last
 * tap. A name is built up in written_ while its panel is open and reaches the profile only in
 * NameDone(). Removal takes two steps, AskRemove() and then yes().
 */
#include "shell/children_page.h"

#include <algorithm>
#include <cctype>

#include "games/common/panels.h"
#include "games/common/scene_names.h"
#include "platform/profiles.h"
#include "platform/scene.h"
#include "shell/child_buttons.h"

namespace mm {

namespace {

// The result points into `children`, so it is good only while the caller's vector lives unchanged;
// null when no profile has the id.
const Profile* findChild(const std::vector<Profile>& children, int id) {
    const auto it = std::find_if(children.begin(), children.end(), [&](const Profile& p) { return p.id == id; });
    return it == children.end() ? nullptr : &*it;
}

}  // namespace

void ChildrenPage::start() {
    picked = profiles::chosen();
    if (namePanel) namePanel->setActive(false);
    if (removePanel) removePanel->setActive(false);
    show();
}

void ChildrenPage::show() {
    const std::vector<Profile> children = profiles::list();
    // Once the picked child has been removed, their id is no longer in the list and the first
    // child takes their place.
    if (!findChild(children, picked)) picked = children.front().id;
    showChildButtons(childButtons, children, picked, kChildStep, true);
    if (name) name->text = pickedName().empty() ? "No name yet" : pickedName();
    if (addButton) addButton->setActive(children.size() < Profiles::kMaxProfiles);
    if (removeButton) removeButton->setActive(children.size() > 1);
}

std::string ChildrenPage::pickedName() const {
    const std::vector<Profile> children = profiles::list();
    const Profile* p = findChild(children, picked);
    return p ? p->name : std::string();
}

void ChildrenPage::Pick(int slot) {
    const std::vector<Profile> children = profiles::list();
    if (slot < 0 || slot >= static_cast<int>(children.size())) return;
    picked = children[static_cast<std::size_t>(slot)].id;
    show();
}

void ChildrenPage::Add() {
    const std::vector<Profile> children = profiles::list();
    int animal = 0;
    // Stops at the first animal no child has: with 0, 1 and 3 taken it gives 2. The bound ends the
    // search at the last animal, which is then shared if all are taken.
    while (animal < Profiles::kAnimals - 1 &&
           std::any_of(children.begin(), children.end(), [&](const Profile& p) { return p.animal == animal; }))
        ++animal;
    const int id = profiles::add("", animal);
    // An id of 0 means no child was added, so the picked one stays and no name is asked for.
    if (id == 0) return;
    picked = id;
    show();
    Rename();
}

void ChildrenPage::NextPicture() {
    const std::vector<Profile> children = profiles::list();
    if (const Profile* p = findChild(children, picked)) profiles::setAnimal(picked, (p->animal + 1) % Profiles::kAnimals);
    show();
}

void ChildrenPage::Rename() {
    written_ = pickedName();
    if (nameEntry) nameEntry->text = written_;
    if (namePanel) namePanel->setActive(true);
}

void ChildrenPage::Letter(char c) {
    if (written_.size() >= kLongestName) return;
    // A letter after a space or a hyphen is a capital too, so "anna-lena" becomes "Anna-Lena". The
    // casts to unsigned char matter because toupper and tolower are undefined for negative values
    // other than EOF.
    const bool first = written_.empty() || written_.back() == ' ' || written_.back() == '-';
    if (c == ' ' && first) return;  // no blank to begin a name or two in a row
    written_ += static_cast<char>(first ? std::toupper(static_cast<unsigned char>(c))
                                        : std::tolower(static_cast<unsigned char>(c)));
    if (nameEntry) nameEntry->text = written_;
}

void ChildrenPage::Erase() {
    if (!written_.empty()) written_.pop_back();
    if (nameEntry) nameEntry->text = written_;
}

void ChildrenPage::NameDone() {
    profiles::rename(picked, written_);
    if (namePanel) namePanel->setActive(false);
    show();
}

void ChildrenPage::AskRemove() {
    if (profiles::list().size() <= 1) return;
    const std::string who = pickedName().empty() ? "this child" : pickedName();
    if (removeQuestion) removeQuestion->text = "Remove " + who + " with their scores and history?";
    if (removePanel) removePanel->setActive(true);
}

void ChildrenPage::yes() {
    if (!common::shown(removePanel)) return;  // only the child the question named is removed
    profiles::remove(picked);
    // Closing the panel also makes a second yes do nothing, as the check above then fails.
    no();
    show();
}

void ChildrenPage::no() { common::show(removePanel, false); }

void ChildrenPage::Progress() { scene::load(common::scenes::Progress); }

}  // namespace mm
