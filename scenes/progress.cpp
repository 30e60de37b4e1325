// The grown-ups' progress page ("GrownUps_Progress"): a card for each game the child
// shown has played, in a column that scrolls, and a picture for each child.
#include "games/birds/scene_names.h"
#include "games/common/scene_names.h"
#include "games/length/scene_names.h"
#include "games/number_kit/scene_names.h"
#include "games/place_value/scene_names.h"
#include "games/shapes/scene_names.h"
#include "games/skip_counting/scene_names.h"
#include "games/tortoise/scene_names.h"
#include "platform/scene.h"
#include "scenes/kit/chart.h"
#include "scenes/kit/child_buttons.h"
#include "scenes/kit/grown_ups_screen.h"
#include "scenes/kit/layout.h"
#include "scenes/scenes.h"
#include "scenes/ui_kit.h"
#include "shell/back_key.h"
#include "shell/progress_page.h"

namespace mm::scenes {

namespace {

using kit::Style;

// Lays out the progress page without reading any play record: the words on the card and in the
// message line start blank. The ProgressPage is made first, because the export and child buttons
// are bound to its methods and later steps hand it the parts it works on. Among these are a card
// template from gameCard and the column that it shares with the scroll view.
constexpr Vec2 kCard{1760, 290};
// Two cards take 2 x 290 = 580 of the 620 units, which leaves 40 for gaps. Centred on y -95, the
// view runs from -405 to 215, between the child buttons at 290 and the message box, whose top is
// at -435.
constexpr Vec2 kView{1800, 620};  // two cards at a time, between the children and the message
constexpr float kViewY = -95;
constexpr float kChildrenY = 290;

// A game's card: its words on the left, the chart in the middle, what to practise on the right.
Object& gameCard(Scene& scene) {
    Object& card = scene.createTemplate("gameCard");
    card.size = kCard;
    auto& c = card.add<ProgressCard>();
    card.add<Image>().sprite = "card";
    card.get<Image>()->raycastTarget = false;
    // These boxes span x -850 to -350 and the chart starts at -260, so a wider box eats into the
    // 90 units between them.
    const auto left = [&](const char* name, float y, float font) -> Text& {
        Text& t = kit::text(card, name, "", {-600, y}, {500, 70}, font);
        t.align = TextAlign::Left;
        t.wrap = false;
        return t;
    };
    c.title = left("title", 95, 56);
    c.share = left("share", 20, 40);
    c.median = left("median", -45, 40);
    c.best = left("best", -110, 40);
    c.chart = kit::barChart(card, {"chart", {60, 20}, {640, 160}});
    c.practise = kit::text(card, "practise", "", {650, 0}, {440, 260}, 40);
    return card;
}

}  // namespace

void progress(Scene& scene) {
    auto& page = scene.create("ProgressPage").add<ProgressPage>();
    auto [ui, back] = kit::grownUpsScreen(scene, "Progress", [] { scene::load(common::scenes::Children); });
    scene.create("BackKeyButtons").add<BackKeyButtons>().buttons = {back.object()};
    page.card = gameCard(scene);
    // The keys are the games' own scene constants, so a renamed scene keeps its title here.
    page.titles = {
        {birds::scenes::Addition, "Birds come"},
        {birds::scenes::Subtraction, "Birds fly away"},
        {place_value::scenes::Game, "Honey numbers"},
        {skip_counting::scenes::Game, "Skip counting"},
        {tortoise::scenes::Game, "Tortoise spots"},
        {length::scenes::Game, "How long?"},
        {mm::number_kit::scenes::Level1, "Number kit, level one"},
        {mm::number_kit::scenes::Level2, "Number kit, level two"},
        {shapes::scenes::GameScene, "Shape puzzles"},
    };
    // Needs grownUpsScreen to have run and made a child called "Heading" with a Text; the result
    // is used directly.
    page.heading = *kit::childNamed(ui, "Heading")->get<Text>();
    kit::button(ui, {"Export", {720, 420}, {320, 140}, Style::Secondary, "Save CSV", "", 48},
                kit::bind(page, &ProgressPage::Export));

    page.childButtons = kit::childButtons(ui, kChildrenY, kit::layout::kRoundButton, 0,
                                          [&](int i) { return kit::bind<ProgressPage, int>(page, &ProgressPage::ShowChild, i); });

    Object& view = kit::node(ui, "cards", {0, kViewY}, kView);
    auto& scroll = view.add<ScrollRect>();
    scroll.horizontal = false;
    view.add<Image>().color = {1, 1, 1, 0};  // takes the drags between the cards
    Object& column = kit::node(view, "cardColumn", {0, 0}, {kCard.x, kView.y});
    // Both must point to the same column, or the page would fill one object while the view scrolls
    // another.
    scroll.content = column;
    page.content = column;
    page.empty = kit::text(ui, "empty", "No games played yet.", {0, kViewY}, {1200, 120}, 56);
    page.message = kit::text(ui, "message", "", {0, -465}, {1760, 60}, 36);
}

}  // namespace mm::scenes
