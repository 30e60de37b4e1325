// A honey drop that removes itself one second (of game time) after it appears.
#pragma once

#include "platform/object.h"

namespace mm {

class HoneyDestroy : public Component {
public:
    MM_COMPONENT(HoneyDestroy)
    void start() override;

private:
    Sequence removeAfterASecond();
};

}  // namespace mm
