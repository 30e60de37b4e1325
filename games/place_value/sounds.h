// The place value games' sound player: three clips loaded by name from the
// packaged sounds, played by name from anywhere without an instance reference.
#pragma once

#include <string>

#include "games/common/clip_player.h"
#include "platform/audio.h"
#include "platform/object.h"

namespace mm {

class SoundManager : public common::ClipPlayerComponent<SoundManager> {
public:
    MM_COMPONENT(SoundManager)
    // Process-wide: the clips and the source that plays them, set by the scene's
    // one SoundManager when first active. The source reads as none once its scene is gone.
    static common::ClipPlayer player;
    static std::string &applause, &wrong, &drop;  // the player's clips
    static Ref<AudioSource>& Audiosrc;            // the player's source
    // PlayAudio: "applause", "wrong" or "drop" plays that clip once, over whatever
    // sounds; any other name, or no loaded player, plays nothing.

    void fields(FieldVisitor& f) override {
        f("applause", applause);
        f("wrong", wrong);
        f("drop", drop);
        f("Audiosrc", Audiosrc);
    }
};

}  // namespace mm
