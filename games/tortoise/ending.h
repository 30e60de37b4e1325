// Why a tortoise game ended, as its game-over panel says it in words and a picture.
#pragma once

#include <string>

namespace mm {

struct Ending {
    std::string reason;   // a few words
    std::string picture;  // the sprite shown before them
};

// The three lost stars: `gotAway` of them to tortoises that reached the far end
// unnamed, the rest to wrong answers.
Ending endingFor(int gotAway);

}  // namespace mm
