// A bar chart of whole numbers: one bar a value, left to right, each filled from
// the bottom as far as its value against the chart's top line, which stands at
// the largest value rounded up to 1, 2 or 5 times a power of ten.
#pragma once

#include <vector>

#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

class BarChart : public Component {
public:
    MM_COMPONENT(BarChart)
    std::vector<Ref<Image>> bars;  // left to right
    Ref<Text> top;                 // the top line's value; empty while every value is 0

    // Values beyond the bars are left out; bars beyond the values show nothing.
    void show(const std::vector<int>& values);

    void fields(FieldVisitor& f) override {
        f("bars", bars);
        f("top", top);
    }
};

// The top line for values up to `largest`: 1, 2, 5, 10, 20, 50...; 0 for 0.
int chartTop(int largest);

}  // namespace mm
