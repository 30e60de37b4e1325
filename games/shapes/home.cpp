/*
 * Shows the stored best score and resets the stored game before loading the level scene, which
 * reads its score, lives and last level back from the store.
 */
#include "games/shapes/home.h"

#include <string>

#include "games/common/gate.h"
#include "games/shapes/scene_names.h"
#include "games/shapes/store_keys.h"
#include "platform/os.h"
#include "platform/scene.h"
#include "platform/store.h"

namespace mm {

namespace keys = shapes::keys;

void Tess1MainMenu::start() {
    HomeMenu::start();
    if (Tess1HS) Tess1HS->text = "High Score: " + std::to_string(store::get(keys::Tess1Highscore, 0));
}

// Each new level reloads the game scene, so the reset has to happen here or it would wipe a
// running game. The exclusion of -1 matches no level index, which leaves every level open to the
// first draw.
void Tess1MainMenu::Tess1Play() {
    store::set(keys::Tess1Score, 0);
    store::set(keys::Tess1Life, 3);
    store::set(keys::Tess1LevelExclusion, -1);
    scene::load(shapes::scenes::GameScene);
}

void Tess1MainMenu::QuorelSite() { common::gate::toWebsite(); }

void Tess1MainMenu::Exit() { os::quit(); }

}  // namespace mm
