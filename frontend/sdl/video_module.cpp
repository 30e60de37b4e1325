/*
 * Turns a request to open a video into a call through a function looked up in a shared library,
 * and hands the caller ownership of the decoder that comes back.
 */
#include "frontend/sdl/video_module.h"

#include <dlfcn.h>

namespace mm::sdl {

namespace {
OpenVideoEntry loadEntry(const std::string& file, const Log& log) {
    // The static initialiser runs once, so a failed load is remembered too: later calls get the
    // same null without another attempt or log line, whatever file they name.
    static OpenVideoEntry entry = [&]() -> OpenVideoEntry {
        void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        auto found = module ? reinterpret_cast<OpenVideoEntry>(dlsym(module, kVideoModuleEntry)) : nullptr;
        if (!found && log)
            log(std::string("video: decoding is not available (") + (module ? kVideoModuleEntry : dlerror()) + ")");
        return found;
    }();
    return entry;
}
}  // namespace

std::unique_ptr<VideoDecoder> openVideoThroughModule(const std::string& module, const std::string& path,
                                                     bool soundDeviceOpen, const Log& log, std::string& why) {
    OpenVideoEntry entry = loadEntry(module, log);
    if (!entry) {
        why = "decoding is not available";
        return nullptr;
    }
    return std::unique_ptr<VideoDecoder>(entry(path.c_str(), soundDeviceOpen, &why));
}

}  // namespace mm::sdl
