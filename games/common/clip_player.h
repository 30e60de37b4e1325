// The sound player of the games whose clips are loaded by name from the packaged
// sounds (honey numbers, "How long?"): anyone plays a clip by its name, with no
// reference to the player. One per game, class-wide: the scene's one player
// fills it when first active, and its source reads as none once that scene is gone.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/object.h"

namespace mm::common {

class ClipPlayer {
public:
    // The clips it will load, in order; each stays empty until loaded.
    ClipPlayer(std::initializer_list<const char*> clips);
    ClipPlayer(const ClipPlayer&) = delete;
    ClipPlayer& operator=(const ClipPlayer&) = delete;

    // The loaded name of the i-th clip (a game's class-wide field is a name for it).
    std::string& clip(std::size_t i) { return loaded_[i]; }
    Ref<AudioSource> source;

    // Loads every clip and takes the player's audio source.
    void load(Object& player);
    // Plays a loaded clip once, over whatever sounds; any other name, or none loaded, plays nothing.
    void play(const std::string& clip) const;

private:
    std::vector<const char*> names_;
    std::vector<std::string> loaded_;  // never resized, so the names over it stay valid
};

// A game's sound player component over its class-wide ClipPlayer, `Game::player`:
// when first active it loads the clips and takes this object's audio source, and
// PlayAudio plays a clip by its name from anywhere.
template <class Game>
class ClipPlayerComponent : public Component {
public:
    void start() override { Game::player.load(object()); }
    static void PlayAudio(const std::string& clip) { Game::player.play(clip); }
};

}  // namespace mm::common
