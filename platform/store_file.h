// The file behind the persistent integer store (see store.h for the contract).
// One "key=value" line per entry in DIR/store.txt. Several copies of the app
// may share DIR: each set changes only its own key in the file as it is then.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace mm {

class StoreFile {
public:
    using Log = std::function<void(const std::string&)>;
    // Reads DIR/store.txt if it is there, creating DIR (mode 0700) when missing.
    // CRLF line ends read as LF and empty lines are passed over; other unreadable
    // lines are logged one by one and kept in the file as they are. A file that
    // cannot be read at all is logged once and never written over. First, temporary
    // files left by a write that never finished (see set) are removed, each with a
    // diagnostic line, unless their process still runs.
    StoreFile(std::string dir, Log log);

    std::int32_t get(const std::string& key, std::int32_t fallback) const;
    bool has(const std::string& key) const;
    // Durable before it returns: under an exclusive lock on DIR the file is read
    // again, the key changed, and the result written to a new temporary file
    // (DIR/store.txt.tmp.PID.N, created exclusively, never through a link),
    // flushed and renamed over the old one. When store.txt is a symbolic link, the
    // file it leads to is the one replaced (its temporary file beside it), and the
    // link stays. When that fails the value is kept
    // for this run only, a diagnostic line says so (once until a write succeeds
    // again), and the next successful write saves it too.
    void set(const std::string& key, std::int32_t value);

    const std::string& path() const { return path_; }
    // Every key read, written or found in the file this run, for tools that try stored values.
    const std::set<std::string>& keysSeen() const { return seen_; }

private:
    std::string save();  // what went wrong, or empty
    void removeLeftovers();
    std::string dir_, path_;
    Log log_;
    std::map<std::string, std::int32_t> values_;
    std::set<std::string> unsaved_;  // keys whose last set did not reach the file
    mutable std::set<std::string> seen_;
    bool failing_ = false;
};

// The user's data directory: $XDG_DATA_HOME/mathmeadow, else ~/.local/share/mathmeadow.
std::string defaultDataDir();

}  // namespace mm
