#include "shell/navigation.h"

#include "games/common/gate.h"
#include "platform/os.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace mm {

void BuildNumberNavigation::LoadScene(int buildNo) {
    time::setScale(1);
    scene::load(buildNo);
}

void BuildNumberNavigation::QuitApplication() { os::quit(); }

void LoadSceneScript1::LoadScene(int buildNo) {
    time::setScale(1);
    if (buildNo == 1) scene::load("Game_SkipCounting");
    if (buildNo == 0) scene::load("HomeScreen");
}

void LoadSceneScript1::QuitApplication() { os::quit(); }
void LoadSceneScript1::QuorelSite() { common::gate::toWebsite(); }

}  // namespace mm
