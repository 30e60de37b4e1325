/*
 * Drives a menu that starts the modes, switches the sound and asks before quitting. The play
 * methods reset the running score and store which menu to return to, while start and setSound keep
 * the sound buttons in step with the master volume.
 */
#include "games/birds/main_menu.h"

#include <string>

#include "platform/audio.h"
#include "platform/input.h"
#include "platform/os.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "platform/time.h"

namespace mm {

namespace {
void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}
void highScore(const Ref<Text>& t, const char* key) {
    if (t) t->text = "High Score: " + std::to_string(store::get(key, 0));
}
}  // namespace

// Of the two sound buttons the one shown offers the opposite of the current state: at volume 1
// volOff is visible, at 0 volOn.
void MainMenu::start() {
    time::setScale(1);
    // Any other volume leaves the buttons as the scene has them.
    if (audio::masterVolume() == 1) {
        show(volOn, false);
        show(volOff, true);
    } else if (audio::masterVolume() == 0) {
        show(volOn, true);
        show(volOff, false);
    }
    highScore(AddHS, "HighscoreAddition");
    highScore(SubHS, "HighscoreSubtraction");
    highScore(BothHS, "HighscoreBoth");
    show(sureScreen, false);
    // randLevel is still 0 on a fresh menu, which marks single mode until PlayBoth draws 1 or 2.
    store::set("randLevel", randLevel);
}

// Escape toggles the quit question, so a second press dismisses it.
void MainMenu::update() {
    if (!input::keyDown(Key::Escape) || !sureScreen) return;
    sureScreen->setActive(!sureScreen->activeSelf());
}

void MainMenu::PlayAddition() {
    scene::load("Addition");
    store::set("Score", 0);
    store::set("BirdsLevel", 1);
}

void MainMenu::PlaySubtraction() {
    scene::load("Subtraction");
    store::set("Score", 0);
    store::set("BirdsLevel", 2);
}

void MainMenu::PlayBoth() {
    randLevel = random::range(1, 3);
    store::set("BirdsLevel", 3);
    store::set("randLevel", randLevel);
    if (randLevel == 1) scene::load("Addition");
    if (randLevel == 2) scene::load("Subtraction");
    store::set("ScoreBoth", 0);
}

void MainMenu::QuorelSite() { os::openWebsite(); }

void MainMenu::VolumeOn() { setSound(true); }

void MainMenu::VolumeOff() { setSound(false); }

// Switching on hides volOn, sets the volume to 1, unmutes vid and shows volOff; switching off
// mirrors this.
void MainMenu::setSound(bool on) {
    show(on ? volOn : volOff, false);
    audio::setMasterVolume(on ? 1 : 0);
    if (vid) vid->setDirectAudioMute(0, !on);
    show(on ? volOff : volOn, true);
}

void MainMenu::Exit() { show(sureScreen, true); }

void MainMenu::Yes() { os::quit(); }

void MainMenu::No() { show(sureScreen, false); }

}  // namespace mm
