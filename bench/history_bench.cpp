// The history's costs and safety, each printed beside its goal:
//   recording one answer on the main loop   at most 1 ms (the slowest of 100,000; its CPU
//                                           time beside it, as on a busy machine the rest is
//                                           waiting for a core)
//   recording a game's end on the main loop at most 1 ms (the slowest of 2,500)
//   the database after 100,000 answers      at most 10 MB
//   the progress page's summary             at most 100 ms
//   kill -9 during a burst of answers       at most the last second lost, never damaged
//   two copies on one folder                both record, no answer lost
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "platform/history_db.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// The CPU time this thread has used, in ms: what a recording costs itself, preemption left out.
double threadCpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

const char* kGames[] = {"Birds", "Length2_Game", "PlaceValue", "SkipCounting", "Tortoise", "Shapes", "NumberKit", "Honey"};

mm::history::Answer answer(int i) {
    return {kGames[i % 8], std::to_string(i % 10) + "+" + std::to_string(i % 7), std::to_string(i % 17), i % 3 != 0,
            1.0 + i % 9, i % 3 != 0 ? 10 : 0};
}

// Answers in the database, or -1 when it fails its integrity check.
long countAnswers(const std::string& path) {
    sqlite3* db = nullptr;
    long n = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr);
        const bool ok = sqlite3_step(s) == SQLITE_ROW && std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) == "ok";
        sqlite3_finalize(s);
        sqlite3_prepare_v2(db, "SELECT count(*) FROM answers", -1, &s, nullptr);
        if (ok && sqlite3_step(s) == SQLITE_ROW) n = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return n;
}

std::int64_t wallNow() { return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count(); }

void line(const char* what, double value, const char* unit, double goal) {
    std::printf("%-44s %10.3f %-3s goal <= %-8g %s\n", what, value, unit, goal, value <= goal ? "met" : "NOT MET");
}

// 100,000 answers in games of 40: what recording them costs, the summary and the size on disk.
void recordingAndSize(const std::string& dir) {
    {
        std::int64_t at = wallNow() - 29 * 86400;  // spread over the chart's 30 days
        int i = 0;
        mm::HistoryDb db(
            dir, [](const std::string& l) { std::fprintf(stderr, "%s\n", l.c_str()); }, [&] { return at + i * 25; });
        std::vector<double> costs, ends;
        double mostCpu = 0;
        costs.reserve(100000);
        for (; i < 100000; ++i) {
            if (i % 40 == 0) db.gameStarted(kGames[i % 8]);
            const double cpu = threadCpuMs();
            const auto t = Clock::now();
            db.answer(answer(i));
            costs.push_back(msSince(t));
            mostCpu = std::max(mostCpu, threadCpuMs() - cpu);
            if (i % 40 == 39) {
                const auto e = Clock::now();
                db.gameEnded(kGames[i % 8], i % 500);
                ends.push_back(msSince(e));
            }
        }
        std::sort(costs.begin(), costs.end());
        std::sort(ends.begin(), ends.end());
        std::printf("recording an answer: median %.3f ms, 99th percentile %.3f ms, most CPU time %.3f ms\n",
                    costs[costs.size() / 2], costs[costs.size() * 99 / 100], mostCpu);
        line("recording an answer, the slowest (ms)", costs.back(), "ms", 1);
        std::printf("recording a game's end: median %.3f ms\n", ends[ends.size() / 2]);
        line("recording a game's end, the slowest (ms)", ends.back(), "ms", 1);
        const auto t = Clock::now();
        const auto games = db.summary();
        line("the progress page's summary (ms)", msSince(t), "ms", 100);
        if (games.size() != 8) std::printf("summary: %zu games, 8 expected\n", games.size());
    }
    std::uintmax_t bytes = 0;
    for (const auto& f : fs::directory_iterator(dir)) bytes += f.file_size();
    line("100,000 answers on disk (MB)", double(bytes) / 1e6, "MB", 10);
}

}  // namespace

int main() {
    const fs::path root = fs::temp_directory_path() / ("mm-history-bench." + std::to_string(::getpid()));
    fs::remove_all(root);
    recordingAndSize((root / "one").string());

    // kill -9 in a burst: the child says each answer once it is recorded; the parent kills it mid-burst.
    {
        const std::string burst = (root / "burst").string();
        int fds[2];
        if (::pipe(fds) != 0) return 1;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            mm::HistoryDb db(burst, {}, wallNow);
            for (int i = 0;; ++i) {
                db.answer(answer(i));
                if (::write(fds[1], "x", 1) != 1) ::_exit(1);
            }
        }
        ::close(fds[1]);
        long said = 0;
        char buf[4096];
        const auto t = Clock::now();
        while (msSince(t) < 1500) {
            const ssize_t n = ::read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            said += n;
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) said += n;
        ::close(fds[0]);
        const long kept = countAnswers(burst + "/history.db");
        std::printf("kill -9 after %ld answers said recorded: %ld in the database%s\n", said, kept,
                    kept < 0 ? ", which is DAMAGED" : "");
        line("answers said recorded but lost", kept < 0 ? 1e9 : double(std::max(0L, said - kept)), "", 0);
    }

    // Two copies on one folder, each recording its answers at once.
    {
        const std::string shared = (root / "shared").string();
        mm::HistoryDb(shared, {}, wallNow).answer(answer(0));  // made before the race
        constexpr int kEach = 3000;
        pid_t copies[2];
        for (pid_t& c : copies)
            if ((c = ::fork()) == 0) {
                int problems = 0;
                mm::HistoryDb db(
                    shared, [&](const std::string&) { ++problems; }, wallNow);
                for (int i = 0; i < kEach; ++i) db.answer(answer(i));
                ::_exit(problems == 0 ? 0 : 1);
            }
        int failed = 0;
        for (pid_t c : copies) {
            int status = 0;
            ::waitpid(c, &status, 0);
            failed += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const long kept = countAnswers(shared + "/history.db") - 1;
        std::printf("two copies: %ld of %d answers kept, %d copies said a problem\n", kept, 2 * kEach, failed);
        line("answers lost by two copies", double(2 * kEach - kept + failed), "", 0);
    }
    fs::remove_all(root);
    return 0;
}
