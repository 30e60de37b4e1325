// Fuzzes the store file reader: whatever the file holds, opening it never
// crashes or hangs, and a set keeps every value that could be read and every
// line that could not.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include <unistd.h>

#include "platform/store_file.h"

namespace {

constexpr const char* kKey = "fuzz~key";

std::string folder() {
    const char* shm = "/dev/shm";  // memory-backed where there is one, so the syncs cost little
    std::string pattern = std::string(access(shm, W_OK) == 0 ? shm : "/tmp") + "/store-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

struct Opened {
    std::map<std::string, std::int32_t> values;
    int unreadable = 0;
};

Opened open(const std::string& dir) {
    Opened o;
    mm::StoreFile store(dir, [&](const std::string& line) { o.unreadable += line.find("unreadable line") != std::string::npos; });
    for (const auto& key : store.keysSeen()) o.values[key] = store.get(key, 0);
    return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string dir = folder();
    std::ofstream(dir + "/store.txt", std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Opened before = open(dir);
    mm::StoreFile(dir, {}).set(kKey, 7);
    Opened after = open(dir);
    before.values[kKey] = 7;
    if (after.values != before.values || after.unreadable != before.unreadable) std::abort();
    return 0;
}
