/*
 * Works out the plate's visibility afresh each frame, so its text and held element need not report
 * changes.
 */
#include "games/common/plate.h"

namespace mm {

void Plate::update() {
    if (!picture) return;
    bool says = words && words->enabled && words->object().activeInHierarchy() && !words->text.empty();
    picture->enabled = says || (held && held->activeInHierarchy());
}

}  // namespace mm
