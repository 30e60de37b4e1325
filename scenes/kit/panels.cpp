#include "scenes/kit/panels.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/audio.h"
#include "scenes/kit/layout.h"

namespace mm::kit {

namespace {

// Where a button stands on every panel, from the left: the way home, playing again,
// going on, how to play, stopping; others after them.
int rank(const std::string& icon) {
    static const std::map<std::string, int> ranks{{"icon_home", 0}, {"icon_retry", 1}, {"icon_restart", 1}, {"icon_next", 2}, {"icon_play", 2}, {"icon_question", 3}, {"icon_close", 4}};
    auto it = ranks.find(icon);
    return it == ranks.end() ? 5 : it->second;
}

Button& panelButton(Object& panel, const PanelButton& def, Vec2 at, Vec2 size) {
    return button(panel, {def.name, at, size, def.style, def.label, def.icon}, def.onClick);
}

}  // namespace

Object& pausePanel(Object& ui, std::function<void()> onResume, std::function<void()> onHome, const std::string& name) {
    Object& p = panel(ui, name, "Paused", layout::kPanel);
    button(p, {"MainMenu", {-180, -140}, layout::kChoiceButton, Style::Secondary, "", "icon_home"}, std::move(onHome));
    button(p, {"Resume", {180, -140}, layout::kChoiceButton, Style::Primary, "", "icon_play"}, std::move(onResume));
    return p;
}

ResultPanel resultPanel(Object& ui, const ResultDef& def, const std::vector<PanelButton>& buttons) {
    ResultPanel r;
    Object& p = panel(ui, def.name, def.title, layout::kPanel);
    r.panel = &p;
    if (Object* title = childNamed(p, "Title")) r.title = title->get<Text>();
    if (!def.clip.empty()) {
        auto& sound = p.add<AudioSource>();
        sound.clip = def.clip;
        sound.playOnAwake = true;
    }
    // This game's score first, the best under it.
    if (!def.score.empty()) r.score = &text(p, def.score, "", {0, 130}, {900, 90}, 60);
    if (!def.best.empty()) r.best = &text(p, def.best, "", {0, 50}, {900, 90}, 60);
    for (Text* t : {r.score, r.best})
        if (t) t->wrap = false;  // a score of any length stays on its line
    if (!def.note.empty()) {
        r.note = &text(p, def.note, "", {0, -40}, {900, 80}, 56);
        r.note->object().setActive(false);
    }
    if (!def.reason.empty()) {
        r.reasonPicture = &image(p, def.reason + "Picture", "", {-400, -10}, {130, 130});
        r.reason = &text(p, def.reason, "", {70, -10}, {780, 100}, 56);
    }
    // Places, each with the rank of its first button, laid out by rank, so every panel reads alike.
    std::vector<int> placeOf;
    std::vector<int> rankOf;
    std::map<int, int> placeOfSlot;
    for (const PanelButton& b : buttons) {
        auto [it, fresh] = b.slot < 0 ? std::pair{placeOfSlot.end(), true}
                                      : placeOfSlot.try_emplace(b.slot, static_cast<int>(rankOf.size()));
        if (fresh) {
            placeOf.push_back(static_cast<int>(rankOf.size()));
            rankOf.push_back(rank(b.icon));
        } else {
            placeOf.push_back(it->second);
        }
    }
    std::vector<int> order(rankOf.size());  // places from left to right
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rankOf[a] < rankOf[b]; });
    const int places = static_cast<int>(order.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const int column = static_cast<int>(std::find(order.begin(), order.end(), placeOf[i]) - order.begin());
        float x = (static_cast<float>(column) - (places - 1) / 2.0f) * layout::kPanelButtonStep;
        r.buttons.push_back(&panelButton(p, buttons[i], {x, layout::kPanelButtonsY}, layout::kPanelButton));
    }
    return r;
}

Object& confirmPanel(Object& ui, const std::string& name, const std::string& question, PanelButton yes,
                     PanelButton no) {
    Object& p = panel(ui, name, question, layout::kConfirmPanel);
    if (yes.label.empty()) yes.label = "Yes";
    if (no.label.empty()) no.label = "No";
    // Staying is the inviting choice; both stand clear of where the title's Play was,
    // so a second tap that opened the question presses neither.
    yes.style = Style::Secondary;
    no.style = Style::Primary;
    panelButton(p, yes, {-layout::kConfirmButtonX, -120}, layout::kChoiceButton);
    panelButton(p, no, {layout::kConfirmButtonX, -120}, layout::kChoiceButton);
    return p;
}

Object& quitQuestion(Object& ui, const std::string& name, PanelButton yes, PanelButton no) {
    Object& p = confirmPanel(ui, name, "Stop playing?", std::move(yes), std::move(no));
    p.add<CanvasGroup>().onTop = true;
    return p;
}

}  // namespace mm::kit
