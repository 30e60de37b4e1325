#include "frontend/sdl/video_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace mm::sdl {

namespace {
// The folder of the running executable: the module is looked for there only.
std::string executableFolder() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string path(buf, static_cast<std::size_t>(n));
    return path.substr(0, path.rfind('/'));
}

OpenVideoEntry loadEntry(const Log& log) {
    static OpenVideoEntry entry = [&log]() -> OpenVideoEntry {
        std::string file = executableFolder() + "/" + kVideoModuleFile;
        void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        auto found = module ? reinterpret_cast<OpenVideoEntry>(dlsym(module, kVideoModuleEntry)) : nullptr;
        if (!found && log)
            log(std::string("video: decoding is not available (") + (module ? kVideoModuleEntry : dlerror()) + ")");
        return found;
    }();
    return entry;
}
}  // namespace

std::unique_ptr<VideoDecoder> openVideoThroughModule(const std::string& path, bool soundDeviceOpen, const Log& log) {
    OpenVideoEntry entry = loadEntry(log);
    if (!entry) return nullptr;
    std::string error;
    return std::unique_ptr<VideoDecoder>(entry(path.c_str(), soundDeviceOpen, &error));
}

}  // namespace mm::sdl
