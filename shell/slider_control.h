// The scrub sliders of the tutorial video panels: each follows its video every
// frame, and a press or drag on it seeks the video there. Put one on the same
// object as the Slider, after it, so it reads the value the pointer just set.
#pragma once

#include "platform/object.h"
#include "platform/ui.h"
#include "platform/video.h"

namespace mm {

// What the three sliders share.
class VideoScrubber : public Component {
public:
    Ref<VideoPlayer> video;  // the video the slider shows
    Ref<Slider> tracking;    // the slider on this object (range 0 to 1), taken when first active
    bool slide = true;       // while true, the frame step follows the video

    void start() override;
    void onEnable() override;  // back to 0: the video starts again from its start
    void update() override;
    bool handles(Pointer p) const override { return p == Pointer::Down || p == Pointer::Drag; }
    void onPointer(Pointer p, const PointerData& data) override;
    void fields(FieldVisitor& f) override {
        f("video", video);
        f("tracking", tracking);
        f("slide", slide);
    }

private:
    void seek();
};

class SliderControl : public VideoScrubber {
public:
    MM_COMPONENT(SliderControl)
};

class SliderControl1 : public VideoScrubber {
public:
    MM_COMPONENT(SliderControl1)
};

class SliderControl2 : public VideoScrubber {
public:
    MM_COMPONENT(SliderControl2)
};

}  // namespace mm
