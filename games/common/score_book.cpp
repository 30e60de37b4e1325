/*
 * Keeps scores in the store under the caller's keys; a ScoreBook holds only the key names, so
 * books with the same keys share one score.
 */
#include "games/common/score_book.h"

#include <algorithm>
#include <limits>

#include "platform/store.h"

namespace mm::common {

std::int32_t addPoints(std::int32_t a, std::int32_t b) {
    using limits = std::numeric_limits<std::int32_t>;
    // Summed in 64 bits, because 2147483647 + 1 would overflow 32; the clamp then gives 2147483647
    // again.
    std::int64_t sum = std::int64_t{a} + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, limits::min(), limits::max()));
}

std::int32_t raiseBest(const std::string& bestKey, std::int32_t score) {
    std::int32_t best = store::get(bestKey);
    // An equal score writes nothing, and a lower one leaves the best alone.
    if (score <= best) return best;
    store::set(bestKey, score);
    return score;
}

std::int32_t ScoreBook::score() const { return store::get(scoreKey_); }
std::int32_t ScoreBook::best() const { return store::get(bestKey_); }

std::int32_t ScoreBook::add(std::int32_t points) const {
    std::int32_t now = addPoints(score(), points);
    store::set(scoreKey_, now);
    raiseBest(bestKey_, now);
    return now;
}

void ScoreBook::reset() const { store::set(scoreKey_, 0); }

}  // namespace mm::common
