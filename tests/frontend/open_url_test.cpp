// Opening an address on the desktop: the opener's verdict is reported, never
// waited for; no opener, or one that finds no browser, is a failure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "frontend/sdl/open_url.h"
#include "tests/support/harness.h"

namespace mm {
namespace {

// PATH holds only `dir` while the object lives.
class OnlyPath {
public:
    explicit OnlyPath(const std::string& dir) : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        setenv("PATH", dir.c_str(), 1);
    }
    ~OnlyPath() { setenv("PATH", old_.c_str(), 1); }

private:
    std::string old_;
};

void opener(const std::string& dir, const std::string& body) {
    const std::string file = dir + "/xdg-open";
    std::ofstream(file) << "#!/bin/sh\n"
                        << body << "\n";
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

UrlOpen verdict(sdl::UrlOpening& opening) {
    UrlOpen v = opening.poll();
    for (; v == UrlOpen::Pending; v = opening.poll()) std::this_thread::yield();
    return v;
}

TEST(UrlOpening, SaysWhetherABrowserTookTheAddress) {
    struct Case {
        const char* opener;  // the script's body, or null for no opener at all
        UrlOpen verdict;
        const char* logged;
    };
    for (Case c : {Case{"exit 0", UrlOpen::Opened, ""}, Case{"exit 3", UrlOpen::Failed, "url: xdg-open found no browser"},
                   Case{nullptr, UrlOpen::Failed, "url: cannot run xdg-open: No such file or directory"}}) {
        SCOPED_TRACE(c.opener ? c.opener : "no opener");
        test::TempDir dir;
        if (c.opener) opener(dir.path(), c.opener);
        std::string logged;
        OnlyPath path(dir.path());
        sdl::UrlOpening opening("https://example.org/", [&](const std::string& line) { logged += line; });
        EXPECT_EQ(verdict(opening), c.verdict);
        EXPECT_EQ(logged, c.logged);
    }
}

TEST(UrlOpening, RefusesWhatIsNotAnAddress) {
    std::string logged;
    sdl::UrlOpening opening("--help", [&](const std::string& line) { logged += line; });
    EXPECT_EQ(opening.poll(), UrlOpen::Failed);
    EXPECT_EQ(logged, "url: not an address: \"--help\"");
}

}  // namespace
}  // namespace mm
