/*
 * Checks that oggLength gives a positive length for a real clip and a negative one for a folder, a
 * FIFO, junk and a missing file.
 */
#include "frontend/headless/headless_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "tests/support/harness.h"

namespace mm::headless {
namespace {

TEST(OggLength, ReadsAClipAndRefusesWhatIsNoSoundAtOnce) {
    EXPECT_GT(oggLength(std::string(MM_ASSET_DIR) + "/sounds/click.ogg"), 0);
    test::TempDir dir;
    const std::string folder = dir.path() + "/folder.ogg", fifo = dir.path() + "/fifo.ogg", junk = dir.path() + "/junk.ogg";
    std::filesystem::create_directory(folder);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Carries the marks of an Ogg Vorbis file but no usable stream.
    std::ofstream(junk) << "OggS\x01vorbis";
    for (const auto& path : {folder, fifo, junk, dir.path() + "/none.ogg"}) EXPECT_LT(oggLength(path), 0) << path;
}

}  // namespace
}  // namespace mm::headless
