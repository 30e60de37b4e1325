// What a child has played, kept on the device: every answer and every game's
// start and end, in the chosen profile's folder. Recording never stops play:
// a history that cannot be written logs one line and the game goes on.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mm::history {

struct Answer {
    std::string game;      // the game's scene name
    std::string question;  // the short form a grown-up reads: "3+4", "14→30 by 4"
    std::string given;     // what the child answered
    bool right = false;
    double seconds = 0;  // from the question shown to the answer
    std::int32_t points = 0;
};

// Records one answer, durable (as far as a crash of the app goes) before it returns.
void answer(const Answer& a);
void gameStarted(const std::string& game);
void gameEnded(const std::string& game, std::int32_t score);
// The game begun since the app started and not ended yet, or empty.
std::string playing();

inline constexpr int kDays = 30;

// One game as the progress page shows it.
struct GameSummary {
    std::string game;
    std::array<int, kDays> answersPerDay{};  // oldest first; the last is today
    int answers = 0, right = 0;
    double medianSeconds = 0;
    std::int32_t bestScore = 0;
    std::vector<std::string> practise;  // the questions most often wrong, at most three
};

// A child's games (profile 0: the chosen child's), in the order first played.
std::vector<GameSummary> summary(int profile = 0);

// Writes every answer and game of a child (0: the chosen one) as CSV into their
// folder and hands it to the grown-up: where it is (its path on the desktop, the
// download in the browser), or empty when it could not be written.
std::string exportCsv(int profile = 0);

// A line for the grown-up when the history was found damaged at start and a new
// one begun (said once: empty after the first call), else empty.
std::string takeNotice();

}  // namespace mm::history
