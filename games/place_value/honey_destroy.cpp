/*
 * A sequence started with the component waits, then destroys the whole object, not just the
 * component.
 */
#include "games/place_value/honey_destroy.h"

namespace mm {

void HoneyDestroy::start() { startSequence(removeAfterASecond()); }

Sequence HoneyDestroy::removeAfterASecond() {
    co_await wait(1);
    destroy(object());
}

}  // namespace mm
