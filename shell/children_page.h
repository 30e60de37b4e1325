// The grown-ups' page of the children ("GrownUps_Children", behind the gate): a picture
// for each child; the one picked can be renamed on a panel of letters, given the
// next picture, or removed with their scores and history after a question; a new
// child can be added (up to eight), and the progress page opened.
#pragma once

#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

class ChildrenPage : public Component {
public:
    MM_COMPONENT(ChildrenPage)
    static constexpr std::size_t kLongestName = 16;  // letters, as many as fit under a picture

    std::vector<Ref<Object>> childButtons;  // in the profiles' order
    Ref<Text> name;                         // the picked child's name
    Ref<Object> addButton;                  // hidden with eight children
    Ref<Object> removeButton;               // hidden with one child
    Ref<Object> namePanel;                  // the letters
    Ref<Text> nameEntry;                    // the name as written so far
    Ref<Object> removePanel;                // "Remove ...?" with yes and no
    Ref<Text> removeQuestion;
    int picked = 0;  // a profile id

    void start() override;
    void Pick(int slot);
    void Add();          // a new child with the first picture no child has, then the letters for their name
    void NextPicture();  // the picked child's next animal
    void Rename();       // opens the letters with the picked child's name
    void Letter(char c);
    void Erase();
    void NameDone();  // keeps the name written and closes the letters
    void AskRemove();
    void yes();  // removes the picked child, while the question about them is showing
    void no();
    void Progress();  // the progress page
    void fields(FieldVisitor& f) override {
        f("childButtons", childButtons);
        f("name", name);
        f("addButton", addButton);
        f("removeButton", removeButton);
        f("namePanel", namePanel);
        f("nameEntry", nameEntry);
        f("removePanel", removePanel);
        f("removeQuestion", removeQuestion);
        f("picked", picked);
    }

private:
    void show();
    std::string pickedName() const;
    std::string written_;
};

}  // namespace mm
