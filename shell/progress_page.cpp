/*
 * Turns one child's history into a scrolling column of cards. `child` starts as the chosen profile
 * and changes in ShowChild(), which leaves the app's own choice of profile alone. showCards() then
 * rebuilds the buttons, heading and cards from it, and Export() writes out the same child's
 * history.
 */
#include "shell/progress_page.h"

#include <cmath>
#include <cstdio>

#include "platform/profiles.h"
#include "shell/child_buttons.h"

namespace mm {

namespace {

std::string count(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

std::string seconds(double s) {
    char out[32];
    // Halves are rounded away from zero before printing: 2.25 becomes 22.5, then 23, and reads
    // "2.3".
    std::snprintf(out, sizeof out, "%.1f", std::round(s * 10) / 10);
    return out;
}

}  // namespace

void ProgressCard::show(const history::GameSummary& game, const std::string& name) {
    if (title) title->text = name;
    if (share) {
        // No answers gives 0 and avoids dividing by zero; 2 right of 3 is 66.67, shown as 67.
        const int percent = game.answers ? static_cast<int>(std::lround(100.0 * game.right / game.answers)) : 0;
        share->text = std::to_string(percent) + "% right of " + count(game.answers, "answer", "answers");
    }
    if (median) median->text = seconds(game.medianSeconds) + " seconds an answer";
    if (best) best->text = "Best score " + std::to_string(game.bestScore);
    if (practise) {
        std::string lines = game.practise.empty() ? "Nothing missed yet" : "Practise next:";
        for (const std::string& q : game.practise) lines += "\n" + q;
        practise->text = lines;
    }
    if (chart) chart->show({game.answersPerDay.begin(), game.answersPerDay.end()});
}

std::string ProgressPage::gameTitle(const std::string& scene) const {
    for (const auto& [game, title] : titles)
        if (game == scene) return title;
    return scene;
}

void ProgressPage::start() {
    child = profiles::chosen();
    showCards();
}

void ProgressPage::ShowChild(int slot) {
    const std::vector<Profile> list = profiles::list();
    if (slot < 0 || slot >= static_cast<int>(list.size())) return;
    child = list[static_cast<std::size_t>(slot)].id;
    // The last export's message was about the child shown before, so it goes.
    if (message) message->text.clear();
    showCards();
}

void ProgressPage::Export() {
    const std::string path = history::exportCsv(child);
    if (message) message->text = path.empty() ? "The file could not be saved." : "Saved as " + path;
}

void ProgressPage::showCards() {
    const std::vector<Profile> list = profiles::list();
    std::string name;
    showChildButtons(childButtons, list, child, kChildStep);
    for (const Profile& p : list)
        if (p.id == child) name = p.name;
    if (heading) heading->text = name.empty() ? "Progress" : "Progress: " + name;

    Object* column = content.get();
    // Without a column or a template card, the buttons and the heading are still brought up to
    // date.
    if (!column || !card) return;
    for (const auto& old : column->children()) destroy(*old);
    const std::vector<history::GameSummary> games = history::summary(child);
    if (empty) empty->object().setActive(games.empty());
    column->size.y = kCardStep * static_cast<float>(games.size());
    for (std::size_t i = 0; i < games.size(); ++i) {
        Object& copy = spawn(*card, {0, 0}, 0, column);
        // Counts down from the column's top edge, half a step to the first centre: two games give
        // a height of 620 and centres at 155 and -155.
        copy.localPosition = {0, column->size.y / 2 - kCardStep * (static_cast<float>(i) + 0.5f)};
        if (auto* c = copy.get<ProgressCard>()) c->show(games[i], gameTitle(games[i].game));
    }
    // Back to the top, so a newly shown child's cards do not open where the last list was scrolled
    // to.
    if (Object* view = column->parent())
        if (auto* scroll = view->get<ScrollRect>()) scroll->setVerticalNormalizedPosition(1);
}

}  // namespace mm
