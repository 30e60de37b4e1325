/*
 * Keeps finished rasters on disk, one file per key, so that a later run can load a texture instead
 * of drawing it again. A save writes header, key and ARGB8888 rows to a temporary file, renames it
 * into place, then trims the directory to the byte budget. A load checks the header, the exact
 * file size, the key and a checksum, and reports a mismatch as a miss by returning an empty
 * result. Both sides must sum the pixels in strips of the same height, or no stored file would
 * pass its check. File times carry the order of use from loads to trimming.
 */
#include "frontend/sdl/raster_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/regular_file.h"

namespace mm::sdl {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'M', 'M', 'R', 'A', 'S', 'T', 'R', '1'};
// Bounds the sides a load accepts, so a damaged header cannot ask for a huge strip buffer or
// texture.
constexpr std::uint32_t kLargestSide = 16384;
constexpr std::size_t kLongestKey = 4096;
constexpr const char* kSuffix = ".raster";
// Rows read at a time: a stored raster goes to its texture strip by strip, never whole in memory.
constexpr int kStripRows = 64;
constexpr std::uint32_t kOpaque = 1;  // a header flag

// Written and read as raw memory: 8 + 4 * 4 + 8 = 32 bytes with no padding, in the machine's own
// byte order. Changing the layout needs a new magic, or files already on disk would be read under
// the wrong fields.
struct Header {
    char magic[8];
    std::uint32_t width, height, keyLength, flags;
    std::uint64_t checksum;
};

// The 64-bit FNV-1a hash, used just to name files. Two keys may share a hash, which is why the
// full key is stored in the file and compared on load.
std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

// Of the pixels, strip by strip as they are read, and of the size they are read at.
// Four independent lanes, so one pass over a full-screen raster costs well under a millisecond.
class StripSum {
public:
    // Seeding with size and flags makes a header whose width, height or opacity was altered fail
    // the check even when the pixels are intact.
    explicit StripSum(const Header& header)
        : sum_(((std::uint64_t(header.width) << 32 | header.height) ^ (std::uint64_t(header.flags) << 16)) * kPrime) {}

    // The lanes restart at each call and the size is mixed in, so the result depends on where the
    // data is cut: adding 64 rows at once differs from adding 32 twice. A 40-byte strip takes one
    // 32-byte round through the lanes, and its last 8 bytes go in singly.
    void add(const unsigned char* bytes, std::size_t size) {
        std::uint64_t lane[4] = {1, 2, 3, 4};
        std::size_t at = 0;
        for (; at + 32 <= size; at += 32) {
            for (int l = 0; l < 4; ++l) {
                std::uint64_t word;
                std::memcpy(&word, bytes + at + 8 * l, 8);
                lane[l] = ((lane[l] ^ word) * kPrime) ^ (lane[l] >> 29);
            }
        }
        std::uint64_t h = size;
        for (; at < size; ++at) h = (h ^ bytes[at]) * kPrime;
        for (std::uint64_t l : lane) h = ((h ^ l) * kPrime) ^ (h >> 31);
        sum_ = ((sum_ ^ h) * kPrime) ^ (sum_ >> 31);
    }
    std::uint64_t value() const { return sum_; }

private:
    static constexpr std::uint64_t kPrime = 0x9E3779B185EBCA87ull;
    std::uint64_t sum_;
};

// Loops because read may return less than asked. End of file and an error both count as failure,
// so a truncated file is a miss.
bool readAll(int fd, void* into, std::size_t size) {
    auto* out = static_cast<unsigned char*>(into);
    while (size > 0) {
        const ssize_t got = ::read(fd, out, size);
        if (got <= 0) return false;
        out += got;
        size -= std::size_t(got);
    }
    return true;
}

bool writeAll(std::FILE* file, const void* bytes, std::size_t size) {
    return std::fwrite(bytes, 1, size, file) == size;
}

}  // namespace

// A format without an alpha mask is opaque by definition. One that cannot be examined here, being
// not 4 bytes a pixel or failing to lock, is reported as not opaque, so true is returned only when
// it is certain.
bool isOpaque(SDL_Surface& raster) {
    const Uint32 alpha = raster.format->Amask;
    if (alpha == 0) return true;
    if (raster.format->BytesPerPixel != 4 || (SDL_MUSTLOCK(&raster) && SDL_LockSurface(&raster) != 0)) return false;
    bool opaque = true;
    for (int y = 0; opaque && y < raster.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(raster.pixels) + y * raster.pitch);
        for (int x = 0; x < raster.w; ++x) opaque &= (row[x] & alpha) == alpha;
    }
    if (SDL_MUSTLOCK(&raster)) SDL_UnlockSurface(&raster);
    return opaque;
}

// A relative XDG_CACHE_HOME is passed over in favour of HOME. With neither usable the result is
// empty, and a store given an empty directory saves and loads nothing.
std::string userCacheDir() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/mathmeadow";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/mathmeadow";
    return {};
}

