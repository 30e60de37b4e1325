#include "shell/slider_control.h"

#include <cstdint>

namespace mm {

void VideoScrubber::start() { tracking = object().get<Slider>(); }

// The panel plays its video from the start each time it opens.
void VideoScrubber::onEnable() {
    if (tracking) tracking->value = 0;
}

void VideoScrubber::update() {
    if (!slide || !tracking || !video) return;
    std::uint64_t count = video->frameCount();
    // Until the video is known it stands at its start.
    tracking->value = count == 0 ? 0 : static_cast<float>(video->frame()) / static_cast<float>(count);
}

void VideoScrubber::onPointer(Pointer p, const PointerData&) {
    seek();
    if (p == Pointer::Down) slide = true;
}

void VideoScrubber::seek() {
    if (!tracking || !video) return;
    video->setFrame(static_cast<std::int64_t>(tracking->value * static_cast<float>(video->frameCount())));
}

}  // namespace mm
