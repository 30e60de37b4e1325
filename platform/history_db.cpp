/*
 * Keeps answers and games in an SQLite database in one folder, and reads them back as figures per
 * game or as CSV. Recording, reading and the notice all go through `ready()`, which opens, checks
 * and migrates the database on first use; when that fails, nothing is recorded and the first
 * failure is logged. Recording reuses three statements prepared at opening, while reading prepares
 * its own. Outside the browser, a second thread with its own connection folds in the write-ahead
 * log after a game ends. `merge` stands apart, working on two given files through a connection of
 * its own.
 */
#include "platform/history_db.h"

#include "platform/regular_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>

namespace mm {
namespace {

// Each step takes the schema from the version before it to its own number (index + 1).
constexpr std::array<const char*, 1> kMigrations = {
    "CREATE TABLE games(started INTEGER NOT NULL, game TEXT NOT NULL, ended INTEGER, score INTEGER);"
    "CREATE TABLE answers(at INTEGER NOT NULL, game TEXT NOT NULL, question TEXT NOT NULL, given TEXT NOT NULL,"
    " right INTEGER NOT NULL, seconds REAL NOT NULL, points INTEGER NOT NULL);"
    "CREATE INDEX answers_by_game ON answers(game, at);",
};

constexpr int kBusyMilliseconds = 2000;  // another copy of the app writing on the same folder

// A prepared statement, finalized with the object.
struct Statement {
    // Null when the SQL could not be prepared; callers test it before the first step.
    sqlite3_stmt* s = nullptr;
    Statement() = default;
    Statement(sqlite3* db, const char* sql) {
        // The persistent flag tells SQLite that the statement will be kept and reused, as the
        // three recording ones are.
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) s = nullptr;
    }
    Statement(Statement&& o) noexcept : s(std::exchange(o.s, nullptr)) {}
    // Swapping hands the old handle to the right-hand side, so assigning `{}` finalizes it as soon
    // as the temporary dies. The code below relies on this to end a statement early.
    Statement& operator=(Statement&& o) noexcept {
        std::swap(s, o.s);
        return *this;
    }
    ~Statement() { sqlite3_finalize(s); }
    Statement& text(int i, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so `v` need not outlive this call.
        // Parameter numbers start at 1, column numbers at 0.
        sqlite3_bind_text(s, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& integer(int i, std::int64_t v) {
        sqlite3_bind_int64(s, i, v);
        return *this;
    }
    Statement& real(int i, double v) {
        sqlite3_bind_double(s, i, v);
        return *this;
    }
    int step() { return sqlite3_step(s); }
    // Runs a statement that returns no rows; its result code.
    int run() {
        const int rc = step();
        // Resetting ends the statement's implicit transaction and makes it ready for the next run;
        // clearing the bindings keeps old values from leaking into that run.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        // A row that comes back anyway counts as success, so callers compare with SQLITE_DONE
        // alone.
        return rc == SQLITE_ROW ? SQLITE_DONE : rc;
    }
    void reset() {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
    std::string column(int i) {
        // The text is fetched before its byte count, so the count is that of the UTF-8 form. An
        // SQL NULL becomes an empty string.
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        return t ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(s, i))) : std::string();
    }
};

// Seconds to add to UTC to get local time at the moment `at`, with daylight saving as it stands
// then; negative west of Greenwich.
std::int64_t localOffset(std::int64_t at) {
    const std::time_t t = static_cast<std::time_t>(at);
    std::tm local{};
    ::localtime_r(&t, &local);
    return local.tm_gmtoff;
}

// Quotes a field only when it holds a comma, a quote or a line break, doubling the quotes inside:
// a,"b" becomes "a,""b""".
std::string csvField(const std::string& v) {
    if (v.find_first_of(",\"\r\n") == std::string::npos) return v;
    std::string out = "\"";
    for (const char c : v) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + '"';
}

}  // namespace

namespace {

#ifndef __EMSCRIPTEN__
// Folds the write-ahead log into the database when asked, on a thread of its own with a
// connection of its own, so that the syncs of a checkpoint never hold up a frame. Its
// connection closes last, and so folds in what the log still holds.
class Checkpointer {
public:
    explicit Checkpointer(std::string path) : thread_([this, p = std::move(path)] { run(p); }) {}
    // Sets the flag under the lock, so the thread cannot miss it between its test and its wait,
    // then blocks until a running checkpoint and the closing of the connection are over.
    ~Checkpointer() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    // Returns without waiting for the checkpoint. Requests made while one runs merge into a single
    // flag, and so into one further round.
    void ask() {
        {
            const std::lock_guard lock(mutex_);
            asked_ = true;
        }
        wake_.notify_one();
    }

private:
    void run(const std::string& path) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) == SQLITE_OK)
            sqlite3_busy_timeout(db, kBusyMilliseconds);
        std::unique_lock lock(mutex_);
        while (true) {
            // The condition is tested before sleeping too, so a request made before the thread got
            // here is not lost.
            wake_.wait(lock, [&] { return asked_ || stop_; });
            // Stopping wins over a request still waiting, as closing the connection does that
            // work.
            if (stop_) break;
            // Cleared before the checkpoint starts, so a game that ends during it causes another
            // round.
            asked_ = false;
            // The lock is let go for the disk work; otherwise `ask()` would hold up the main loop
            // until the checkpoint was done.
            lock.unlock();
            // PASSIVE copies what it can without waiting for readers or writers; what is left
            // stays in the log for a later round.
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
        }
        lock.unlock();
        sqlite3_close_v2(db);
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool asked_ = false, stop_ = false;
    std::thread thread_;  // last: it starts once the rest is there
};
#endif

}  // namespace

