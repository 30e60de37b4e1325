// The child's history, kept through the kit: a game says its question in short
// ("3+4", "14→30 by 4") when it shows it, and how it was answered. The game's
// name, the time taken and the game's start are filled in here.
#pragma once

#include <cstdint>
#include <string>

namespace mm::common {

// The question now on screen. The first one of a scene (or the first after
// `ended`) also records that a game began.
void asked(const std::string& question);
// The answer to the question last asked, with the seconds since it was shown (or
// since the time ran out on it: an empty `given`).
void answered(const std::string& given, bool right, std::int32_t points);
// The game is over with this score; the next question begins a new game.
void ended(std::int32_t score);

}  // namespace mm::common
