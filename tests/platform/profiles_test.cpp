/*
 * Checks Profiles on real files: how data from before profiles is taken over, how the list
 * survives a restart, and what becomes of names, animals and folders. The fixture gives each test
 * its own empty root folder and removes it afterwards. Where a test opens a second Profiles on
 * that root, this stands for a second start, so what it reads has come from disk. Lines logged by
 * Profiles gather in one vector, so a test can demand silence or count the complaints.
 */
#include "platform/profiles.h"

#include "platform/store_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <unistd.h>

namespace mm {
namespace {

namespace fs = std::filesystem;

class ProfilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp puts the folder's real name over the X's in place.
        char tmpl[] = "/tmp/profiles_test.XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        root = tmpl;
    }
    void TearDown() override { fs::remove_all(root); }

    Profiles open() {
        return Profiles(root, [this](const std::string& line) { logs.push_back(line); });
    }
    static void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

    std::string root;
    std::vector<std::string> logs;
};

TEST_F(ProfilesTest, TheStoreAndHistoryFromBeforeProfilesBecomeTheFirstProfilesWithNothingLost) {
    // The odd line and the unsorted keys matter: the text is compared byte for byte below, which
    // would fail if the store were parsed and written out anew instead of moved.
    const std::string before = "Addition best=120\nSound=0\n%%kept as it was\nStars=7\n";
    writeFile(root + "/store.txt", before);
    writeFile(root + "/history.db", "the answers");

    const Profiles profiles = open();
    ASSERT_EQ(profiles.list().size(), 1u);
    EXPECT_EQ(profiles.chosen(), 1);
    EXPECT_FALSE(fs::exists(root + "/store.txt"));
    std::ostringstream moved;
    moved << std::ifstream(profiles.folder(1) + "/store.txt", std::ios::binary).rdbuf();
    EXPECT_EQ(moved.str(), before);
    // This store gets an empty log callback, so its complaint about the odd line can't reach logs;
    // the check for silence at the end speaks for Profiles alone.
    const StoreFile store(profiles.folder(1), {});
    EXPECT_EQ(store.get("Addition best", 0), 120);
    EXPECT_EQ(store.get("Stars", 0), 7);
    EXPECT_FALSE(fs::exists(root + "/history.db"));
    std::ostringstream history;
    history << std::ifstream(profiles.folder(1) + "/history.db", std::ios::binary).rdbuf();
    EXPECT_EQ(history.str(), "the answers");

    // A second start finds the list and moves nothing again.
    writeFile(root + "/store.txt", "Stars=1\n");
    // Were the old store moved a second time, Stars would read 1 instead of 7.
    EXPECT_EQ(open().list().size(), 1u);
    EXPECT_EQ(StoreFile(profiles.folder(1), {}).get("Stars", 0), 7);
    EXPECT_TRUE(logs.empty());
}

TEST_F(ProfilesTest, AStoreAlreadyInTheFirstFolderIsNeverWrittenOver) {
    fs::create_directories(root + "/profiles/1");
    writeFile(root + "/profiles/1/store.txt", "Stars=9\n");
    writeFile(root + "/store.txt", "Stars=1\n");
    // Both places hold a store now, and the one in the profile's folder wins; the old file stays
    // too, with one line logged, so neither set of values is lost.
    const Profiles profiles = open();
    EXPECT_EQ(StoreFile(profiles.folder(1), {}).get("Stars", 0), 9);
    EXPECT_TRUE(fs::exists(root + "/store.txt"));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("stays where it is"), std::string::npos);
}

TEST_F(ProfilesTest, UpToEightChildrenEachKeptWithTheirNameAnimalAndOwnStore) {
    {
        Profiles profiles = open();
        profiles.rename(1, "Ada");
        // Id 1 exists as soon as the root is opened, so seven adds fill the ids 2 to 8. The animal
        // is one less than the id, which is why profile 5 has animal 4 below.
        for (int i = 1; i < Profiles::kMaxProfiles; ++i) EXPECT_EQ(profiles.add("Child " + std::to_string(i), i), i + 1);
        // With eight profiles the list is full, and add answers 0, which is no profile's id.
        EXPECT_EQ(profiles.add("Ninth", 0), 0);
        StoreFile(profiles.folder(3), {}).set("Stars", 3);
        profiles.choose(3);
    }
    const Profiles again = open();
    ASSERT_EQ(again.list().size(), 8u);
    EXPECT_EQ(again.list()[0].name, "Ada");
    EXPECT_EQ(again.find(5)->animal, 4);
    EXPECT_EQ(again.chosen(), 3);
    EXPECT_EQ(StoreFile(again.folder(3), {}).get("Stars", 0), 3);
    EXPECT_EQ(StoreFile(again.folder(2), {}).get("Stars", 0), 0);
    EXPECT_TRUE(logs.empty());
}

TEST_F(ProfilesTest, RemovingAProfileRemovesItsFolderButNeverTheLastProfile) {
    Profiles profiles = open();
    const int sam = profiles.add("Sam", 2);
    StoreFile(profiles.folder(sam), {}).set("Stars", 5);
    writeFile(profiles.folder(sam) + "/history.db", "x");
    profiles.choose(sam);
    EXPECT_TRUE(profiles.remove(sam));
    EXPECT_FALSE(fs::exists(profiles.folder(sam)));
    // The removed profile was the chosen one, so the choice has to move to one that still exists.
    EXPECT_EQ(profiles.chosen(), 1);
    EXPECT_FALSE(profiles.remove(1));
    EXPECT_EQ(open().list().size(), 1u);
    // The id comes back empty: nothing of the removed child is found under it.
    EXPECT_EQ(profiles.add("Kim", 1), sam);
    EXPECT_EQ(StoreFile(profiles.folder(sam), {}).get("Stars", 0), 0);
}

TEST_F(ProfilesTest, NamesAndAnimalsAreKeptWithinWhatTheListCanHold) {
    struct Case {
        std::string given, kept;
    };
    // The list is a file of lines, so a line break left in a name would start a line of its own,
    // here a false "chosen 5". In the last case 38 letters and two é make 42 bytes in UTF-8; 40
    // are kept, and the cut falls between characters, not inside one.
    const std::vector<Case> cases = {
        {"  Zoë  ", "Zoë"},
        {"Ann\nchosen 5", "Annchosen 5"},
        {"\t\r", ""},
        {std::string(38, 'a') + "éé", std::string(38, 'a') + "é"},
    };
    Profiles profiles = open();
    for (const Case& c : cases) {
        profiles.rename(1, c.given);
        const Profiles again = open();
        EXPECT_EQ(again.find(1)->name, c.kept) << c.given;
    }
    const int max = profiles.add("Max", 99);
    const Profiles again = open();
    EXPECT_EQ(again.find(max)->animal, 0);
}

TEST_F(ProfilesTest, UnreadableLinesAreLeftOutAndSaid) {
    // After the chosen id, a line holds id, animal and name. Bo is kept; id 9 is past the eight
    // allowed, the second id 2 is taken already, and the last line has no such form, which makes
    // three logged lines.
    writeFile(root + "/profiles.txt", "chosen 2\n2 3 Bo\n9 1 Too far\n2 1 Twice\nrubbish\n");
    const Profiles profiles = open();
    ASSERT_EQ(profiles.list().size(), 1u);
    EXPECT_EQ(profiles.list()[0].name, "Bo");
    EXPECT_EQ(profiles.chosen(), 2);
    EXPECT_EQ(logs.size(), 3u);
}

}  // namespace
}  // namespace mm
