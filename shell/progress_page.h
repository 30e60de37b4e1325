// The progress page for grown-ups ("GrownUps_Progress"): for the child shown, a card for
// each game played, with its answers a day over the last 30 days, the share
// right, the median seconds an answer, the best score and the three questions
// most often wrong; a picture for each child to show theirs, and an export of
// the child's history as CSV.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "games/common/bar_chart.h"
#include "platform/history.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

class ProgressCard : public Component {
public:
    MM_COMPONENT(ProgressCard)
    Ref<Text> title, share, median, best, practise;
    Ref<BarChart> chart;

    void show(const history::GameSummary& game, const std::string& name);
    void fields(FieldVisitor& f) override {
        f("title", title);
        f("share", share);
        f("median", median);
        f("best", best);
        f("practise", practise);
        f("chart", chart);
    }
};

class ProgressPage : public Component {
public:
    MM_COMPONENT(ProgressPage)
    static constexpr float kCardStep = 310;  // between two cards' centres

    Ref<Text> heading;                      // whose progress it is
    Ref<Text> empty;                        // shown while the child has played nothing
    Ref<Text> message;                      // where the export went, or that it failed
    Ref<Object> content;                    // the scroll view's column of cards
    Ref<Object> card;                       // the template of a game's card (ProgressCard)
    std::vector<Ref<Object>> childButtons;  // a button for each child, in the profiles' order
    int child = 0;                          // the profile shown
    // A game's scene, as its answers are recorded, and its name for grown-ups.
    std::vector<std::pair<std::string, std::string>> titles;

    void start() override;
    void ShowChild(int slot);  // the slot-th child's games
    void Export();             // the shown child's history as CSV, beside their store
    void fields(FieldVisitor& f) override {
        f("heading", heading);
        f("empty", empty);
        f("message", message);
        f("content", content);
        f("card", card);
        f("childButtons", childButtons);
        f("child", child);
    }

private:
    void showCards();
    std::string gameTitle(const std::string& scene) const;  // the scene's own name when none is given
};

}  // namespace mm
