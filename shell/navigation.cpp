/*
 * Handlers for buttons that leave a screen: one class hands its number straight to the scene
 * loader, the other looks it up in its own list of scene names.
 */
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
    if (buildNo >= 0 && buildNo < static_cast<int>(scenes.size())) scene::load(scenes[buildNo]);
}

void LoadSceneScript1::QuitApplication() { os::quit(); }
void LoadSceneScript1::QuorelSite() { common::gate::toWebsite(); }

}  // namespace mm