// One open connection with what depends on it. `merge` uses one too, but with neither prepared
// statements nor a checkpointer.
struct HistoryDb::Db {
    sqlite3* db = nullptr;
    Statement insertAnswer, insertGame, endGame;
#ifndef __EMSCRIPTEN__
    std::unique_ptr<Checkpointer> checkpointer;  // goes after the connection, so closes last
#endif
    // The statements go first, because SQLite keeps a connection half open while any of its
    // statements lives. The checkpointer is destroyed after this body, when the main connection is
    // already closed.
    ~Db() {
        insertAnswer = {};
        insertGame = {};
        endGame = {};
        sqlite3_close_v2(db);
    }
    // Folds the log into the database, off the main loop (the browser keeps no log).
    void checkpoint() {
#ifndef __EMSCRIPTEN__
        if (checkpointer) checkpointer->ask();
#endif
    }
    int exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    std::string error() const { return sqlite3_errmsg(db); }
};

// Opens no database yet; that waits for the first call that needs it.
HistoryDb::HistoryDb(std::string dir, Log log, Clock now)
    : dir_(std::move(dir)),
      path_(dir_ + "/history.db"),
      csvPath_(dir_ + "/history.csv"),
      log_(std::move(log)),
      now_(std::move(now)) {
    files::removeLeftovers(csvPath_, "history", log_);
}

// Defined here because `Db` is a complete type only in this file.
HistoryDb::~HistoryDb() = default;

// Logs the first failure only, so a full disk does not add a line for each answer.
void HistoryDb::failed(const std::string& what) {
    if (!said_ && log_) log_("history: " + what + " (" + path_ + "); play goes on without it");
    said_ = true;
}

