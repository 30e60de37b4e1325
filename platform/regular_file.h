// Reading files that may be damaged or not files at all, as assets and stored
// data can be: a directory, a FIFO, a device or a file far too large for its kind
// is refused at once (never waited on, never read), and nothing throws.
// Writing stored data whole or not at all.
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mm::files {

// The largest file of each kind the app reads: far above anything it ships, far below
// what would hurt to read.
inline constexpr std::uint64_t kMostSoundBytes = 16u << 20;
inline constexpr std::uint64_t kMostArtBytes = 16u << 20;
inline constexpr std::uint64_t kMostFontBytes = 64u << 20;
inline constexpr std::uint64_t kMostVideoBytes = 1u << 30;
inline constexpr std::uint64_t kMostStoreBytes = 1u << 20;
inline constexpr std::uint64_t kMostExportBytes = 256u << 20;  // a history as CSV

// Opens a regular file of at most mostBytes for reading; -1 with errno set otherwise
// (EISDIR for a directory, EINVAL for any other kind that is not a regular file,
// EFBIG for one that is larger).
inline int openRegular(const std::string& path, std::uint64_t mostBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st {};
    int err = 0;
    if (::fstat(fd, &st) != 0) {
        err = errno;
    } else if (!S_ISREG(st.st_mode)) {
        err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    } else if (std::uint64_t(st.st_size) > mostBytes) {
        err = EFBIG;
    }
    if (err != 0) {
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

// True when the file is one openRegular would open; errno set otherwise.
inline bool isRegular(const std::string& path, std::uint64_t mostBytes) {
    const int fd = openRegular(path, mostBytes);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// The whole of a regular file of at most mostBytes; false with errno set when it
// cannot be read (a file that grows past mostBytes while read is refused too).
inline bool readRegular(const std::string& path, std::string& bytes, std::uint64_t mostBytes) {
    const int fd = openRegular(path, mostBytes);
    if (fd < 0) return false;
    bytes.clear();
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        int err = n < 0 ? errno : 0;
        if (n > 0 && bytes.size() + std::size_t(n) > mostBytes) err = EFBIG;
        if (err != 0) {
            ::close(fd);
            bytes.clear();
            errno = err;
            return false;
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

// Why a file could not be opened or read, for a diagnostic line ("not a regular file").
inline std::string problem(int err) {
    switch (err) {
    case EINVAL: return "not a regular file";
    case EISDIR: return "a folder, not a file";
    case EFBIG: return "too large";
    default: return std::strerror(err);
    }
}

// A sound clip's file in a host's sound folder, DIR/CLIP.ogg, and whether a host's
// audio may read it: else false, with "FILE: why not" in `why`.
inline std::string soundFile(const std::string& soundDir, const std::string& clip) {
    return soundDir + "/" + clip + ".ogg";
}
inline bool soundReadable(const std::string& file, std::string& why) {
    if (isRegular(file, kMostSoundBytes)) return true;
    why = file + ": " + problem(errno);
    return false;
}

// Like mkdir -p; directories it creates get mode 0700.
bool makeDirs(const std::string& dir);

// Replaces PATH with TEXT whole or not at all: a new temporary file beside it
// (PATH.tmp.PID.N, created exclusively, never through a link, mode 0600) is
// written, flushed and renamed over it. False with errno set when that fails,
// the temporary file removed. The caller flushes the folder when it needs the
// rename itself to be durable.
bool replaceRegular(const std::string& path, const std::string& text);

// Removes what replaceRegular left beside PATH when its process ended mid-write: each
// PATH.tmp.PID.N whose process no longer runs, logged as WHO: removed FILE. One whose
// process still runs may still be written, and stays. Called at start, before PATH is
// first written.
void removeLeftovers(const std::string& path, const std::string& who,
                     const std::function<void(const std::string&)>& log);

}  // namespace mm::files
