// Reading files that may be damaged or not files at all, as assets and stored
// data can be: a directory, a FIFO or a device is refused at once (never
// waited on), and nothing throws.
#pragma once

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mm::files {

// Opens a regular file for reading; -1 with errno set otherwise (EISDIR for a
// directory, EINVAL for any other kind that is not a regular file).
inline int openRegular(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

// The whole of a regular file; false with errno set when it cannot be read.
inline bool readRegular(const std::string& path, std::string& bytes) {
    const int fd = openRegular(path);
    if (fd < 0) return false;
    bytes.clear();
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            errno = err;
            return false;
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

}  // namespace mm::files
