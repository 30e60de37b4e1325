// Gives a spawned level's canvas the main camera to draw through.
#pragma once

#include "platform/camera.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

class Tess1CameraFinder : public Component {
public:
    MM_COMPONENT(Tess1CameraFinder)
    void start() override {
        if (auto* canvas = object().get<Canvas>()) canvas->worldCamera = Camera::main();
    }
};

}  // namespace mm
