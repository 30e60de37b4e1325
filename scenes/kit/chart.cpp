/*
 * Builds a bar chart out of images and texts, and stores the bars and the top line's text in the
 * BarChart it returns, so that values can be set later. Positions count from the chart's centre.
 */
#include "scenes/kit/chart.h"

#include "scenes/ui_kit.h"

namespace mm::kit {

namespace {
constexpr float kLine = 4;     // the baseline and top line, as thin as lines go
constexpr float kWords = 36;   // the smallest text there is
constexpr float kGap = 0.25f;  // of a column, between two bars
}  // namespace

BarChart& barChart(Object& parent, const ChartDef& def) {
    Object& root = node(parent, def.name, def.at, def.size);
    auto& chart = root.add<BarChart>();
    const float left = -def.size.x / 2, bottom = -def.size.y / 2;
    image(root, "topLine", "", {0, def.size.y / 2}, {def.size.x, kLine}, palette::panel_rim);
    image(root, "baseLine", "", {0, bottom}, {def.size.x, kLine}, palette::text);
    const float column = def.size.x / static_cast<float>(def.bars);
    for (int i = 0; i < def.bars; ++i) {
        const bool last = i == def.bars - 1;
        // Every bar is made at full height above the baseline and its fill amount sets how much of
        // it shows, so a value changes no size or position. With 30 bars on 760, a column is about
        // 25.3 wide and a bar 19.
        auto& bar = image(root, "bar" + std::to_string(i), "",
                          {left + column * (static_cast<float>(i) + 0.5f), kLine / 2},
                          {column * (1 - kGap), def.size.y - kLine}, last ? palette::primary : palette::secondary);
        bar.fillMethod = FillMethod::Vertical;
        bar.fillAmount = 0;
        chart.bars.emplace_back(bar);
    }
    chart.top = text(root, "top", "", {left - 70, def.size.y / 2}, {120, 50}, kWords);
    chart.top->align = TextAlign::Right;
    text(root, "firstDay", def.first, {left + 130, bottom - 36}, {260, 50}, kWords).align = TextAlign::Left;
    text(root, "lastDay", def.last, {-left - 90, bottom - 36}, {180, 50}, kWords).align = TextAlign::Right;
    return chart;
}

}  // namespace mm::kit
