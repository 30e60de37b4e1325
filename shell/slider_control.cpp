#include "shell/slider_control.h"

#include <cstdint>

namespace mm {

void VideoScrubber::start() { tracking = object().get<Slider>(); }

void VideoScrubber::update() {
    if (!slide || !tracking || !video) return;
    std::uint64_t count = video->frameCount();
    if (count == 0) return;  // not known yet: leave the slider where it is
    tracking->value = static_cast<float>(video->frame()) / static_cast<float>(count);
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
