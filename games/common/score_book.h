// A running score kept under one store key and its best under another. Scores
// stop at the largest 32-bit value instead of wrapping round to negative numbers.
#pragma once

#include <cstdint>
#include <string>

namespace mm::common {

// a + b, held within the 32-bit range.
std::int32_t addPoints(std::int32_t a, std::int32_t b);
// Raises the best stored under `bestKey` to `score` when the score beats it;
// returns the best as it is now.
std::int32_t raiseBest(const std::string& bestKey, std::int32_t score);

class ScoreBook {
public:
    ScoreBook(std::string scoreKey, std::string bestKey)
        : scoreKey_(std::move(scoreKey)), bestKey_(std::move(bestKey)) {}
    std::int32_t score() const;  // 0 when never stored
    std::int32_t best() const;
    // Adds the points to the stored score and raises the best when beaten; returns the score.
    std::int32_t add(std::int32_t points) const;
    void reset() const;  // the score back to 0; the best stays
    const std::string& scoreKey() const { return scoreKey_; }
    const std::string& bestKey() const { return bestKey_; }

private:
    std::string scoreKey_, bestKey_;
};

}  // namespace mm::common
