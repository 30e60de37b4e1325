// The file behind the history (see history.h for the contract): DIR/history.db,
// an SQLite database (in WAL mode on the desktop) with a schema version and its migrations.
// Opened at the first use: an integrity check runs, and a damaged or unreadable
// file is moved aside (DIR/history.db.damaged.TIME) and a new one begun.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/history.h"

namespace mm {

class HistoryDb {
public:
    using Log = std::function<void(const std::string&)>;
    using Clock = std::function<std::int64_t()>;  // seconds since 1970, UTC

    // Opens nothing yet; removes what an export cut short left (files::removeLeftovers).
    HistoryDb(std::string dir, Log log, Clock now);
    ~HistoryDb();
    HistoryDb(const HistoryDb&) = delete;
    HistoryDb& operator=(const HistoryDb&) = delete;

    void answer(const history::Answer& a);
    void gameStarted(const std::string& game);
    void gameEnded(const std::string& game, std::int32_t score);
    const std::string& playing() const { return playing_; }
    std::vector<history::GameSummary> summary();
    // Every game start and end and every answer, oldest first, as CSV with a header line.
    std::string csv();
    std::string exportCsv();  // DIR/history.csv
    std::string takeNotice();

    const std::string& path() const { return path_; }

    // Adds to the history file `into` every answer and game of the file `from` that it
    // lacks (two copies of the app each kept their own): rows alike are counted, so one
    // both have stays one. A game still open in `into` and ended in `from` is ended.
    // False, `into` as it was, when either cannot be read or `from` is of another version.
    static bool merge(const std::string& into, const std::string& from);

private:
    struct Db;
    bool ready();  // opens at the first use; false when there is nothing to write to
    void failed(const std::string& what);
    std::string dir_, path_, csvPath_;
    Log log_;
    Clock now_;
    std::unique_ptr<Db> db_;
    bool tried_ = false, said_ = false;
    std::string notice_;
    std::string playing_;
};

}  // namespace mm
