// A home's Play that leads the first time through the game's tutorial: once
// played before, straight to the game; the first Play ever stores the flag and
// opens the tutorial.
#pragma once

#include <string>

namespace mm::common {

// `playedBefore` is the game's reading of its flag; `playedKey` is the flag's store key.
void playOrTutorial(bool playedBefore, const char* playedKey, const std::string& game, const std::string& tutorial);

}  // namespace mm::common
