/*
 * Sends the player to the game or, on a first play, to its tutorial; the flag is stored before the
 * tutorial loads, so leaving it early still counts.
 */
#include "games/common/first_play.h"

#include "platform/scene.h"
#include "platform/store.h"

namespace mm::common {

void playOrTutorial(bool playedBefore, const char* playedKey, const std::string& game, const std::string& tutorial) {
    if (playedBefore) {
        scene::load(game);
        return;
    }
    store::set(playedKey, 1);
    scene::load(tutorial);
}

}  // namespace mm::common
