// A history that keeps nothing, for builds without the database.
#include "platform/history_db.h"

#include <utility>

namespace mm {

// Remembers just the name of the game in progress, in memory, so playing() still works while
// answers and scores are dropped and every query returns empty.
struct HistoryDb::Db {};

HistoryDb::HistoryDb(std::string dir, Log log, Clock now) : dir_(std::move(dir)), log_(std::move(log)), now_(std::move(now)) {}
// Defaulted here, where Db is complete: unique_ptr cannot delete an incomplete type.
HistoryDb::~HistoryDb() = default;
void HistoryDb::answer(const history::Answer&) {}
void HistoryDb::gameStarted(const std::string& game) { playing_ = game; }
// Clears playing_ whichever game is named.
void HistoryDb::gameEnded(const std::string&, std::int32_t) { playing_.clear(); }
std::vector<history::GameSummary> HistoryDb::summary() { return {}; }
std::string HistoryDb::csv() { return {}; }
std::string HistoryDb::exportCsv() { return {}; }
std::string HistoryDb::takeNotice() { return {}; }

}  // namespace mm
