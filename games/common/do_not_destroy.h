// The music keeper: the oldest object tagged "Music" lives through every scene
// load; a later scene's copy removes itself the moment it is created.
#pragma once

#include "platform/object.h"

namespace mm {

class DoNotDestroy : public Component {
public:
    MM_COMPONENT(DoNotDestroy)
    void awake() override {
        if (findAllWithTag("Music").size() >= 2) destroy(object());
        keepAcrossLoads(object());
    }
};

}  // namespace mm
