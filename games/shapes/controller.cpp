#include "games/shapes/controller.h"

#include <algorithm>
#include <string>

#include "games/common/countdown.h"
#include "games/common/music.h"
#include "games/common/panels.h"
#include "games/common/record.h"
#include "games/common/score_book.h"
#include "games/common/voice.h"
#include "games/shapes/scene_names.h"
#include "games/shapes/shadow.h"
#include "games/shapes/store_keys.h"
#include "games/shapes/tags.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "platform/time.h"

namespace mm {

namespace keys = shapes::keys;
using common::show;
using common::shown;

namespace {
constexpr std::int32_t kLives = 3;

// The shadows in a spawned level: every slot below it.
int shadowsIn(const Object& o) {
    int n = o.get<Tess1ItemSlot>() ? 1 : 0;
    for (const auto& child : o.children()) n += shadowsIn(*child);
    return n;
}

// A stored count above 3 reads as 3, so the hearts and buttons always agree with it.
std::int32_t lives() { return std::min(store::get(keys::Tess1Life), kLives); }
// One life fewer, never below 0.
void loseLife() {
    if (lives() > 0) store::set(keys::Tess1Life, lives() - 1);
}

common::ScoreBook scoreBook() { return {keys::Tess1Score, keys::Tess1Highscore}; }
}  // namespace

void Tess1LevelManager::start() {
    time::setScale(1);
    lifeHandler();
    TimeLeft = kClock;
    timePoint = 3;
    show(correctScreen, false);
    show(incorrectScreen, false);
    show(pauseScreen, false);
    audObj = common::findMusic();
    spawnLevel();
}

void Tess1LevelManager::update() {
    // The clock stands still from the frame a panel opens, so nothing runs out behind it.
    if (behindPanel()) return;
    // The time-out comes in the frame the clock runs out, so no press lands between the two.
    common::Countdown clock{kClock, TimerBar, timePointText};
    if (clock.tick(TimeLeft, timePoint) || (TimeLeft <= 0 && clock.tick(TimeLeft, timePoint))) {
        loseLife();
        if (IncoAudio) IncoAudio->play();
        lifeHandler();
        if (timePoint > 0) clock.showPoints(timePoint);                  // a lost game never offers "+ 0"
        if (timePoint > 0 && lives() > 0) common::say(common::kTimeUp);  // else the game over says it all
    }
    if (timePoint <= 0 || lives() <= 0) {
        common::answered("", false, 0);  // the time ran out
        gameOver();
    }
}

void Tess1LevelManager::submit() {
    atPlaceGO.clear();
    for (Object* piece : findAllWithTag(shapes::tags::atPlace)) atPlaceGO.emplace_back(piece);
    const bool right = static_cast<int>(atPlaceGO.size()) == numberOfPlaces;
    common::answered(std::to_string(atPlaceGO.size()) + " of " + std::to_string(numberOfPlaces), right, right ? timePoint : 0);
    if (right)
        correct();
    else
        incorrect();
}

void Tess1LevelManager::correct() { openRight(scoreBook()); }

void Tess1LevelManager::incorrect() {
    loseLife();
    lifeHandler();
    showIncorrect();
}

void Tess1LevelManager::gameOver() {
    lifeHandler();
    showIncorrect();
}

void Tess1LevelManager::showIncorrect() { openWrong(scoreBook(), lives(), "Not yet!"); }

void Tess1LevelManager::Pause() {
    if (common::Voice* voice = common::findVoice()) voice->stop();
    QuestionScreen::Pause();
}

void Tess1LevelManager::Next() { scene::reload(); }

void Tess1LevelManager::MainMenu() {
    scene::load(shapes::scenes::Menu);
    if (audObj) audObj->play();
}

void Tess1LevelManager::Restart() {
    if (audObj && !audObj->isPlaying()) audObj->play();
    store::set(keys::Tess1Life, 3);
    scene::reload();
}

void Tess1LevelManager::spawnLevel() {
    if (Levels.empty()) return;
    std::int32_t excluded = store::get(keys::Tess1LevelExclusion);
    temp = RREx(0, static_cast<std::int32_t>(Levels.size()), excluded);
    store::set(keys::Tess1LevelExclusion, temp);
    if (Object* level = Levels[temp].get()) numberOfPlaces = shadowsIn(spawn(*level, {0, 0}, 0));
    common::ask({"say_put_every_piece"});
    common::asked("picture " + std::to_string(temp + 1));
}

void Tess1LevelManager::lifeHandler() { showHearts(lives()); }

void Tess1LevelManager::lifeMin() { lifeHandler(); }

std::int32_t Tess1LevelManager::RREx(std::int32_t i, std::int32_t j, std::int32_t k) {
    if (j - i <= 1 && (j <= i || i == k)) return i;  // no other value to draw
    std::int32_t drawn = random::range(i, j);
    while (drawn == k) drawn = random::range(i, j);
    return drawn;
}

}  // namespace mm
