/*
 * Starts the birds modes from the menu and shows their best scores. The play methods leave the
 * controllers two notes in the store: BirdsLevel, the menu to return to, and randLevel, the kind
 * drawn for mixed play. They also zero the running score of the mode they start.
 */
#include "games/birds/home.h"

#include <string>

#include "games/birds/scene_names.h"
#include "games/birds/store_keys.h"
#include "games/common/gate.h"
#include "platform/os.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/store.h"

namespace mm {

namespace keys = birds::keys;

namespace {
void highScore(const Ref<Text>& t, const char* key) {
    if (t) t->text = "High Score: " + std::to_string(store::get(key, 0));
}
}  // namespace

void MainMenu::start() {
    HomeMenu::start();
    highScore(AddHS, keys::HighscoreAddition);
    highScore(SubHS, keys::HighscoreSubtraction);
    highScore(BothHS, keys::HighscoreBoth);
    // Clears what an earlier mixed game left behind; otherwise a single-mode question of that kind
    // would be scored as mixed.
    store::set(keys::randLevel, randLevel);
}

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
    // The upper bound is exclusive, so this draws 1 or 2.
    randLevel = random::range(1, 3);
    store::set(keys::BirdsLevel, 3);
    store::set(keys::randLevel, randLevel);
    if (randLevel == 1) scene::load(birds::scenes::Addition);
    if (randLevel == 2) scene::load(birds::scenes::Subtraction);
    store::set(keys::ScoreBoth, 0);
}

void MainMenu::QuorelSite() { common::gate::toWebsite(); }

void MainMenu::Yes() { os::quit(); }

}  // namespace mm
