#include "platform/store_file.h"

#include "platform/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include <climits>

#include <fcntl.h>
#include <sys/file.h>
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

// One line of the file: an entry, or a line that could not be read, kept as it was.
struct Line {
    int number = 0;
    std::string text;
    bool entry = false;
    std::string key;
    std::int32_t value = 0;
};

// Splits the file into lines: a CR before the LF belongs to the line end (an
// unreadable line keeps it, to go back as it came); empty lines are passed over.
std::vector<Line> splitLines(std::string_view rest) {
    std::vector<Line> lines;
    for (int number = 1; !rest.empty(); ++number) {
        const auto nl = rest.find('\n');
        const std::string_view raw = rest.substr(0, nl);
        rest.remove_prefix(nl == std::string_view::npos ? rest.size() : nl + 1);
        std::string_view text = raw;
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        if (text.empty()) continue;
        Line line;
        line.number = number;
        line.text = raw;  // an unreadable line goes back exactly as it came
        line.entry = parseLine(text, line.key, line.value);
        lines.push_back(std::move(line));
    }
    return lines;
}

// Gives `key` the value in the lines: the key's first line changes and any
// later ones go; a new key goes before the first greater one, so a sorted
// file stays sorted. False when the lines held exactly that already.
bool put(std::vector<Line>& lines, const std::string& key, std::int32_t value) {
    Line entry{0, key + '=' + std::to_string(value), true, key, value};
    auto first = std::find_if(lines.begin(), lines.end(), [&](const Line& l) { return l.entry && l.key == key; });
    if (first == lines.end()) {
        auto after = std::find_if(lines.begin(), lines.end(), [&](const Line& l) { return l.entry && l.key > key; });
        lines.insert(after, std::move(entry));
        return true;
    }
    auto later = std::remove_if(first + 1, lines.end(), [&](const Line& l) { return l.entry && l.key == key; });
    bool same = first->value == value && later == lines.end();
    lines.erase(later, lines.end());
    *first = std::move(entry);
    return !same;
}

std::string joinLines(const std::vector<Line>& lines) {
    std::string text;
    for (const Line& l : lines) text += l.text + '\n';
    return text;
}

std::string describe(const std::string& what, const std::string& path, int err) {
    return what + " " + path + " (" + files::problem(err) + ")";
}

// An open file descriptor, closed with the object.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// The folder's descriptor, held under an exclusive lock (-1 with errno set when it cannot be).
void lockFolder(const std::string& dir, Fd& folder) {
    folder.fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (folder.fd >= 0 && ::flock(folder.fd, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        const int err = errno;
        ::close(std::exchange(folder.fd, -1));
        errno = err;
    }
}

std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

// The file a write replaces: `path` itself, or, when that is a symbolic link (a user
// keeping the data elsewhere), the file its links lead to, so that the link stays a
// link. False with errno set when the links cannot be followed.
bool writtenFile(const std::string& path, std::string& file) {
    file = path;
    for (int hops = 0; hops < 40; ++hops) {  // the kernel's own bound on a chain of links
        char to[PATH_MAX];
        const ssize_t n = ::readlink(file.c_str(), to, sizeof to);
        if (n < 0) return errno == EINVAL || errno == ENOENT;  // not a link, or nothing yet: this file
        if (std::size_t(n) == sizeof to) {
            errno = ENAMETOOLONG;
            return false;
        }
        const std::string target(to, std::size_t(n));
        file = target.front() == '/' ? target : folderOf(file) + "/" + target;
    }
    errno = ELOOP;
    return false;
}

}  // namespace

StoreFile::StoreFile(std::string dir, Log log)
    : dir_(std::move(dir)), path_(dir_ + "/store.txt"), log_(std::move(log)) {
    // A directory that cannot be made shows up as a write failure on the first set.
    files::makeDirs(dir_);
    removeLeftovers();
    std::string text;
    if (!files::readRegular(path_, text, files::kMostStoreBytes)) {
        if (errno != ENOENT && errno != ENOTDIR) {
            failing_ = true;
            if (log_) log_("store: " + describe("cannot read", path_, errno) +
                           "; it is left as it is, and values are kept for this run only");
        }
        return;
    }
    for (const Line& line : splitLines(text)) {
        if (line.entry) {
            values_[line.key] = line.value;
            seen_.insert(line.key);
        } else if (log_) {
            log_("store: " + path_ + ":" + std::to_string(line.number) + ": unreadable line kept as it is");
        }
    }
}

std::int32_t StoreFile::get(const std::string& key, std::int32_t fallback) const {
    seen_.insert(key);
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool StoreFile::has(const std::string& key) const {
    seen_.insert(key);
    return values_.count(key) != 0;
}

void StoreFile::set(const std::string& key, std::int32_t value) {
    seen_.insert(key);
    if (!storableKey(key)) {
        if (!has(key) && log_) {
            std::string shown;  // keeps the diagnostic on one line
            for (const char c : key) shown += c == '\n' ? std::string("\\n") : std::string(1, c);
            log_("store: key \"" + shown + "\" cannot be saved; its value is kept for this run only");
        }
        values_[key] = value;
        return;
    }
    values_[key] = value;
    unsaved_.insert(key);
    const std::string problem = save();
    if (problem.empty()) {
        failing_ = false;
    } else if (!failing_) {
        failing_ = true;
        if (log_) log_("store: " + problem + "; values are kept for this run only");
    }
}

// Under the folder's lock no copy of the app is writing a temporary file, so one found
// then was left by a write that never finished; still, one whose process runs is kept.
void StoreFile::removeLeftovers() {
    Fd folder;
    lockFolder(dir_, folder);
    if (folder.fd < 0) return;
    std::set<std::string> written{path_};
    if (std::string target; writtenFile(path_, target)) written.insert(target);
    for (const std::string& file : written) files::removeLeftovers(file, "store", log_);
}

// Read, change, write under the lock; what went wrong, or empty.
std::string StoreFile::save() {
    const auto cannotWrite = [&] { return describe("cannot write", path_, errno); };
    if (!files::makeDirs(dir_)) return cannotWrite();
    Fd folder;
    lockFolder(dir_, folder);
    if (folder.fd < 0) return cannotWrite();

    std::string text;
    if (!files::readRegular(path_, text, files::kMostStoreBytes) && errno != ENOENT)
        return describe("cannot read", path_, errno) + "; it is left as it is";
    std::vector<Line> lines = splitLines(text);
    bool changed = false;
    for (const std::string& key : unsaved_) changed = put(lines, key, values_[key]) || changed;
    if (changed) {
        std::string file;
        if (!writtenFile(path_, file) || !files::replaceRegular(file, joinLines(lines))) return cannotWrite();
        // The rename lasts once the folder that holds the file is flushed.
        const bool elsewhere = folderOf(file) != dir_;
        Fd holder{elsewhere ? ::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1};
        if (::fsync(elsewhere ? holder.fd : folder.fd) != 0) return cannotWrite();
    }
    unsaved_.clear();
    return {};
}

std::string defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/mathmeadow";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/mathmeadow";
    return "./mathmeadow-data";
}

}  // namespace mm
