#include "scenes/kit/panels.h"

#include <map>

#include "platform/audio.h"
#include "scenes/kit/layout.h"

namespace mm::kit {

namespace {

Button& panelButton(Object& panel, const PanelButton& def, Vec2 at, Vec2 size) {
    return button(panel, {def.name, at, size, def.style, def.label, def.icon}, def.onClick);
}

}  // namespace

Object& pausePanel(Object& ui, std::function<void()> onResume, std::function<void()> onHome, const std::string& name) {
    Object& p = panel(ui, name, "Paused", layout::kPanel);
    button(p, {"Resume", {-180, -140}, layout::kChoiceButton, Style::Primary, "", "icon_play"}, std::move(onResume));
    button(p, {"MainMenu", {180, -140}, layout::kChoiceButton, Style::Secondary, "", "icon_home"}, std::move(onHome));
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
    if (!def.note.empty()) {
        r.note = &text(p, def.note, "", {0, -40}, {900, 80}, 56);
        r.note->object().setActive(false);
    }
    if (!def.reason.empty()) {
        r.reasonPicture = &image(p, def.reason + "Picture", "", {-400, -10}, {130, 130});
        r.reason = &text(p, def.reason, "", {70, -10}, {780, 100}, 56);
    }
    std::vector<int> placeOf;  // each button's place, in the order the places first come
    std::map<int, int> placeOfSlot;
    int places = 0;
    for (const PanelButton& b : buttons) {
        if (b.slot < 0) placeOf.push_back(places++);
        else if (auto [it, fresh] = placeOfSlot.try_emplace(b.slot, places); fresh) placeOf.push_back(places++);
        else placeOf.push_back(it->second);
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        float x = (static_cast<float>(placeOf[i]) - (places - 1) / 2.0f) * layout::kPanelButtonStep;
        r.buttons.push_back(&panelButton(p, buttons[i], {x, layout::kPanelButtonsY}, layout::kPanelButton));
    }
    return r;
}

Object& confirmPanel(Object& ui, const std::string& name, const std::string& question, PanelButton yes,
                     PanelButton no) {
    Object& p = panel(ui, name, question, layout::kConfirmPanel);
    if (yes.label.empty()) yes.label = "Yes";
    if (no.label.empty()) no.label = "No";
    no.style = Style::Secondary;
    panelButton(p, yes, {-200, -120}, layout::kChoiceButton);
    panelButton(p, no, {200, -120}, layout::kChoiceButton);
    return p;
}

}  // namespace mm::kit
