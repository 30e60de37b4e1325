// Every kind of file the app reads (sounds, art, fonts, videos, the store), damaged in
// each way a file can be: each reader refuses it at once with one diagnostic line and
// goes on without it, on the desktop host's readers and on the headless host. A reader
// that waited on the FIFO would never return: the test's time limit fails it then.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>

#include "frontend/headless/headless_host.h"
#include "frontend/sdl/screenshot.h"
#include "frontend/sdl/sdl_audio.h"
#include "frontend/sdl/video_decoder.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/regular_file.h"
#include "platform/store_file.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

namespace fs = std::filesystem;

// The ways a path can be bad. The first two could hold a careless reader for ever: opening a FIFO
// for reading blocks until a writer comes, and /dev/zero never reaches an end.
enum class Damage {
    Fifo,
    LinkToDevice,
    Folder,
    TooLarge
};

// Puts at `path` a file damaged that way; `most` is the largest its kind may be.
void makeDamaged(const std::string& path, Damage damage, std::uint64_t most) {
    switch (damage) {
    case Damage::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
    // The link itself is harmless; a reader learns what it leads to only by looking at the target,
    // which is a character device.
    case Damage::LinkToDevice: fs::create_symlink("/dev/zero", path); break;
    case Damage::Folder: fs::create_directory(path); break;
    case Damage::TooLarge: {  // sparse: it takes no room on the disk
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        // One byte over the limit is the smallest size that must be refused, so this also pins the
        // limit itself.
        EXPECT_EQ(::ftruncate(fd, off_t(most + 1)), 0);
        ::close(fd);
        break;
    }
    }
}

// What the diagnostic line says of the file.
std::string problemOf(Damage damage) {
    // A FIFO and a device share one wording, while a folder has its own. The texts are searched
    // for inside longer messages, so they need not be whole lines.
    switch (damage) {
    case Damage::Fifo:
    case Damage::LinkToDevice: return "not a regular file";
    case Damage::Folder: return "a folder";
    case Damage::TooLarge: return "too large";
    }
    // Reached only by a value outside the enum, as each enumerator returns above.
    return {};
}

// Gives each test its own folder and its own log. The readers write to the log through logger(),
// or a test copies a host's lines into it, and expectOneLineAbout() then judges it.
class DamagedFile : public ::testing::TestWithParam<Damage> {
protected:
    // DIR/SUB/NAME, damaged; SUB made first.
    std::string damaged(const std::string& sub, const std::string& name, std::uint64_t most) {
        fs::create_directories(dir.path() + "/" + sub);
        const std::string path = dir.path() + "/" + sub + "/" + name;
        makeDamaged(path, GetParam(), most);
        return path;
    }
    // Expects exactly one line, naming the file and what is wrong with it.
    void expectOneLineAbout(const std::string& path) {
        // Has to be an ASSERT: with an empty log the lines below would index past its end.
        ASSERT_EQ(log.size(), 1u) << ::testing::PrintToString(log);
        EXPECT_NE(log[0].find(path), std::string::npos) << log[0];
        EXPECT_NE(log[0].find(problemOf(GetParam())), std::string::npos) << log[0];
    }
    sdl::Log logger() {
        // Captures the fixture, so a reader holding this logger must not outlive the test.
        return [this](const std::string& line) { log.push_back(line); };
    }

    test::TempDir dir;
    std::vector<std::string> log;
};

// Goes through loading twice, with the device still pending and with it open. The promise stands
// in for the thread or task that would open the device, so the test decides when that happens. In
// both rounds load() must fail with a reason and play() must answer -1.
TEST_P(DamagedFile, ASoundIsRefusedOnTheDesktopBeforeAndAfterTheDeviceOpens) {
    const std::string path = damaged("sounds", "click.ogg", files::kMostSoundBytes);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string opened = sdl::openSoundDevice();
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(opened, "");
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "device open" : "device opening");
        std::promise<std::string> device;
        sdl::SdlAudio audio(dir.path() + "/sounds", logger(), device.get_future());
        if (open) {
            // An empty string reports success, as with openSoundDevice() above; poll() then takes
            // up the result.
            device.set_value("");
            audio.poll();
            ASSERT_TRUE(audio.deviceOpen());
        }
        std::string why;
        EXPECT_FALSE(audio.load("click", why));
        EXPECT_NE(why.find(path + ": " + problemOf(GetParam())), std::string::npos) << why;
        EXPECT_EQ(audio.play("click", 1, false), -1);
        // The audio is declared after the promise and so is destroyed first. Giving the pending
        // future its value here means it is settled before that destructor runs.
        if (!open) device.set_value("the test is over");
    }
    // The reason came back through `why`, so nothing may be logged as well. The streamed log[0] is
    // evaluated only when the check fails, and then there is a line to show.
    EXPECT_TRUE(log.empty()) << log[0];
}

