// Videos for the browser host: each decoder is a <video> element of the page
// (page/video.js, `MM.video`), which decodes, keeps time and plays the sound itself.
// Its picture is a marker the painter knows: where the engine draws the marker,
// the page draws the element, so no pixels are copied into the module.
#pragma once

#include <memory>
#include <string>

#include "platform/host.h"

namespace mm::web {

// Null, with the reason in `why`, when the file is not among the app's files.
std::unique_ptr<VideoDecoder> openWebVideo(const std::string& path, std::string& why);

}  // namespace mm::web
