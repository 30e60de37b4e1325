// What a write killed midway leaves beside the profiles list and the history's
// export is cleared when they next start, as the store clears its own; a file
// whose writer still runs stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/history_db.h"
#include "platform/profiles.h"

namespace mm {
namespace {

namespace fs = std::filesystem;
using Log = std::function<void(const std::string&)>;

// The id of a process that has ended.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    EXPECT_GT(child, 0);
    EXPECT_EQ(::waitpid(child, nullptr, 0), child);
    return child;
}

TEST(Leftovers, ProfilesAndHistoryExportClearADeadWritersTemporaryFilesAtStart) {
    struct Case {
        std::string file, who;
        std::function<void(const std::string& dir, const Log&)> start;
    };
    const std::vector<Case> cases = {
        {"profiles.txt", "profiles", [](const std::string& dir, const Log& log) { Profiles{dir, log}; }},
        {"history.csv", "history", [](const std::string& dir, const Log& log) { HistoryDb{dir, log, [] { return std::int64_t{0}; }}; }},
    };
    const std::string ended = std::to_string(endedProcess()), running = std::to_string(::getppid());
    char tmpl[] = "/tmp/leftovers_test.XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string root = tmpl;
    for (const Case& c : cases) {
        const std::string dir = root + "/" + c.who, path = dir + "/" + c.file;
        fs::create_directories(dir);
        const std::string left = path + ".tmp." + ended + ".0";
        const std::vector<std::string> kept = {path + ".tmp." + running + ".3",  // its writer may still be writing
                                               dir + "/other.txt.tmp." + ended + ".0"};
        for (const auto& p : kept) std::ofstream(p) << "half";
        std::ofstream(left) << "half";
        std::vector<std::string> logs;
        c.start(dir, [&](const std::string& line) { logs.push_back(line); });
        EXPECT_FALSE(fs::exists(left)) << left;
        for (const auto& p : kept) EXPECT_TRUE(fs::exists(p)) << p;
        EXPECT_EQ(logs, std::vector<std::string>{c.who + ": removed " + left + ", left by a write that never finished"});
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace mm
