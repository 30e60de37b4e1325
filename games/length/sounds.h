// The length game's sound player: the "wrong" and "correct" clips loaded by
// name from the packaged sounds, played by name from anywhere.
#pragma once

#include <string>

#include "games/common/clip_player.h"
#include "platform/audio.h"
#include "platform/object.h"

namespace mm {

class Length2_SoundManager : public common::ClipPlayerComponent<Length2_SoundManager> {
public:
    MM_COMPONENT(Length2_SoundManager)
    // Process-wide, set by the scene's one player when first active. The source
    // reads as none once its scene is gone.
    static common::ClipPlayer player;
    static std::string &wrong, &correct;  // the player's clips
    static Ref<AudioSource>& Audiosrc;    // the player's source
    // PlayAudio: "wrong" or "correct" plays that clip once, over whatever sounds;
    // any other name, or no player loaded, plays nothing.

    void fields(FieldVisitor& f) override {
        f("wrong", wrong);
        f("correct", correct);
        f("Audiosrc", Audiosrc);
    }
};

}  // namespace mm
