#include "platform/store_file.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mm {
namespace {

// A key that a "key=value" line can carry back.
bool storableKey(const std::string& key) {
    return !key.empty() && key.find_first_of("=\n") == std::string::npos;
}

bool parseLine(std::string_view line, std::string& key, std::int32_t& value) {
    const auto eq = line.find('=');
    if (eq == std::string_view::npos || eq == 0) return false;
    const char* first = line.data() + eq + 1;
    const char* last = line.data() + line.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc{} || end != last) return false;
    key.assign(line.substr(0, eq));
    return true;
}

// Like mkdir -p; directories it creates get mode 0700.
bool makeDirs(const std::string& dir) {
    if (::mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST) return true;
    const auto sep = dir.find_last_of('/');
    if (errno != ENOENT || sep == std::string::npos) return false;
    const auto parentEnd = dir.find_last_not_of('/', sep);
    if (parentEnd == std::string::npos || !makeDirs(dir.substr(0, parentEnd + 1))) return false;
    return ::mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST;
}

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

// Reads the whole file; false with errno set when it cannot be opened or read.
bool readAll(const std::string& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buf[4096];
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
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

bool syncDir(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    const int err = errno;
    ::close(fd);
    errno = err;
    return ok;
}

}  // namespace

StoreFile::StoreFile(std::string dir, Log log)
    : dir_(std::move(dir)), path_(dir_ + "/store.txt"), log_(std::move(log)) {
    // A directory that cannot be made shows up as a write failure on the first set.
    makeDirs(dir_);
    std::string text;
    if (!readAll(path_, text)) {
        if (errno != ENOENT && errno != ENOTDIR && log_)
            log_("store: cannot read " + path_ + " (" + std::strerror(errno) +
                 "); starting with no saved values");
        return;
    }
    std::string_view rest = text;
    std::string key;
    std::int32_t value = 0;
    for (int lineNo = 1; !rest.empty(); ++lineNo) {
        const auto nl = rest.find('\n');
        const std::string_view line = rest.substr(0, nl);
        rest.remove_prefix(nl == std::string_view::npos ? rest.size() : nl + 1);
        if (parseLine(line, key, value))
            values_[key] = value;
        else if (log_)
            log_("store: " + path_ + ":" + std::to_string(lineNo) + ": unreadable line skipped");
    }
}

std::int32_t StoreFile::get(const std::string& key, std::int32_t fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool StoreFile::has(const std::string& key) const { return values_.count(key) != 0; }

void StoreFile::set(const std::string& key, std::int32_t value) {
    if (!storableKey(key)) {
        if (!has(key) && log_) {
            std::string shown;  // keeps the diagnostic on one line
            for (const char c : key) shown += c == '\n' ? std::string("\\n") : std::string(1, c);
            log_("store: key \"" + shown + "\" cannot be saved; its value is kept for this run only");
        }
        values_[key] = value;
        return;
    }
    const auto it = values_.find(key);
    if (it != values_.end() && it->second == value && !failing_) return;
    values_[key] = value;
    if (save()) {
        failing_ = false;
    } else if (!failing_) {
        failing_ = true;
        if (log_)
            log_("store: cannot write " + path_ + " (" + std::strerror(errno) +
                 "); values are kept for this run only");
    }
}

// Temp file, fsync, rename, fsync the directory; false with errno set on failure.
bool StoreFile::save() {
    std::string text;
    for (const auto& [key, value] : values_)
        if (storableKey(key)) text += key + '=' + std::to_string(value) + '\n';

    if (!makeDirs(dir_)) return false;
    const std::string tmp = path_ + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(tmp.c_str(), path_.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        errno = err;
        return false;
    }
    return syncDir(dir_);
}

std::string defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/mathmeadow";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/mathmeadow";
    return "./mathmeadow-data";
}

}  // namespace mm
