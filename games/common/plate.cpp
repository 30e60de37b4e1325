#include "games/common/plate.h"

namespace mm {

void Plate::update() {
    if (picture && words) picture->enabled = !words->text.empty();
}

}  // namespace mm
