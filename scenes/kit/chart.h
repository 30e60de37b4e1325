// The progress page's chart: a bar chart on a plate, with its top line's value
// on the left and the first and last columns named below ("30 days ago", "Today").
#pragma once

#include <string>

#include "games/common/bar_chart.h"
#include "platform/ui.h"

namespace mm::kit {

struct ChartDef {
    std::string name = "chart";
    Vec2 at{};
    Vec2 size{760, 250};  // the bars' room, without the words around it
    int bars = 30;
    std::string first = "30 days ago", last = "Today";
};

BarChart& barChart(Object& parent, const ChartDef& def);

}  // namespace mm::kit
