/*
 * File helpers for small stores that must survive an interrupted write. replaceRegular() writes
 * the new text to a temporary file beside the target and renames it into place, so a reader finds
 * either the old content or the new. The temporary name carries the writer's process id, which
 * lets removeLeftovers() tell an abandoned file from one still being written.
 */
#include "platform/regular_file.h"

#include <charconv>
#include <csignal>
#include <filesystem>
#include <string_view>
#include <utility>

namespace mm::files {
namespace {

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so one is supplied for callers that report it.
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The process id in NAME when it is BASE.tmp.PID.N (a name replaceRegular makes), else 0.
long temporaryWriter(std::string_view name, std::string_view base) {
    const std::string_view prefix = ".tmp.";
    if (!name.starts_with(base) || !name.substr(base.size()).starts_with(prefix)) return 0;
    name.remove_prefix(base.size() + prefix.size());
    long pid = 0, n = 0;
    const auto [dot, pidError] = std::from_chars(name.data(), name.data() + name.size(), pid);
    // "profiles.txt.tmp.812.0" gives 812, while "profiles.txt.tmp.812" has no second number and
    // gives 0. Zero and negative ids are refused because kill() would take them as process groups.
    if (pidError != std::errc{} || dot == name.data() + name.size() || *dot != '.' || pid <= 0) return 0;
    const auto [end, nError] = std::from_chars(dot + 1, name.data() + name.size(), n);
    if (nError != std::errc{} || end != name.data() + name.size() || end == dot + 1) return 0;
    return pid;
}

}  // namespace

bool makeDirs(const std::string& dir) {
    if (::mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST) return true;
    const auto sep = dir.find_last_of('/');
    // Only a missing parent is worth another try; other errors end here.
    if (errno != ENOENT || sep == std::string::npos) return false;
    // Skips repeated slashes: for "a//b" the parent is "a".
    const auto parentEnd = dir.find_last_not_of('/', sep);
    if (parentEnd == std::string::npos || !makeDirs(dir.substr(0, parentEnd + 1))) return false;
    return ::mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST;
}

bool replaceRegular(const std::string& path, const std::string& text) {
    std::string tmp;
    int fd = -1;
    for (int n = 0; fd < 0 && n < 100; ++n) {
        tmp = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(n);
        // O_EXCL makes a taken name fail with EEXIST, and the loop then tries the next number.
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return false;
    // The data is synced before the rename, so the final name is not given to content that may not
    // have reached the disk.
    bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    const int closed = ::close(std::exchange(fd, -1));
    ok = ok && closed == 0 && ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        // unlink() may change errno, and callers report the first failure.
        const int err = errno;
        ::unlink(tmp.c_str());
        errno = err;
    }
    return ok;
}

void removeLeftovers(const std::string& path, const std::string& who,
                     const std::function<void(const std::string&)>& log) {
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const long pid = temporaryWriter(name, base);
        // Signal 0 only tests whether the process exists. Any error but ESRCH, such as EPERM for
        // another user's process, leaves the file alone.
        if (pid == 0 || ::kill(pid_t(pid), 0) == 0 || errno != ESRCH) continue;
        const std::string leftover = folder + "/" + name;
        if (::unlink(leftover.c_str()) == 0 && log) log(who + ": removed " + leftover + ", left by a write that never finished");
    }
}

}  // namespace mm::files