std::string fileStamp(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    return std::to_string(info.st_size) + "@" + std::to_string(info.st_mtim.tv_sec) + "." +
           std::to_string(info.st_mtim.tv_nsec);
}

RasterStore::RasterStore(std::string dir, std::uint64_t budgetBytes) : dir_(std::move(dir)), budget_(budgetBytes) {}

std::string RasterStore::pathFor(const std::string& key) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(fnv1a(key)));
    return dir_ + "/" + name + kSuffix;
}

RasterTexture RasterStore::load(const std::string& key, SDL_Renderer& renderer) const {
    if (dir_.empty() || key.size() > kLongestKey) return {};
    const std::string path = pathFor(key);
    // A FIFO planted here is never waited on; the exact size is checked below.
    const int fd = files::openRegular(path, sizeof(Header) + kLongestKey + std::uint64_t(kLargestSide) * kLargestSide * 4);
    if (fd < 0) return {};
    struct stat info {};
    Header header{};
    std::string storedKey(key.size(), '\0');
    TexturePtr texture;
    // A lambda, so that each early failure still reaches the one close below.
    const bool ok = [&] {
        if (::fstat(fd, &info) != 0 || !readAll(fd, &header, sizeof header)) return false;
        // The key length is compared before the key is read, since storedKey has room for exactly
        // the key asked for.
        if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.keyLength != key.size()) return false;
        if (header.width == 0 || header.height == 0 || header.width > kLargestSide || header.height > kLargestSide) {
            return false;
        }
        const int width = int(header.width), height = int(header.height);
        const std::uint64_t pixelBytes = std::uint64_t(width) * std::uint64_t(height) * 4;
        // A 100 by 50 raster with a 20-byte key must be exactly 32 + 20 + 20000 = 20052 bytes.
        // Checking this first avoids creating a texture for a cut-off file.
        if (std::uint64_t(info.st_size) != sizeof header + key.size() + pixelBytes) return false;
        if (!readAll(fd, storedKey.data(), key.size()) || storedKey != key) return false;
        texture.reset(SDL_CreateTexture(&renderer, textureFormat((header.flags & kOpaque) != 0),
                                        SDL_TEXTUREACCESS_STATIC, width, height));
        if (!texture) return false;
        std::vector<unsigned char> strip(std::size_t(width) * 4 * std::size_t(std::min(height, kStripRows)));
        StripSum sum(header);
        // A height of 150 is read as strips of 64, 64 and 22 rows, the same cuts that save sums.
        for (int top = 0; top < height; top += kStripRows) {
            const SDL_Rect rows{0, top, width, std::min(kStripRows, height - top)};
            const std::size_t bytes = std::size_t(width) * 4 * std::size_t(rows.h);
            if (!readAll(fd, strip.data(), bytes)) return false;
            sum.add(strip.data(), bytes);
            if (SDL_UpdateTexture(texture.get(), &rows, strip.data(), width * 4) != 0) return false;
        }
        // The sum is known only once all rows are in the texture, so on a mismatch the filled
        // texture is discarded by the return below.
        return sum.value() == header.checksum;
    }();
    ::close(fd);
    if (!ok) return {};
    // A hit counts as a use: trimming removes the entries used longest ago.
    ::utimensat(AT_FDCWD, path.c_str(), nullptr, 0);
    return {std::move(texture), (header.flags & kOpaque) != 0};
}

// Looks only for a readable file under the key's name, without opening it, so a load may still
// miss.
bool RasterStore::holds(const std::string& key) const {
    return !dir_.empty() && key.size() <= kLongestKey && ::access(pathFor(key).c_str(), R_OK) == 0;
}

bool RasterStore::save(const std::string& key, SDL_Surface& raster) const { return save(key, std::vector<SDL_Surface*>{&raster}); }

