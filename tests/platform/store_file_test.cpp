/*
 * Checks StoreFile on real files: 32-bit numbers under text keys, one key=value line each, written
 * out at every set. The tests look from two sides, at the values a StoreFile returns and at the
 * bytes, modes and names left on disk, since either can be right while the other is wrong. A
 * second StoreFile on the same folder stands for a new start or another writer, and some tests
 * fork to get separate processes. Trouble is expected as lines given to the log callback, so the
 * number of lines in logs is part of what is checked. The last test covers how the default folder
 * follows from the environment.
 */
#include "platform/store_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mm {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class StoreFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/store_file_test.XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        root = tmpl;
    }
    void TearDown() override { fs::remove_all(root); }

    // The callback holds a pointer to the fixture, so a store made here must not outlive the test.
    // All stores opened this way share logs, and tests that count lines for one case clear it
    // first.
    StoreFile open(const std::string& dir) {
        return StoreFile(dir, [this](const std::string& line) { logs.push_back(line); });
    }
    static void writeFile(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string readFile(const std::string& path) {
        std::ostringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        return text.str();
    }
    static unsigned mode(const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
        // Keeps only the permission bits; st_mode also carries the file's type, which would spoil
        // a comparison with 0600.
        return st.st_mode & 0777;
    }

    std::string root;
    std::vector<std::string> logs;
};

TEST_F(StoreFileTest, EachSetIsSeenByAFreshReaderAndTheFileIsSorted) {
    // Covers both ends of the 32-bit range and a key set twice, whose second value must replace
    // the first instead of adding a line.
    const std::vector<std::pair<std::string, std::int32_t>> sets = {
        {"stars", 7},
        {"Level 2 best", std::numeric_limits<std::int32_t>::max()},
        {"debt", std::numeric_limits<std::int32_t>::min()},
        {"stars", 8},
    };
    auto store = open(root);
    EXPECT_FALSE(store.has("stars"));
    for (const auto& [key, value] : sets) {
        store.set(key, value);
        // A new reader after each set shows that the value is on disk at once, not held back until
        // the store is closed.
        EXPECT_EQ(open(root).get(key, -1), value) << key;
    }
    // The order is by byte value, so the capital L comes before the small d.
    EXPECT_EQ(readFile(store.path()), "Level 2 best=2147483647\ndebt=-2147483648\nstars=8\n");
    EXPECT_TRUE(logs.empty());
}

