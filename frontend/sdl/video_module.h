// Video decoding lives in a module of its own (libmathmeadow_video.so), loaded on
// the first video, so start-up does not pay for FFmpeg.
#pragma once

#include <memory>
#include <string>

#include "frontend/sdl/sdl_ptr.h"
#include "platform/host.h"

namespace mm::sdl {

// The module's one entry point: openFfmpegVideo behind a plain C name.
using OpenVideoEntry = VideoDecoder* (*)(const char* path, bool soundDeviceOpen, std::string* error);
inline constexpr const char* kVideoModuleFile = "libmathmeadow_video.so";
inline constexpr const char* kVideoModuleEntry = "mathmeadow_open_video";

// Loads the module file (once, the first call's) and opens the video; null when
// either cannot be done, with the reason in `why`. A module that cannot be
// loaded is also logged once; a file that cannot be read is the player's to report.
std::unique_ptr<VideoDecoder> openVideoThroughModule(const std::string& module, const std::string& path,
                                                     bool soundDeviceOpen, const Log& log, std::string& why);

}  // namespace mm::sdl
