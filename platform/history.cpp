#include "platform/history.h"

#include "platform/engine.h"

namespace mm::history {

void answer(const Answer& a) { Engine::current().history().answer(a); }
void gameStarted(const std::string& game) { Engine::current().history().gameStarted(game); }
void gameEnded(const std::string& game, std::int32_t score) { Engine::current().history().gameEnded(game, score); }
std::string playing() { return Engine::current().history().playing(); }
std::vector<GameSummary> summary(int profile) { return Engine::current().historyOf(profile).summary(); }
std::string exportCsv(int profile) { return Engine::current().historyOf(profile).exportCsv(); }
std::string takeNotice() { return Engine::current().history().takeNotice(); }

}  // namespace mm::history
