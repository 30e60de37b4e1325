// Video files decoded with FFmpeg for the desktop host. Each video decodes on a
// thread of its own into a short queue of RGBA pictures and a ring of sound;
// the main loop only picks up the picture that is due and never waits for it.
#pragma once

#include <memory>
#include <string>

#include "platform/host.h"

namespace mm::sdl {

// Opens the file and starts decoding it. Null, with a one-line reason in `error`,
// when it cannot be read or holds no video. `soundDeviceOpen`: whether
// SDL_mixer's device is open; when it is not, the video plays without sound.
std::unique_ptr<VideoDecoder> openFfmpegVideo(const std::string& path, bool soundDeviceOpen, std::string& error);

}  // namespace mm::sdl