TEST_P(DamagedFile, ASoundStaysSilentOnTheHeadlessHostWithOneLine) {
    const std::string path = damaged("sounds", "click.ogg", files::kMostSoundBytes);
    headless::HeadlessHost host(dir.path());
    EngineOptions options;
    options.buildList = {{"S", [](Scene& s) { s.create("a").add<AudioSource>().clip = "click"; }}};
    options.dataDir = dir.path() + "/data";
    options.assetDir = dir.path();
    Engine engine(host, options);
    engine.frame(false);
    auto& source = *find("a")->get<AudioSource>();
    // Played twice on purpose: the second attempt must not add a second line.
    source.play();
    source.play();
    EXPECT_FALSE(source.isPlaying());
    // The host gathers its own lines, so they are moved to where expectOneLineAbout() looks.
    log = host.takeLog();
    expectOneLineAbout(path);
}

// Each round builds a complete asset folder and then spoils one file in it, so the one line logged
// can only concern that file.
TEST_P(DamagedFile, ArtAndFontsAreLeftOutOfThePictureWithOneLineEach) {
    for (const std::string kind : {"art", "fonts"}) {
        SCOPED_TRACE(kind);
        // The count of one line is per round; lines left from the art round would fail the fonts
        // round.
        log.clear();
        const std::string assets = dir.path() + "/" + kind;
        for (const std::string sub : {"art", "fonts"}) fs::create_directories(assets + "/" + sub);
        fs::copy(MM_ASSET_DIR "/art/cloud.svg", assets + "/art/cloud.svg");
        for (const char* face : {"Andika-Regular.ttf", "Andika-Bold.ttf"})
            fs::copy(fs::canonical(std::string(MM_ASSET_DIR "/fonts/") + face), assets + "/fonts/" + face);
        const std::string path = kind == "art" ? assets + "/art/cloud.svg" : assets + "/fonts/Andika-Regular.ttf";
        // The good copy must go first: mkfifo, the symlink and the O_EXCL open all fail on a path
        // that exists.
        fs::remove(path);
        makeDamaged(path, GetParam(), kind == "art" ? files::kMostArtBytes : files::kMostFontBytes);

        // One sprite and one text, so the picture asks for both the art and the regular font. It
        // must still be written when either is unusable.
        DrawList list;
        DrawItem cloud;
        cloud.kind = DrawItem::Kind::Sprite;
        cloud.sprite = {"cloud", {{960, 540}, {400, 300}}, 0, rgb(0xFFFFFF), FillMethod::None, 1, false};
        DrawItem words;
        words.kind = DrawItem::Kind::Text;
        words.text = {"3 birds", {{960, 200}, {800, 100}}, 48, rgb(0xFFFFFF), TextAlign::Center, false};
        list.items = {cloud, words};
        std::string error;
        EXPECT_TRUE(sdl::writeScreenshot(list, dir.path() + "/" + kind + ".png", 320, 180, assets, error, logger()))
            << error;
        expectOneLineAbout(path);
    }
}

TEST_P(DamagedFile, AVideoDoesNotOpenOnEitherHostAndSaysWhy) {
    const std::string path = damaged("media", "oppositekit.mp4", files::kMostVideoBytes);
    std::string why;
    EXPECT_EQ(sdl::openFfmpegVideo(path, false, why), nullptr);
    EXPECT_NE(why.find(path + ": " + problemOf(GetParam())), std::string::npos) << why;
    headless::HeadlessHost host(dir.path());
    // Emptied so that the desktop reader's message cannot satisfy the check on the headless one.
    why.clear();
    EXPECT_EQ(host.openVideo(path, why), nullptr);
    EXPECT_NE(why.find(problemOf(GetParam())), std::string::npos) << why;
}

TEST_P(DamagedFile, AStoreIsNeitherWaitedOnNorWrittenOver) {
    const std::string path = damaged("data", "store.txt", files::kMostStoreBytes);
    // symlink_status does not follow links, so a link counts as a link here. Had the store put a
    // regular file in place of the FIFO, link or folder, the type after set() would differ.
    const auto type = fs::symlink_status(path).type();
    StoreFile store(dir.path() + "/data", logger());
    store.set("Score", 3);
    // The value is still served although the file behind the store was refused.
    EXPECT_EQ(store.get("Score", 0), 3);
    expectOneLineAbout(path);
    EXPECT_EQ(fs::symlink_status(path).type(), type);
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique
// within the suite.
std::string damageName(const ::testing::TestParamInfo<Damage>& info) {
    switch (info.param) {
    case Damage::Fifo: return "Fifo";
    case Damage::LinkToDevice: return "LinkToDevZero";
    case Damage::Folder: return "Folder";
    case Damage::TooLarge: return "TooLarge";
    }
    return {};
}

// Five tests times four kinds of damage gives twenty runs.
INSTANTIATE_TEST_SUITE_P(EveryDamage, DamagedFile,
                         ::testing::Values(Damage::Fifo, Damage::LinkToDevice, Damage::Folder, Damage::TooLarge),
                         damageName);

}  // namespace
}  // namespace mm
