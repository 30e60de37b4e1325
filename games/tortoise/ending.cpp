/*
 * Chooses by the number that got away alone, so mixed endings (1 or 2) reach the last return.
 */
#include "games/tortoise/ending.h"

namespace mm {

Ending endingFor(int gotAway) {
    if (gotAway <= 0) return {"Three wrong answers", "nk_thumbs_down"};
    if (gotAway >= 3) return {"Three tortoises got away", "tortoise_walk0"};
    return {"No stars left", "tortoise_star"};
}

}  // namespace mm
