// The file behind the persistent integer store (see store.h for the contract).
// One "key=value" line per entry in DIR/store.txt.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace mm {

class StoreFile {
public:
    using Log = std::function<void(const std::string&)>;
    // Reads DIR/store.txt if it is there, creating DIR (mode 0700) when missing.
    // Unreadable lines are skipped, each with a diagnostic line; readable values are kept.
    StoreFile(std::string dir, Log log);

    std::int32_t get(const std::string& key, std::int32_t fallback) const;
    bool has(const std::string& key) const;
    // Durable before it returns: a temporary file is written, flushed and renamed
    // over the old one. When that fails the value is kept for this run only, and a
    // diagnostic line says so (once until a write succeeds again).
    void set(const std::string& key, std::int32_t value);

    const std::string& path() const { return path_; }

private:
    bool save();
    std::string dir_, path_;
    Log log_;
    std::map<std::string, std::int32_t> values_;
    bool failing_ = false;
};

// The user's data directory: $XDG_DATA_HOME/mathmeadow, else ~/.local/share/mathmeadow.
std::string defaultDataDir();

}  // namespace mm
