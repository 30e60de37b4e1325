/*
 * Opens and closes the pause panel and stops or restarts time in whichever level is live, since a
 * level whose controller reference is empty is skipped. Pause saves level one's shot lock and
 * Resume writes it back, so a Resume needs a Pause before it.
 */
#include "games/number_kit/pause.h"

#include "games/common/panels.h"
#include "games/number_kit/level1_controller.h"
#include "games/number_kit/level2_controller.h"
#include "games/number_kit/slow_motion.h"
#include "platform/input.h"

namespace mm {

void NumberKitPause::update() {
    common::backKey(
        pauseScreen, {gameoverPanel}, [this] { Pause(); }, [this] { Resume(); });
}

void NumberKitPause::Pause() {
    // A second Pause would save the lock the first one set, and Resume would then leave the shot
    // locked.
    if (common::shown(pauseScreen)) return;
    common::show(pauseScreen, true);
    if (auto* level1 = ControllerScriptLvl2::cs2.get()) {
        wasLocked = level1->isForceApplied;
        level1->ChangeforceBool(true);
        level1->ChangeTimeScale(0);
    }
    if (auto* level2 = ControllerScriptLvl3::cs.get()) level2->ChangeTimeScale(0);
    if (auto* clock = TimeManager::tm.get()) clock->enabled = false;
}

void NumberKitPause::Resume() {
    common::show(pauseScreen, false);
    input::setSelected(nullptr);  // the next tap on the board is a launch again
    if (auto* level1 = ControllerScriptLvl2::cs2.get()) {
        level1->ChangeTimeScale(1);
        level1->ChangeforceBool(wasLocked);
    }
    if (auto* level2 = ControllerScriptLvl3::cs.get()) level2->ChangeTimeScale(1);
    if (auto* clock = TimeManager::tm.get()) clock->enabled = true;
}

}  // namespace mm
