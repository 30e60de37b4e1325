#include "platform/random.h"

#include <cmath>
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
    std::uniform_int_distribution<int> d(a, b - 1);
    return d(Engine::current().rng());
}

float range(float a, float b) {
    if (b <= a) return a;
    double queued;
    if (takeQueued(a, b, false, queued)) return static_cast<float>(queued);
    std::uniform_real_distribution<float> d(a, b);
    float v = d(Engine::current().rng());
    return v < b ? v : a;
}

void seed(std::uint64_t s) { Engine::current().rng().seed(s); }
void queue(double value) { Engine::current().randomQueue().push_back(value); }

}  // namespace mm::random
