// The entry point of libmathmeadow_video.so (see video_module.h).
#include "frontend/sdl/video_decoder.h"
#include "frontend/sdl/video_module.h"

extern "C" __attribute__((visibility("default"))) mm::VideoDecoder* mathmeadow_open_video(const char* path,
                                                                                          bool soundDeviceOpen,
                                                                                          std::string* error) {
    // dlsym checks no types, so the build stops here if this signature drifts from the pointer
    // type the loader casts to.
    static_assert(std::is_same_v<decltype(&mathmeadow_open_video), mm::sdl::OpenVideoEntry>);
    // Ownership leaves as a raw pointer; openVideoThroughModule wraps it again.
    return mm::sdl::openFfmpegVideo(path, soundDeviceOpen, *error).release();
}
