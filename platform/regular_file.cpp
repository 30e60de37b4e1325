#include "platform/regular_file.h"

#include <utility>

namespace mm::files {
namespace {

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool makeDirs(const std::string& dir) {
    if (::mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST) return true;
    const auto sep = dir.find_last_of('/');
    if (errno != ENOENT || sep == std::string::npos) return false;
    const auto parentEnd = dir.find_last_not_of('/', sep);
    if (parentEnd == std::string::npos || !makeDirs(dir.substr(0, parentEnd + 1))) return false;
    return ::mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST;
}

bool replaceRegular(const std::string& path, const std::string& text) {
    std::string tmp;
    int fd = -1;
    for (int n = 0; fd < 0 && n < 100; ++n) {
        tmp = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(n);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    const int closed = ::close(std::exchange(fd, -1));
    ok = ok && closed == 0 && ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        const int err = errno;
        ::unlink(tmp.c_str());
        errno = err;
    }
    return ok;
}

}  // namespace mm::files
