// The characters' aim animation: a looping swing of the object's rotation along
// keyframes counted in frames. Every copy shares one clip, so raising the clip's
// frame rate speeds every character's swing at once.
#pragma once

#include <memory>
#include <vector>

#include "platform/object.h"

namespace mm {

struct SwingClip {
    float frameRate = 20;
    struct Key {
        float frame;
        float degrees;
    };
    std::vector<Key> keys;  // in frame order; the loop runs from the first key to the last
    float rotationAt(float frame) const;
    float length() const { return keys.empty() ? 0 : keys.back().frame - keys.front().frame; }
};

class SwingAnimation : public Component {
public:
    MM_COMPONENT(SwingAnimation)
    std::shared_ptr<SwingClip> clip;

    void onEnable() override { Play(); }
    void update() override;  // scaled time: a time scale of 0 holds the swing
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    void fields(FieldVisitor& f) override { f("playing", playing_); }

private:
    bool playing_ = false;
    float frame_ = 0;
};

}  // namespace mm
