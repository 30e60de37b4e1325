// The one random source of the games. Seedable; tests can queue the values the
// next draws return, in order.
#pragma once

#include <cstdint>

namespace mm::random {

// A uniform integer in [a, b); returns a when b <= a.
int range(int a, int b);
// A uniform float in [a, b).
float range(float a, float b);
void seed(std::uint64_t seed);
// Queues a result for the next draw. A queued value outside the draw's range is
// reported as an error naming the range, and a fresh value is drawn instead.
void queue(double value);

}  // namespace mm::random
