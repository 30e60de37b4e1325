#include "platform/random.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

#include "platform/engine.h"

namespace mm::random {

namespace {
// The next queued value if it lies in [a, b) (and is whole, for integer draws).
bool takeQueued(double a, double b, bool whole, double& out) {
    auto& engine = Engine::current();
    auto& q = engine.randomQueue();
    if (q.empty()) return false;
    double v = q.front();
    q.erase(q.begin());
    if (v >= a && v < b && (!whole || std::floor(v) == v)) {
        out = v;
        return true;
    }
    std::ostringstream msg;
    msg << "queued random value " << v << " is outside the draw's range [" << a << ", " << b << ")";
    if (whole) msg << " of integers";
    engine.scriptError(msg.str());
    return false;
}
}  // namespace

int range(int a, int b) {
    if (b <= a) return a;
    double queued;
    if (takeQueued(a, b, true, queued)) return static_cast<int>(queued);
    // Mapped here rather than by the standard's distributions, whose algorithms differ
    // between libraries: a seed then plays the same game on every host.
    auto& rng = Engine::current().rng();
    const std::uint64_t span = std::uint64_t(std::int64_t(b) - a);
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t x = rng();
    while (x >= limit) x = rng();
    return static_cast<int>(std::int64_t(a) + std::int64_t(x % span));
}

float range(float a, float b) {
    if (b <= a) return a;
    double queued;
    if (takeQueued(a, b, false, queued)) return static_cast<float>(queued);
    const float unit = float(Engine::current().rng()() >> 40) * 0x1p-24f;  // 24 bits: exact in [0, 1)
    const float v = static_cast<float>(a + (double(b) - a) * unit);
    return v < b ? v : a;
}

void seed(std::uint64_t s) { Engine::current().rng().seed(s); }
void queue(double value) { Engine::current().randomQueue().push_back(value); }

}  // namespace mm::random