bool HistoryDb::ready() {
    // One attempt per object: after a failure each later call returns false at once, without
    // touching the disk again.
    if (db_ || tried_) return db_ != nullptr;
    tried_ = true;
    if (!files::makeDirs(dir_)) return failed("cannot make the folder"), false;

    // Opens, checks and brings the schema up to date; empty, or what was wrong.
    const auto open = [&](std::unique_ptr<Db>& d) -> std::string {
        // Each failure below returns a text, and the caller chooses what to do by how that text
        // begins, so the wording of these messages is part of the logic.
        d = std::make_unique<Db>();
        if (sqlite3_open_v2(path_.c_str(), &d->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                            nullptr) != SQLITE_OK)
            return "cannot open: " + d->error();
        sqlite3_busy_timeout(d->db, kBusyMilliseconds);
        Statement check(d->db, "PRAGMA integrity_check");
        // A sound database gives the single row "ok"; anything else in the first row describes
        // damage.
        if (!check.s || check.step() != SQLITE_ROW || check.column(0) != "ok") return "damaged: " + d->error();
        // Finalized here so that the check holds no read open while the journal mode changes.
        check = {};
#ifdef __EMSCRIPTEN__
        // The browser's file system has no shared memory, so no write-ahead log: a rollback
        // journal, and the page writes the folder to its storage at moments of its own.
        if (d->exec("PRAGMA journal_mode=DELETE;") != SQLITE_OK) return "cannot open: " + d->error();
#else
        // NORMAL in WAL mode: a crash of the app loses nothing committed; only a power cut may lose the last commits.
        // The log is folded into the file when a game ends, never in the middle of an answer.
        if (d->exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0;") != SQLITE_OK)
            return "cannot open: " + d->error();
#endif
        // Takes the write lock before the version is read, so two copies of the app starting
        // together cannot both apply the same step.
        if (d->exec("BEGIN IMMEDIATE") != SQLITE_OK) return "cannot open: " + d->error();
        Statement version(d->db, "PRAGMA user_version");
        // A new file has version 0, while -1 marks a version that could not be read.
        const int at = version.s && version.step() == SQLITE_ROW ? sqlite3_column_int(version.s, 0) : -1;
        version = {};
        if (at < 0 || at > static_cast<int>(kMigrations.size())) {
            d->exec("ROLLBACK");
            return at < 0 ? "damaged: " + d->error() : std::string("kept by a newer version of the app");
        }
        // Version 0 runs step 0 and becomes 1; a database already at 1 skips the loop. Tables and
        // version number change in one transaction, so a failed step leaves both as they were.
        for (int v = at; v < static_cast<int>(kMigrations.size()); ++v) {
            const std::string setVersion = "PRAGMA user_version=" + std::to_string(v + 1);  // a number of ours
            if (d->exec(kMigrations[static_cast<std::size_t>(v)]) != SQLITE_OK || d->exec(setVersion.c_str()) != SQLITE_OK) {
                const std::string why = d->error();
                d->exec("ROLLBACK");
                return "cannot bring up to date: " + why;
            }
        }
        if (d->exec("COMMIT") != SQLITE_OK) return "cannot open: " + d->error();
        d->insertAnswer = Statement(d->db,
                                    "INSERT INTO answers(at, game, question, given, right, seconds, points)"
                                    " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        d->insertGame = Statement(d->db, "INSERT INTO games(started, game) VALUES(?1, ?2)");
        d->endGame = Statement(d->db,
                               "UPDATE games SET ended = ?1, score = ?2 WHERE rowid ="
                               " (SELECT max(rowid) FROM games WHERE game = ?3 AND ended IS NULL)");
        // Checked once here, so the recording methods can use the three statements without testing
        // them.
        if (!d->insertAnswer.s || !d->insertGame.s || !d->endGame.s) return "cannot open: " + d->error();
#ifndef __EMSCRIPTEN__
        // Started last, when the file exists and has its schema, as its own connection opens
        // without the right to create one.
        d->checkpointer = std::make_unique<Checkpointer>(path_);
#endif
        return {};
    };

    std::string why = open(db_);
    if (why.empty()) return true;
    // In these two cases the file stays where it is: the database is readable, but its schema is
    // newer or could not be updated.
    if (why.starts_with("kept by a newer") || why.starts_with("cannot bring")) {
        db_.reset();
        return failed("history " + why), false;
    }
    // The connection is closed before the file is renamed, so nothing still writes through it.
    db_.reset();
    const std::string aside = path_ + ".damaged." + std::to_string(now_());
    // A missing file is no obstacle, as there is then nothing to put aside. For any other error
    // the history stays off.
    if (::rename(path_.c_str(), aside.c_str()) != 0 && errno != ENOENT) return failed(why), false;
    // The log files move under the matching name, so the old database keeps its log and the new
    // one does not find it.
    for (const char* part : {"-wal", "-shm"}) ::rename((path_ + part).c_str(), (aside + part).c_str());
    // The old name is now free, so this creates an empty database and runs every migration. A
    // second failure is final.
    if (const std::string again = open(db_); !again.empty()) {
        db_.reset();
        return failed(again), false;
    }
    notice_ = "The history here could not be read; it was put aside as " + aside + " and a new one begun.";
    if (log_) log_("history: " + why + "; moved aside as " + aside + ", a new one begun");
    return true;
}

// Outside an explicit transaction the insert commits by itself, so the answer is in the database
// when this returns. A failure is logged, not reported to the caller.
void HistoryDb::answer(const history::Answer& a) {
    if (!ready()) return;
    const int rc = db_->insertAnswer.integer(1, now_())
                       .text(2, a.game)
                       .text(3, a.question)
                       .text(4, a.given)
                       .integer(5, a.right ? 1 : 0)
                       .real(6, a.seconds)
                       .integer(7, a.points)
                       .run();
    if (rc != SQLITE_DONE) failed("cannot record an answer: " + db_->error());
}

void HistoryDb::gameStarted(const std::string& game) {
    // Set before the database is tried, so the game in play is known even when nothing can be
    // recorded.
    playing_ = game;
    if (!ready()) return;
    if (db_->insertGame.integer(1, now_()).text(2, game).run() != SQLITE_DONE)
        failed("cannot record a game: " + db_->error());
}

void HistoryDb::gameEnded(const std::string& game, std::int32_t score) {
    playing_.clear();
    if (!ready()) return;
    // Closes the newest unended row of this game. Where there is none, the update changes no row
    // and still counts as success.
    if (db_->endGame.integer(1, now_()).integer(2, score).text(3, game).run() != SQLITE_DONE)
        failed("cannot record a game: " + db_->error());
    // Automatic checkpoints are off, so without this request the log would grow until the
    // connections close.
    db_->checkpoint();
}

// Games appear in the order of their first recorded answer; one that was started but never
// answered is left out. Without a usable database the list is empty.
std::vector<history::GameSummary> HistoryDb::summary() {
    std::vector<history::GameSummary> games;
    if (!ready()) return games;
    const std::int64_t now = now_();
    const std::int64_t offset = localOffset(now);
    // Days are counted in local time. With an offset of 3600, an answer at 23:30 UTC falls on the
    // next day. The offset of this moment is used for all rows, so they share one day boundary.
    const std::int64_t today = (now + offset) / 86400;

    // One pass over the answers in the order kept: each figure of every game is
    // gathered at once, as a query per figure and game costs a scan each.
    struct Gathered {
        // `gathered[i]` belongs to `games[i]`; the two vectors must grow together.
        std::vector<double> seconds;
        std::unordered_map<std::string, std::pair<int, std::int64_t>> wrong;  // question: times, last rowid
    };
    std::vector<Gathered> gathered;
    Statement rows(db_->db,
                   "SELECT rowid, game, (at + ?1) / 86400, right, seconds, CASE right WHEN 0 THEN question END"
                   " FROM answers ORDER BY rowid");
    Statement best(db_->db, "SELECT game, max(score) FROM games GROUP BY game");
    if (!rows.s || !best.s) return games;
    rows.integer(1, offset);
    std::size_t at = 0;  // the game of the row before, as answers come in runs
    while (rows.step() == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(rows.s, 1));
        const std::string_view game(name ? name : "", static_cast<std::size_t>(sqlite3_column_bytes(rows.s, 1)));
        // The search runs only when the game differs from that of the row before, and the name is
        // copied only for a game not yet listed.
        if (at >= games.size() || games[at].game != game) {
            at = static_cast<std::size_t>(std::find_if(games.begin(), games.end(), [&](const auto& g) { return g.game == game; }) -
                                          games.begin());
            if (at == games.size()) {
                games.emplace_back().game = game;
                gathered.emplace_back();
            }
        }
        history::GameSummary& g = games[at];
        Gathered& more = gathered[at];
        ++g.answers;
        const std::int64_t back = today - sqlite3_column_int64(rows.s, 2);
        // Today is 0 days back and lands in slot 29, 29 days back in slot 0. Older answers, and
        // those dated after today, still count in the totals.
        if (back >= 0 && back < history::kDays) ++g.answersPerDay[static_cast<std::size_t>(history::kDays - 1 - back)];
        more.seconds.push_back(sqlite3_column_double(rows.s, 4));
        if (sqlite3_column_int(rows.s, 3)) {
            ++g.right;
        } else {
            // Rows come in rowid order, so `last` ends as the latest wrong answer to this
            // question. The query gives the question text for wrong answers only.
            auto& [times, last] = more.wrong[rows.column(5)];
            ++times;
            last = sqlite3_column_int64(rows.s, 0);
        }
    }
    for (std::size_t i = 0; i < games.size(); ++i) {
        std::vector<double>& s = gathered[i].seconds;
        // For an even count this is the upper of the two middle values: 2, 4, 7 and 9 seconds give
        // 7. A game is listed only with an answer, so `s` is never empty.
        const auto middle = s.begin() + static_cast<std::ptrdiff_t>(s.size() / 2);
        std::nth_element(s.begin(), middle, s.end());
        games[i].medianSeconds = *middle;
        // The most often wrong first; of those as often, the latest.
        std::vector<std::pair<std::string, std::pair<int, std::int64_t>>> wrong(gathered[i].wrong.begin(),
                                                                                gathered[i].wrong.end());
        // With fewer than three wrong questions, the sort must not reach past the end.
        const std::size_t shown = std::min<std::size_t>(3, wrong.size());
        std::partial_sort(wrong.begin(), wrong.begin() + static_cast<std::ptrdiff_t>(shown), wrong.end(),
                          [](const auto& a, const auto& b) { return a.second > b.second; });
        for (std::size_t w = 0; w < shown; ++w) games[i].practise.push_back(std::move(wrong[w].first));
    }
    // A game with no score yet yields NULL, which reads as 0. Games without answers match no entry
    // and are passed over.
    while (best.step() == SQLITE_ROW) {
        const std::string game = best.column(0);
        for (history::GameSummary& g : games)
            if (g.game == game) g.bestScore = sqlite3_column_int(best.s, 1);
    }
    return games;
}

// Without a usable database the result is the header line alone, so an export still produces a
// valid file.
std::string HistoryDb::csv() {
    std::string out = "time,kind,game,question,given,right,seconds,points\n";
    if (!ready()) return out;
    // Within the same second a start sorts before the answers and an end after them, through `k` =
    // 0, 1 and 2; the rowid then keeps the order of recording.
    Statement rows(db_->db,
                   "SELECT datetime(t, 'unixepoch', 'localtime'), kind, game, question, given, right, seconds, points FROM ("
                   " SELECT at AS t, 1 AS k, rowid AS r, 'answer' AS kind, game, question, given,"
                   "  CASE right WHEN 1 THEN 'yes' ELSE 'no' END AS right, round(seconds, 2) AS seconds, points FROM answers"
                   " UNION ALL SELECT started, 0, rowid, 'start', game, '', '', '', '', '' FROM games"
                   " UNION ALL SELECT ended, 2, rowid, 'end', game, '', '', '', '', score FROM games WHERE ended IS NOT NULL)"
                   " ORDER BY t, k, r");
    if (!rows.s) return out;
    while (rows.step() == SQLITE_ROW) {
        for (int i = 0; i < 8; ++i) {
            if (i) out += ',';
            out += csvField(rows.column(i));
        }
        out += '\n';
    }
    return out;
}

// Replaces the last export. An empty result tells the caller there is no file to offer.
std::string HistoryDb::exportCsv() {
    if (!files::makeDirs(dir_) || !files::replaceRegular(csvPath_, csv())) {
        if (log_) log_("history: cannot write " + csvPath_);
        return {};
    }
    return csvPath_;
}

// Adds to `into` the rows that only `from` has, and leaves `from` unchanged. If theirs holds the
// same answer three times and ours once, two are added; merging again adds none.
bool HistoryDb::merge(const std::string& into, const std::string& from) {
    Db d;
    // Opened without the right to create, so a missing file fails here rather than becoming an
    // empty database.
    if (sqlite3_open_v2(into.c_str(), &d.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK) return false;
    sqlite3_busy_timeout(d.db, kBusyMilliseconds);
    Statement attach(d.db, "ATTACH ?1 AS theirs");
    if (!attach.s || attach.text(1, from).run() != SQLITE_DONE) return false;
    attach = {};
    const auto one = [&](const char* sql) {
        Statement s(d.db, sql);
        return s.s && s.step() == SQLITE_ROW ? s.column(0) : std::string();
    };
    // Both must have the same schema version, because the merge names the columns outright and
    // compares whole rows.
    if (one("PRAGMA theirs.quick_check") != "ok" || one("PRAGMA main.user_version") != one("PRAGMA theirs.user_version"))
        return false;
    // Rows alike are told apart by their place among their like: the n-th of ours matches their n-th.
    constexpr const char* kMerge =
        "BEGIN IMMEDIATE;"
        "UPDATE main.games AS g SET ended = t.ended, score = t.score FROM theirs.games AS t"
        " WHERE g.ended IS NULL AND t.ended IS NOT NULL AND t.started = g.started AND t.game = g.game;"
        "INSERT INTO main.answers(at, game, question, given, right, seconds, points)"
        " SELECT at, game, question, given, right, seconds, points FROM ("
        "  SELECT *, row_number() OVER (PARTITION BY at, game, question, given, right, seconds, points) FROM theirs.answers"
        "  EXCEPT"
        "  SELECT *, row_number() OVER (PARTITION BY at, game, question, given, right, seconds, points) FROM main.answers)"
        " ORDER BY at;"
        "INSERT INTO main.games(started, game, ended, score)"
        " SELECT started, game, ended, score FROM ("
        "  SELECT *, row_number() OVER (PARTITION BY started, game ORDER BY rowid) AS n FROM theirs.games) AS t"
        " WHERE NOT EXISTS (SELECT 1 FROM ("
        "  SELECT started, game, row_number() OVER (PARTITION BY started, game ORDER BY rowid) AS n FROM main.games) AS m"
        "  WHERE m.started = t.started AND m.game = t.game AND m.n = t.n)"
        " ORDER BY started;"
        "COMMIT;";
    // Games still open in ours first take their end and score from theirs, then the missing rows
    // go in. Execution stops at the first statement that fails, which leaves the transaction open
    // for the rollback below.
    if (d.exec(kMerge) == SQLITE_OK) return true;
    d.exec("ROLLBACK");
    return false;
}

std::string HistoryDb::takeNotice() {
    // Damage is discovered only on opening, so the database must be tried before the notice is
    // read.
    ready();
    return std::exchange(notice_, {});
}

}  // namespace mm
