#include "games/birds/home.h"

#include <string>

#include "games/birds/scene_names.h"
#include "games/birds/store_keys.h"
#include "games/common/gate.h"
#include "games/common/panels.h"
#include "games/common/sound_switch.h"
#include "platform/os.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "platform/time.h"

namespace mm {

namespace keys = birds::keys;
using common::show;

namespace {
void highScore(const Ref<Text>& t, const char* key) {
    if (t) t->text = "High Score: " + std::to_string(store::get(key, 0));
}
}  // namespace

void MainMenu::start() {
    time::setScale(1);
    common::showSoundSwitch(volOn, volOff);
    highScore(AddHS, keys::HighscoreAddition);
    highScore(SubHS, keys::HighscoreSubtraction);
    highScore(BothHS, keys::HighscoreBoth);
    show(sureScreen, false);
    store::set(keys::randLevel, randLevel);
}

void MainMenu::update() { common::backKeyToggles(sureScreen); }

void MainMenu::PlayAddition() {
    scene::load(birds::scenes::Addition);
    store::set(keys::Score, 0);
    store::set(keys::BirdsLevel, 1);
}

void MainMenu::PlaySubtraction() {
    scene::load(birds::scenes::Subtraction);
    store::set(keys::Score, 0);
    store::set(keys::BirdsLevel, 2);
}

void MainMenu::PlayBoth() {
    randLevel = random::range(1, 3);
    store::set(keys::BirdsLevel, 3);
    store::set(keys::randLevel, randLevel);
    if (randLevel == 1) scene::load(birds::scenes::Addition);
    if (randLevel == 2) scene::load(birds::scenes::Subtraction);
    store::set(keys::ScoreBoth, 0);
}

void MainMenu::QuorelSite() { common::gate::toWebsite(); }

void MainMenu::VolumeOn() { common::switchSound(true, volOn, volOff, vid); }

void MainMenu::VolumeOff() { common::switchSound(false, volOn, volOff, vid); }

void MainMenu::Exit() { show(sureScreen, true); }

void MainMenu::Yes() { os::quit(); }

void MainMenu::No() { show(sureScreen, false); }

}  // namespace mm
