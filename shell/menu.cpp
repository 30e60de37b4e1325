#include "shell/menu.h"

#include "games/common/gate.h"
#include "games/common/scene_names.h"
#include "games/common/settings.h"
#include "platform/os.h"
#include "platform/scene.h"

namespace mm {

void Menu::start() {
    // The app opens on the launcher, so the levels kept from the last run apply from the first sound.
    common::settings::applySoundLevels();
    if (closePanel) closePanel->setActive(false);
}

void Menu::Play() { scene::load(common::scenes::TopicsScreen); }

void Menu::LoadLvlMenu(const std::string& lvl) {
    scene::load(lvl);
    // Gone at the end of this frame, before the entered scene's music keeper runs.
    if (Object* music = findWithTag("Music")) destroy(*music);
}

void Menu::Close() {
    if (closePanel) closePanel->setActive(true);
}

void Menu::yes() { os::quit(); }

void Menu::no() {
    if (closePanel) closePanel->setActive(false);
}

void Menu::quorelSite() { common::gate::toWebsite(); }

void Menu::OpenCorner() { common::gate::toScene(common::scenes::GrownUps); }

}  // namespace mm