// Stacks the bands from top to bottom into one raster. They must share a width and each have at
// least one row. False means nothing new was stored under the key.
bool RasterStore::save(const std::string& key, const std::vector<SDL_Surface*>& bands) const {
    if (dir_.empty() || key.size() > kLongestKey || bands.empty() || bands[0]->w <= 0) return false;
    // Each band in ARGB8888 (a converted copy only where it is not).
    std::vector<SurfacePtr> converted;
    // Borrowed pointers, either to the caller's bands or to surfaces owned by converted, which
    // must therefore live until the file is written.
    std::vector<SDL_Surface*> sources;
    int height = 0;
    bool opaque = true;
    for (SDL_Surface* band : bands) {
        if (band->w != bands[0]->w || band->h <= 0) return false;
        if (band->format->format != SDL_PIXELFORMAT_ARGB8888) {
            converted.emplace_back(SDL_ConvertSurfaceFormat(band, SDL_PIXELFORMAT_ARGB8888, 0));
            if (!converted.back()) return false;
            band = converted.back().get();
        }
        sources.push_back(band);
        height += band->h;
        opaque = opaque && isOpaque(*band);
    }
    const int width = bands[0]->w;
    const std::size_t rowBytes = std::size_t(width) * 4;
    // Hands use() every row from the top, wherever its band keeps it (locked while read); false as soon as use() is.
    auto eachRow = [&](auto&& use) {
        for (SDL_Surface* band : sources) {
            if (SDL_MUSTLOCK(band) && SDL_LockSurface(band) != 0) return false;
            bool ok = true;
            // Steps by pitch, because a surface's rows may be padded beyond the width * 4 bytes
            // that are stored.
            for (int y = 0; ok && y < band->h; ++y) ok = use(static_cast<const unsigned char*>(band->pixels) + std::size_t(y) * std::size_t(band->pitch));
            if (SDL_MUSTLOCK(band)) SDL_UnlockSurface(band);
            if (!ok) return false;
        }
        return true;
    };

    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.width = std::uint32_t(width);
    header.height = std::uint32_t(height);
    header.keyLength = std::uint32_t(key.size());
    // Size and flags must be set before the sum is constructed, as it is seeded from them.
    header.flags = opaque ? kOpaque : 0;
    // Summed in the strips a load reads, across the bands' edges.
    StripSum sum(header);
    std::vector<unsigned char> strip;
    strip.reserve(rowBytes * kStripRows);
    // Rows are gathered until 64 are full, whatever band they come from: with three bands of 50
    // rows, the first strip takes 50 from the first and 14 from the second.
    const bool summed = eachRow([&](const unsigned char* row) {
        strip.insert(strip.end(), row, row + rowBytes);
        if (strip.size() == rowBytes * kStripRows) {
            sum.add(strip.data(), strip.size());
            strip.clear();
        }
        return true;
    });
    if (!summed) return false;
    // The last strip is shorter unless the height is a multiple of 64.
    if (!strip.empty()) sum.add(strip.data(), strip.size());
    header.checksum = sum.value();

    std::error_code ignored;
    // A failure here needs no check of its own, since opening the temporary file then fails.
    fs::create_directories(dir_, ignored);
    const std::string path = pathFor(key);
    // Unique to this process and thread, so two writers never share a temporary file.
    const std::string temporary = path + "." + std::to_string(::getpid()) + "." + std::to_string(::gettid()) + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wbe");
    bool written = file && writeAll(file, &header, sizeof header) && writeAll(file, key.data(), key.size()) &&
                   eachRow([&](const unsigned char* row) { return writeAll(file, row, rowBytes); });
    // Closes even after a failed write, and counts a failing close as a failed write, because
    // buffered bytes may reach the disk only then.
    if (file) written = std::fclose(file) == 0 && written;
    // Renaming within one directory replaces an older file in a single step, so a concurrent load
    // sees the old raster or the new one, never half of it.
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        fs::remove(temporary, ignored);
        return false;
    }
    trim();
    return true;
}

// Saves on another thread, which takes over the bands; the outcome is not reported. Only finished
// jobs are erased first, because destroying a future from std::async waits for its task. The job
// uses this store, so the store must outlive it.
void RasterStore::saveLater(std::string key, Bands bands) {
    std::erase_if(saving_, [](const std::future<void>& job) { return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    if (!keeps() || bands.empty()) return;
    saving_.push_back(std::async(std::launch::async, [this, key = std::move(key), bands = std::move(bands)] {
        std::vector<SDL_Surface*> parts;
        for (const SurfacePtr& band : bands) parts.push_back(band.get());
        save(key, parts);
    }));
}

// Removes the longest unused files until the total fits the budget. With a budget of 100 and files
// of 40, 30 and 50 from oldest to newest, the total of 120 drops to 80 after the first removal and
// the rest stay.
void RasterStore::trim() const {
    struct Entry {
        fs::path path;
        fs::file_time_type used;
        std::uintmax_t size;
    };
    std::vector<Entry> entries;
    std::uint64_t total = 0;
    std::error_code error;
    for (fs::directory_iterator it(dir_, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        const std::uintmax_t size = it->file_size(ignored);
        // Directories and files that vanished during the scan are skipped rather than ending it.
        if (ignored || !it->is_regular_file(ignored)) continue;
        entries.push_back({it->path(), it->last_write_time(ignored), size});
        total += size;
    }
    if (total <= budget_) return;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
    for (const Entry& entry : entries) {
        if (total <= budget_) break;
        std::error_code ignored;
        // Subtracts only what this call removed; a file that is already gone or cannot be deleted
        // leaves the total as it was, and the loop moves on to the next.
        if (fs::remove(entry.path, ignored)) total -= entry.size;
    }
}

}  // namespace mm::sdl
