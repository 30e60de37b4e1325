/*
 * Scales bars against a rounded top line, so that a largest value of 37 gives a line of 50 and a
 * bar filled to 0.74.
 */
#include "games/common/bar_chart.h"

#include <algorithm>
#include <limits>
#include <string>

namespace mm {

int chartTop(int largest) {
    if (largest <= 0) return 0;
    // Tries 1, 2, 5, 10, 20, 50 and so on in long, then caps the result to fit an int.
    for (long step = 1;; step *= 10)
        for (const long m : {1L, 2L, 5L})
            if (m * step >= largest) return static_cast<int>(std::min<long>(m * step, std::numeric_limits<int>::max()));
}

void BarChart::show(const std::vector<int>& values) {
    const int most = values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    const int line = chartTop(most);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (!bars[i]) continue;
        const int v = i < values.size() ? std::max(values[i], 0) : 0;
        bars[i]->fillAmount = line > 0 ? static_cast<float>(v) / static_cast<float>(line) : 0.0f;
    }
    if (top) top->text = line > 0 ? std::to_string(line) : std::string();
}

}  // namespace mm