TEST_F(StoreFileTest, DamagedFileKeepsReadableValuesAndLogsEachBadLine) {
    // Line numbers in badLines count from 1. A last line without a line break still counts as a
    // line, as the truncated cases show.
    struct Case {
        const char* name;
        std::string text;
        std::map<std::string, std::int32_t> kept;
        std::vector<int> badLines;
    };
    // The out of range numbers are each one step past the 32-bit limits, and must be refused, not
    // wrapped or clamped. The number must fill the whole rest of the line: a space, a plus sign or
    // a hex prefix makes the line bad. Empty lines and CRLF endings are no damage and log nothing.
    // The s after the binary text keeps the part behind its zero byte, where a plain literal would
    // end.
    const std::vector<Case> cases = {
        {"garbage line", "a=1\n%%##!!\nb=2\n", {{"a", 1}, {"b", 2}}, {2}},
        {"truncated key", "a=1\nScor", {{"a", 1}}, {2}},
        {"truncated value", "a=1\nScore=12x", {{"a", 1}}, {2}},
        {"out of range", "big=2147483648\nsmall=-2147483649\nok=-5\n", {{"ok", -5}}, {1, 2}},
        {"missing equals", "a 1\nb=2\n", {{"b", 2}}, {1}},
        {"empty key or value", "=5\nv=\nw=3\n", {{"w", 3}}, {1, 2}},
        {"binary junk", "a=1\n\x00\xff\xfe\x01\n\x7f=\x80\nb=2\n"s, {{"a", 1}, {"b", 2}}, {2, 3}},
        {"padded number", "a= 1\nb=1 \nc=+1\nd=0x10\ne=10\n", {{"e", 10}}, {1, 2, 3, 4}},
        {"crlf and empty lines", "a=1\r\n\r\n\nb=2\r\n\n", {{"a", 1}, {"b", 2}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's index in the vector names its folder, so no case sees another's file. This
        // needs c to be a reference; a copy would have an address outside the vector.
        const std::string dir = root + "/" + std::to_string(&c - cases.data());
        fs::create_directory(dir);
        writeFile(dir + "/store.txt", c.text);
        logs.clear();
        const auto store = open(dir);
        for (const auto& [key, value] : c.kept) EXPECT_EQ(store.get(key, -1), value) << key;
        // Stops the test on a wrong count, because the loop below uses the same index for both
        // vectors.
        ASSERT_EQ(logs.size(), c.badLines.size());
        for (std::size_t i = 0; i < logs.size(); ++i)
            EXPECT_NE(logs[i].find(store.path() + ":" + std::to_string(c.badLines[i]) + ":"),
                      std::string::npos)
                << logs[i];
    }
}

TEST_F(StoreFileTest, AFileThatCannotBeReadIsNeverWrittenOverAndSaysSoOnce) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    // None of these can be read as a file of lines. Opening a fifo to read normally waits for a
    // writer, and none ever comes here, so that case also shows that the store does not hang.
    std::vector<Case> cases = {
        {"directory", [](const std::string& p) { fs::create_directory(p); }},
        {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    };
    if (::geteuid() != 0)  // root reads any mode
        cases.push_back({"mode 000", [](const std::string& p) {
                             writeFile(p, "HighscoreAddition=40\n");
                             fs::permissions(p, fs::perms::none);
                         }});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = root + "/" + c.name;
        fs::create_directory(dir);
        c.make(dir + "/store.txt");
        // The type is taken without following links, and compared after the sets to show that
        // nothing was put in the entry's place.
        const auto before = fs::symlink_status(dir + "/store.txt").type();
        logs.clear();
        auto store = open(dir);
        store.set("a", 1);
        store.set("b", 2);
        // The values still work from memory for this run, and the two sets together log one line,
        // not two.
        EXPECT_EQ(store.get("a", 0), 1);
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_NE(logs[0].find("cannot read " + store.path()), std::string::npos) << logs[0];
        EXPECT_EQ(fs::symlink_status(store.path()).type(), before);
        // One entry in the folder means that no temporary file was left beside the unreadable one.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
        fs::permissions(store.path(), fs::perms::owner_all);
    }
}

TEST_F(StoreFileTest, UnreadableLinesAreKeptAsTheyWereAndEntriesAreWrittenWithLf) {
    writeFile(root + "/store.txt", "a=1\r\n%%junk\r\n\r\nz=3\nScor");
    auto store = open(root);
    store.set("b", 2);
    store.set("a", 5);
    EXPECT_EQ(readFile(store.path()), "a=5\n%%junk\r\nb=2\nz=3\nScor\n");
    EXPECT_EQ(logs.size(), 2u);  // lines 2 and 5, once each
}

TEST_F(StoreFileTest, EachSetChangesOnlyItsOwnKeyInTheFileAsItIsThen) {
    // Both stores open before there is a file, so neither has the other's key in memory. If a set
    // wrote out only what its own store remembers, the other's key would be lost.
    auto first = open(root);
    auto second = open(root);
    first.set("a", 1);
    second.set("b", 2);
    first.set("a", 3);
    second.set("b", 2);  // unchanged in this copy's memory, yet checked against the file
    first.set("b", 7);
    // The file says 7 by now while this copy remembers 2. Skipping the write because the
    // remembered value is the same would leave 7 in the file.
    second.set("b", 2);
    EXPECT_EQ(readFile(first.path()), "a=3\nb=2\n");
}

// Runs `body` in a child process; returns its exit status.
template <class Body>
int inChild(Body body) {
    const pid_t pid = ::fork();
    // The child must leave by _exit: returning would carry on with the rest of the tests in a
    // second process, and a normal exit would run the parent's exit handlers and flush its copied
    // output buffers.
    if (pid == 0) ::_exit(body());
    int status = -1;
    ::waitpid(pid, &status, 0);
    // 100 marks a child that did not exit by itself, for example one ended by a signal, so that it
    // can't pass for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

TEST_F(StoreFileTest, TwoProcessesWritingDifferentKeysInTurnLoseNothing) {
    // One pipe for each direction. A single byte goes back and forth as the turn, and only the
    // side that has just received it may write.
    int toChild[2], toParent[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(toParent), 0);
    constexpr int kTurns = 40;
    auto store = open(root);
    const pid_t pid = ::fork();
    if (pid == 0) {
        StoreFile mine(root, {});
        char token = 0;
        for (int i = 0; i < kTurns && ::read(toChild[0], &token, 1) == 1; ++i) {
            mine.set("child" + std::to_string(i), i);
            if (::write(toParent[1], &token, 1) != 1) ::_exit(1);
        }
        ::_exit(0);
    }
    char token = 't';
    for (int i = 0; i < kTurns; ++i) {
        // The parent sets its key, hands over the turn and waits to get it back, so the two never
        // write at once. What is tested is stale memory: at every turn the other process has added
        // a key that this store has not seen.
        store.set("parent" + std::to_string(i), -i);
        ASSERT_EQ(::write(toChild[1], &token, 1), 1);
        ASSERT_EQ(::read(toParent[0], &token, 1), 1);
    }
    int status = -1;
    ::waitpid(pid, &status, 0);
    EXPECT_EQ(status, 0);
    for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]}) ::close(fd);
    const auto fresh = open(root);
    for (int i = 0; i < kTurns; ++i) {
        // The defaults are values never written, 1 for the parent's 0 to -39 and -1 for the
        // child's 0 to 39, so a lost key can't pass for a stored one.
        EXPECT_EQ(fresh.get("parent" + std::to_string(i), 1), -i);
        EXPECT_EQ(fresh.get("child" + std::to_string(i), -1), i);
    }
    EXPECT_TRUE(logs.empty());
}

