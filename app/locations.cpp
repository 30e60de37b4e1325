/*
 * Works out paths from the running executable's own folder, which /proc/self/exe gives, so they
 * hold whatever the working directory is.
 */
#include "app/locations.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "frontend/sdl/video_module.h"

namespace mm::app {

std::string executableFolder() {
    char buf[PATH_MAX];
    // readlink adds no terminating null, so the string below takes its length from n.
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    const std::string path(buf, static_cast<std::size_t>(n));
    return path.substr(0, path.rfind('/'));
}

std::string assetDir(const std::string& chosen) {
    if (!chosen.empty()) return chosen;
    if (const char* set = std::getenv(kAssetDirVariable); set && *set) return set;
    return executableFolder() + "/" MM_ASSETS_FROM_BIN;
}

std::string videoModulePath() {
    return executableFolder() + "/" MM_VIDEO_MODULE_FROM_BIN "/" + sdl::kVideoModuleFile;
}

}  // namespace mm::app
