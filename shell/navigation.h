// Navigation components that game screens put on their buttons. Each sets the
// time scale to 1 before it loads, so a paused screen opens the next at speed.
#pragma once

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

// The skip-counting kit's navigation: code 1 is the game, code 0 its home.
class LoadSceneScript1 : public Component {
public:
    MM_COMPONENT(LoadSceneScript1)
    void LoadScene(int buildNo);
    void QuitApplication();
    void QuorelSite();
};

}  // namespace mm