// Here nothing orders the two writers. Reading the file, changing one key and putting the file
// back must therefore act as one step towards the other process; otherwise one of them would write
// back a copy without the other's newest key.
TEST_F(StoreFileTest, TwoProcessesWritingAtOnceLoseNothing) {
    constexpr int kSets = 60;
    auto writer = [this](const std::string& prefix) {
        // A line logged in a child would land in the child's own copy of logs, where the parent
        // can't see it. Exiting with 2 turns it into a status that the parent checks.
        StoreFile mine(root, [](const std::string&) { ::_exit(2); });
        for (int i = 0; i < kSets; ++i) mine.set(prefix + std::to_string(i), i);
        return 0;
    };
    // Forked by hand because inChild waits for its child to end, and the second writer has to run
    // while this one does.
    const pid_t other = ::fork();
    if (other == 0) ::_exit(writer("one"));
    EXPECT_EQ(inChild([&] { return writer("two"); }), 0);
    int status = -1;
    ::waitpid(other, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto fresh = open(root);
    for (int i = 0; i < kSets; ++i) {
        EXPECT_EQ(fresh.get("one" + std::to_string(i), -1), i);
        EXPECT_EQ(fresh.get("two" + std::to_string(i), -1), i);
    }
}

TEST_F(StoreFileTest, ALinkPlantedAtATemporaryNameIsNeverFollowed) {
    const std::string victim = root + "/victim";
    writeFile(victim, "precious");
    auto store = open(root + "/data");
    // The second name has the form the store gives its own temporary files, with this process's id
    // and the number 0, so a write may well try it first. Opening it through the link would
    // overwrite the victim.
    for (const std::string& name : {std::string(".tmp"), ".tmp." + std::to_string(::getpid()) + ".0"})
        fs::create_symlink(victim, store.path() + name);
    store.set("a", 1);
    EXPECT_EQ(readFile(victim), "precious");
    // The set must still succeed, not merely leave the victim alone.
    EXPECT_EQ(open(root + "/data").get("a", 0), 1);
    EXPECT_TRUE(logs.empty());
}

TEST_F(StoreFileTest, UnwritableDirectoryKeepsValuesAndLogsOnceUntilAWriteSucceeds) {
    // A plain file stands where a folder is needed, so the folder can't be made. Unlike missing
    // permissions, this stops root as well.
    const std::string blocker = root + "/afile";
    const std::string dir = blocker + "/sub";
    writeFile(blocker, "");
    auto store = open(dir);
    // Opening a store whose folder does not exist is no fault; only a write that fails is logged.
    EXPECT_TRUE(logs.empty());

    store.set("a", 1);
    store.set("b", 2);
    store.set("a", 3);
    EXPECT_EQ(store.get("a", 0), 3);
    EXPECT_EQ(store.get("b", 0), 2);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("cannot write " + store.path()), std::string::npos) << logs[0];
    EXPECT_NE(logs[0].find("kept for this run only"), std::string::npos) << logs[0];

    fs::remove(blocker);
    // With the way clear, this set writes the values kept from the failed ones too: a and b appear
    // beside c.
    store.set("c", 4);
    EXPECT_EQ(readFile(store.path()), "a=3\nb=2\nc=4\n");
    EXPECT_EQ(logs.size(), 1u);

    fs::remove_all(blocker);
    writeFile(blocker, "");
    store.set("d", 5);
    // The successful write in between ended the silence, so a new failure is logged once more.
    EXPECT_EQ(logs.size(), 2u);
}

