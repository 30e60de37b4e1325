// Navigation components that game screens put on their buttons. Each sets the
// time scale to 1 before it loads, so a paused screen opens the next at speed.
#pragma once

#include <string>
#include <vector>

#include "platform/object.h"

namespace mm {

// Loads scenes by build number.
class BuildNumberNavigation : public Component {
public:
    void LoadScene(int buildNo);
    void QuitApplication();
};

class LoadSceneScript : public BuildNumberNavigation {
public:
    MM_COMPONENT(LoadSceneScript)
};

class LoadSceneScript2 : public BuildNumberNavigation {
public:
    MM_COMPONENT(LoadSceneScript2)
};

// Navigation by code: code i loads the i-th of the scenes its scene names; any
// other code only sets the time scale back to 1.
class LoadSceneScript1 : public Component {
public:
    MM_COMPONENT(LoadSceneScript1)
    std::vector<std::string> scenes;  // by code
    void LoadScene(int buildNo);
    void QuitApplication();
    void QuorelSite();
};

}  // namespace mm
