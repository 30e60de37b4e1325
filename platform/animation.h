// Animator flags and the small built-in motions that show them.
#pragma once

#include <map>
#include <string>

#include "platform/object.h"

namespace mm {

// Named boolean flags of an animated object. While enabled, its motion plays:
//   Pulse: the object gently beats (hearts);
//   Flap: while `flapFlag` is true, the sprite alternates with NAME_flap (birds);
//   Bob: the object bobs up and down.
class Animator : public Component {
public:
    MM_COMPONENT(Animator)
    enum class Motion { None, Pulse, Flap, Bob };
    Motion motion = Motion::None;
    std::string flapFlag = "isFlying";

    void setBool(const std::string& flag, bool value) { flags_[flag] = value; }
    bool getBool(const std::string& flag) const;
    // Scale factor and sprite suffix the motion gives this frame.
    float motionScale() const;
    float motionOffset() const;
    bool showFlapFrame() const;

    void onEnable() override;
    void fields(FieldVisitor& f) override;

private:
    std::map<std::string, bool> flags_;
    double phaseStart_ = 0;
};

}  // namespace mm
