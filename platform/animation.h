// Animation: sprite-frame clips that any creature can play, and animator flags.
//
// Usage, for game code:
//   auto aim = std::make_shared<AnimationClip>(AnimationClip{{"hero_0", "hero_1", "hero_2"}, 12});
//   hero.add<Animation>().clip = aim;     // plays on the object's SpriteRenderer or Image
//   aim->frameRate = 20;                  // every Animation playing the clip speeds up
//   swing->rotation = {{0, -30}, {10, 30}, {20, -30}};  // keys of the local rotation, in frames
//   hero.get<Animation>()->stop();
//   bird.get<Animator>()->setBool("isFlying", true);
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

namespace mm {

// Sprite frames shown one after another, and keys of the object's local
// rotation, both counted in frames. A clip is shared by everything that plays
// it (copies of a template too), so its frame rate is one setting for all.
struct AnimationClip {
    struct RotationKey {
        float frame;
        float degrees;
    };
    std::vector<std::string> frames;         // art names, in order; none leaves the picture alone
    float frameRate = 12;                    // frames per second of scaled time
    bool loop = true;                        // otherwise it stops at its end
    std::vector<RotationKey> rotation = {};  // in frame order, eased in and out of each key; none leaves it alone

    // Frames from start to end: the sprite frames' count or the last rotation key's frame, whichever is later.
    float length() const;
    // The local rotation at a frame of the clip (0 when it has no keys).
    float rotationAt(float frame) const;
};

// Plays its clip on its object's SpriteRenderer (or else its Image) and its
// local rotation: from the first frame each time it plays, on scaled time, so a
// time scale of 0 holds it.
class Animation : public Component {
public:
    MM_COMPONENT(Animation)
    std::shared_ptr<AnimationClip> clip;
    bool playAutomatically = true;  // starts whenever the object becomes active

    void play();  // from the first frame
    void stop();  // back to the first frame, held there
    bool isPlaying() const { return playing_; }
    int frame() const { return frame_; }  // index of the frame shown

    void onEnable() override;
    void update() override;
    void fields(FieldVisitor& f) override {
        f("playAutomatically", playAutomatically);
        f("playing", playing_);
        f("frame", frame_);
    }

private:
    void show(float at);  // shows the clip at a (fractional) frame
    bool playing_ = false;
    int frame_ = 0;
    double elapsed_ = 0;
};

// Named boolean flags of an animated object. While enabled, its motion plays:
//   Pulse: the object gently beats (hearts);
//   Bob: the object bobs up and down.
class Animator : public Component {
public:
    MM_COMPONENT(Animator)
    enum class Motion {
        None,
        Pulse,
        Bob
    };
    Motion motion = Motion::None;

    void setBool(const std::string& flag, bool value) { flags_[flag] = value; }
    bool getBool(const std::string& flag) const;
    // Scale factor and upward offset the motion gives this frame.
    float motionScale() const;
    float motionOffset() const;

    void onEnable() override;
    void fields(FieldVisitor& f) override;

private:
    std::map<std::string, bool> flags_;
    double phaseStart_ = 0;
};

}  // namespace mm