TEST_F(StoreFileTest, WriteCreatesPrivateDirectoriesAndFileWithNoTempLeft) {
    const std::string parent = root + "/data";
    const std::string dir = parent + "/meadow";
    auto store = open(dir);
    store.set("a", 1);
    // Both folders were missing, so the parent made on the way must be as private as the store's
    // own folder.
    EXPECT_EQ(mode(parent), 0700u);
    EXPECT_EQ(mode(dir), 0700u);
    EXPECT_EQ(mode(store.path()), 0600u);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"store.txt"});
}

TEST_F(StoreFileTest, AStoreThatIsALinkStaysOneAndTheFileItLeadsToTakesTheValues) {
    struct Case {
        const char* name;
        std::function<void(const std::string& store, const std::string& target)> link;
        bool targetThere;
    };
    // The relative link is resolved from the folder that holds it, so ../elsewhere leads from data
    // to its neighbour. The last case leaves the target out: reading finds no value, and the first
    // set has to create the file at the link's far end.
    const std::vector<Case> cases = {
        {"absolute", [](const std::string& s, const std::string& t) { fs::create_symlink(t, s); }, true},
        {"relative", [](const std::string& s, const std::string&) { fs::create_symlink("../elsewhere/scores.txt", s); },
         true},
        {"a link to a link", [](const std::string& s, const std::string& t) {
             fs::create_symlink(t, t + ".link");
             fs::create_symlink(t + ".link", s);
         },
         true},
        {"to a file not made yet", [](const std::string& s, const std::string& t) { fs::create_symlink(t, s); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root + "/data");
        fs::remove_all(root + "/elsewhere");
        fs::create_directories(root + "/data");
        fs::create_directories(root + "/elsewhere");
        const std::string target = root + "/elsewhere/scores.txt";
        if (c.targetThere) writeFile(target, "a=1\n");
        c.link(root + "/data/store.txt", target);
        logs.clear();
        auto store = open(root + "/data");
        EXPECT_EQ(store.get("a", 0), c.targetThere ? 1 : 0);
        store.set("b", 2);
        // Renaming a finished file over the store's path would replace the link by a plain file
        // and leave the target with its old values, so the write has to go to the file at the end
        // of the chain.
        EXPECT_TRUE(fs::is_symlink(store.path()));
        EXPECT_EQ(readFile(target), c.targetThere ? "a=1\nb=2\n" : "b=2\n");
        EXPECT_EQ(open(root + "/data").get("b", 0), 2);
        std::vector<std::string> names;
        // Looks for leftovers beside the target, where the values really go, and not beside the
        // link.
        for (const auto& entry : fs::directory_iterator(root + "/elsewhere"))
            if (entry.path().filename().string().find(".tmp.") != std::string::npos) names.push_back(entry.path());
        EXPECT_EQ(names, std::vector<std::string>{});
        // The message reads logs[0] only if the check fails, and then logs has at least one line.
        EXPECT_TRUE(logs.empty()) << logs[0];
    }
}

TEST_F(StoreFileTest, TemporaryFilesLeftByADeadWriterGoAtStartAndThoseOfARunningOneStay) {
    const pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ASSERT_GT(dead, 0);
    // Waiting is what frees the child's id. Until then the ended child would still count as an
    // existing process, and its files would look like those of a running writer.
    ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
    // The parent of the test process serves as a writer that is sure to be running and is not this
    // process.
    const std::string running = std::to_string(::getppid()), gone = std::to_string(dead);
    const std::string dir = root + "/data", elsewhere = root + "/elsewhere";
    fs::create_directories(dir);
    fs::create_directories(elsewhere);
    // The store is a link, so leftovers can lie both beside the link and beside the file it leads
    // to. Each place is cleared only of names built on the file name used there.
    fs::create_symlink(elsewhere + "/scores.txt", dir + "/store.txt");
    const std::vector<std::string> removed = {dir + "/store.txt.tmp." + gone + ".0",
                                              elsewhere + "/scores.txt.tmp." + gone + ".7"};
    const std::vector<std::string> kept = {dir + "/store.txt.tmp." + running + ".0",  // its writer still runs
                                           dir + "/store.txt.tmp." + gone,            // not a name the store makes
                                           dir + "/store.txt.tmp." + gone + ".x",
                                           dir + "/other.txt.tmp." + gone + ".0",
                                           elsewhere + "/store.txt.tmp." + gone + ".0"};
    for (const auto& path : removed) writeFile(path, "a=1\n");
    for (const auto& path : kept) writeFile(path, "a=1\n");
    auto store = open(dir);
    for (const auto& path : removed) EXPECT_FALSE(fs::exists(path)) << path;
    for (const auto& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
    ASSERT_EQ(logs.size(), removed.size());
    for (const auto& line : logs) EXPECT_NE(line.find("left by a write that never finished"), std::string::npos) << line;
}

TEST_F(StoreFileTest, KeysALineCannotHoldStayInMemoryOnly) {
    auto store = open(root);
    // An equals sign would end the key too early, a line break would split the entry in two, and
    // an empty key is a line the reader refuses.
    for (const std::string key : {"a=b", "two\nlines", ""}) {
        store.set(key, 1);
        store.set(key, 2);
        EXPECT_EQ(store.get(key, 0), 2);
    }
    store.set("ok", 3);
    // Three lines for six sets: each key is reported once, not at every set.
    EXPECT_EQ(logs.size(), 3u);
    // The key with a line break must not break its own report into two lines.
    for (const auto& line : logs) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_EQ(readFile(store.path()), "ok=3\n");
}

TEST(DefaultDataDir, FollowsXdgThenHomeThenWorkingDirectory) {
    struct Case {
        std::optional<std::string> xdg, home;
        std::string expected;
    };
    // A relative XDG path is passed over as if it were not set, and HOME decides. Only with
    // neither variable is the folder placed under the working directory.
    const std::vector<Case> cases = {
        {"/x/data", "/home/kid", "/x/data/mathmeadow"},
        {"relative", "/home/kid", "/home/kid/.local/share/mathmeadow"},
        {std::nullopt, "/home/kid", "/home/kid/.local/share/mathmeadow"},
        {std::nullopt, std::nullopt, "./mathmeadow-data"},
    };
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto put = [](const char* name, const std::optional<std::string>& v) {
        // An empty optional removes the variable, which is not the same as setting it to an empty
        // text.
        v ? ::setenv(name, v->c_str(), 1) : ::unsetenv(name);
    };
    // The environment belongs to the whole test process, so the old values are put back at the end
    // for the tests that run later.
    const auto xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
    for (const auto& c : cases) {
        put("XDG_DATA_HOME", c.xdg);
        put("HOME", c.home);
        EXPECT_EQ(defaultDataDir(), c.expected);
    }
    put("XDG_DATA_HOME", xdg);
    put("HOME", home);
}

}  // namespace
}  // namespace mm
