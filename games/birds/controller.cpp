/*
 * Runs one bird question from set-up to its panels. start draws the numbers, perches the birds and
 * mixes the answers, and timed sequences then bring up the question and its buttons. update leaves
 * the clock alone until the first button is visible, so the set-up costs no answering time. A
 * wrong tap costs a life, a lapsed period costs a life and a point, and the stored randLevel
 * decides which mode's score keys and next scene apply.
 */
#include "games/birds/controller.h"

#include "games/birds/scene_names.h"
#include "games/birds/store_keys.h"
#include "games/common/countdown.h"
#include "games/common/music.h"
#include "games/common/panels.h"
#include "games/common/record.h"
#include "games/common/voice.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "platform/time.h"

namespace mm {

namespace {
using common::show;
using common::shown;
void setText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}
}  // namespace

// The order matters: drawCounts sets c before drawAnswers builds the choices around it, and
// afterSetUp follows the spawning so that a controller can look up the birds already on the tree.
// audObj can come last because buttonsActive first touches it after a 5.5 s wait.
void BirdsController::start() {
    life = 3;
    time::setScale(1);
    TimeLeft = kPeriod;
    timePoint = 3;
    for (auto* o : {&howManyB, &choice1butt, &choice2butt, &choice3butt, &correctScreen, &incorrectScreen, &pauseScreen})
        show(*o, false);
    startSequence(buttonsActive());
    drawCounts();
    if (bText) bText->object().setActive(false);
    birbSpawnOnTree();
    startSequence(birbOutside());
    drawAnswers();
    afterSetUp();
    audObj = common::findMusic();
}

// Draws two wrong answers, redrawing until they differ from c and from each other. The upper bound
// of range is exclusive, so buttonRand is 1 to 3 and row 0 of the table is just padding. Row n
// holds c in column n - 1: with c = 7, d = 12, e = 30 and buttonRand = 2 the buttons read 12, 7,
// 30.
void BirdsController::drawAnswers() {
    do d = random::range(0, 50);
    while (d == c);
    do {
        do e = random::range(0, 50);
        while (e == c);
    } while (e == d);
    buttonRand = random::range(1, 4);
    int labels[4][3] = {{}, {c, d, e}, {d, c, e}, {e, d, c}};
    setText(choice1Text, std::to_string(labels[buttonRand][0]));
    setText(choice2Text, std::to_string(labels[buttonRand][1]));
    setText(choice3Text, std::to_string(labels[buttonRand][2]));
}

// Lowers the music half a second before the question appears at 6 s, shows the buttons at 6.85 s
// and restores the music at 7.85 s. Showing choice1butt is also what starts the clock in update.
Sequence BirdsController::buttonsActive() {
    co_await wait(5.5);
    if (audObj) audObj->volume = common::kMusicUnderVoice;
    co_await wait(0.5);
    show(howManyB, true);
    if (insAudio) common::ask({insAudio->clip});
    co_await wait(0.85);
    show(choice1butt, true);
    show(choice2butt, true);
    show(choice3butt, true);
    common::asked(std::to_string(a) + sign() + std::to_string(b));
    co_await wait(1);
    if (audObj) audObj->volume = common::kMusicVolume;
}

void BirdsController::update() {
    if (behindPanel()) return;  // so a game over is judged once, as its panel opens
    if (!shown(choice1butt)) return;
    common::Countdown clock{kPeriod, TimerBar, timePointText};
    // True once per lapsed period, with TimeLeft already refilled and timePoint lowered by one.
    // Both timePoint and life start at 3 and a wrong tap lowers life alone, so here life runs out
    // no later than the points do.
    if (clock.tick(TimeLeft, timePoint)) {
        life -= 1;
        if (IncoAudio) IncoAudio->play();
        lifeMin();
        if (timePoint > 0 && life > 0) common::say(common::kTimeUp);  // else the game over says it all
    }
    if (timePoint <= 0 || life <= 0) {
        common::answered("", false, 0);  // the time ran out, and with it the last life
        clock.showBar(TimeLeft);         // the bar behind the game over: a full period, "+ 0"
        clock.showPoints(timePoint);
        showIncorrect();
    }
}

// Buttons are numbered from 1 to match buttonRand. Any other x has no label and counts as a wrong
// answer, recorded with empty text and 0 points.
void BirdsController::checkButton(int x) {
    const Ref<Text>* labels[] = {&choice1Text, &choice2Text, &choice3Text};
    const Text* given = x >= 1 && x <= 3 ? labels[x - 1]->get() : nullptr;
    common::answered(given ? given->text : std::string(), x == buttonRand, x == buttonRand ? timePoint : 0);
    if (x == buttonRand)
        correct();
    else
        incorrect();
}

// The menu stores 0 for single mode, which matches neither question kind. In mixed mode the stored
// value is the kind on screen, so a subtraction question is mixed when it reads 2.
bool BirdsController::mixed() const { return store::get(birds::keys::randLevel) == mixedLevel(); }

common::ScoreBook BirdsController::scoreBook() const {
    return mixed() ? common::ScoreBook(birds::keys::ScoreBoth, birds::keys::HighscoreBoth)
                   : common::ScoreBook(birds::keys::Score, highscoreKey());
}

void BirdsController::correct() { openRight(scoreBook()); }

void BirdsController::incorrect() {
    life -= 1;
    lifeMin();
    showIncorrect();
}

// Callers lower life first, because the bird count is revealed only when no life is left; before
// that it would give the answer away.
void BirdsController::showIncorrect() {
    if (gameOverBirds) {
        gameOverBirds->text = c == 1 ? "There was 1 bird." : "There were " + std::to_string(c) + " birds.";
        gameOverBirds->object().setActive(life <= 0);
    }
    openWrong(scoreBook(), life, "Not quite!");
}

void BirdsController::lifeMin() { showHearts(life); }

void BirdsController::loadMixed() {
    int next = random::range(1, 3);
    // Has to name the same kind as the scene loaded next, or mixed() would be false there and the
    // score would go to the single-mode keys.
    store::set(birds::keys::randLevel, next);
    scene::load(next == 1 ? birds::scenes::Addition : birds::scenes::Subtraction);
}

void BirdsController::Next() {
    if (mixed())
        loadMixed();
    else
        scene::reload();
}

// Starts over with the running score of the current mode at 0, whereas Next leaves that score
// standing. High scores are not touched here.
void BirdsController::Restart() {
    if (mixed()) {
        loadMixed();
        store::set(birds::keys::ScoreBoth, 0);
    } else {
        scene::reload();
        store::set(birds::keys::Score, 0);
    }
    playMusic();
}

void BirdsController::MainMenu() {
    // A missing key counts as 1 and leads to the addition menu; a value outside 1 to 3 loads no
    // scene.
    switch (store::get(birds::keys::BirdsLevel, 1)) {
    case 3: scene::load(birds::scenes::MenuAddMinus); break;
    case 2: scene::load(birds::scenes::MenuMinus); break;
    case 1: scene::load(birds::scenes::MenuAdd); break;
    default: break;
    }
    playMusic();
}

void BirdsController::playMusic() {
    if (audObj) audObj->play();
}

// ---- perches and banded spawning ----

Object* BirdsController::takePerch(std::vector<Ref<Object>>& band, std::vector<Ref<Object>>& working,
                                   Ref<Object>& last) {
    // An empty band yields null and leaves working and last as they were. Otherwise the front
    // marker moves into last and the shortened list is written back to band, which is why no perch
    // is handed out twice.
    if (band.empty()) return nullptr;
    last = band.front();
    working = band;
    working.erase(working.begin());
    band = working;
    return last.get();
}

// Each band takes ten birds and the last one used takes the remainder. For n = 23 and five bands k
// is 3: ten rounds alternate between the first two bands, then 3 birds go to the third. With five
// bands n = 60 stops at 50, as the last band also takes at most ten.
void BirdsController::spawnBanded(int n, const std::vector<Band>& bands) {
    auto spawnOne = [&](const Band& band) {
        // The perch is taken before the template is checked, so a band without a bird still uses
        // up its markers.
        Object* perch = (this->*band.perch)();
        if (!band.bird || !perch) return;
        spawn(*band.bird, perch->position(), band.bird->rotation());
    };
    if (n <= 0 || bands.empty()) return;
    int k = std::min<int>((n + 9) / 10, static_cast<int>(bands.size()));
    if (n <= 10) k = 1;
    for (int round = 0; round < 10 && k > 1; ++round)
        for (int i = 0; i < k - 1; ++i) spawnOne(bands[i]);
    for (int i = 0, rest = std::min(n - 10 * (k - 1), 10); i < rest; ++i) spawnOne(bands[k - 1]);
}

void BirdsController::forBanded(int n, const std::vector<std::vector<Ref<Object>>*>& lists,
                                const std::function<void(Object&)>& fn) {
    // Splits n as spawnBanded does, so 23 means ten from each of the first two lists and 3 from
    // the third. A short list is not made up for by the next one, and an entry whose object is
    // gone still counts towards its ten.
    if (n <= 0 || lists.empty()) return;
    int k = n <= 10 ? 1 : std::min<int>((n + 9) / 10, static_cast<int>(lists.size()));
    auto first = [&](std::vector<Ref<Object>>& list, int count) {
        for (int i = 0; i < count && i < static_cast<int>(list.size()); ++i)
            if (Object* o = list[i].get()) fn(*o);
    };
    for (int i = 0; i < k - 1; ++i) first(*lists[i], 10);
    first(*lists[k - 1], std::min(n - 10 * (k - 1), 10));
}

std::string BirdsController::counted(int n, const char* one, const char* many) {
    return std::to_string(n) + (n == 1 ? one : many);
}

void BirdsController::showBText(const std::string& words) {
    if (!bText) return;
    bText->text = words;
    bText->object().setActive(true);
}

void BirdsController::listFields(FieldVisitor& f, const std::function<void(FieldVisitor&)>& afterTemplates) {
    f("blueBird", blueBird);
    f("greenBird", greenBird);
    f("brownBird", brownBird);
    f("yellowBird", yellowBird);
    f("violetBird", violetBird);
    if (afterTemplates) afterTemplates(f);
    f("howManyB", howManyB);
    f("choice1butt", choice1butt);
    f("choice1Text", choice1Text);
    f("choice2butt", choice2butt);
    f("choice2Text", choice2Text);
    f("choice3butt", choice3butt);
    f("choice3Text", choice3Text);
    f("one_10Outside", one_10Outside);
    f("eleven_20Outside", eleven_20Outside);
    f("twentyone_30Outside", twentyone_30Outside);
    f("thirtyone_40Outside", thirtyone_40Outside);
    f("fortyone_50Outside", fortyone_50Outside);
    f("liOutside", liOutside);
    f("one_10OnTree", one_10OnTree);
    f("eleven_20OnTree", eleven_20OnTree);
    f("twentyone_30OnTree", twentyone_30OnTree);
    f("thirtyone_40OnTree", thirtyone_40OnTree);
    f("fortyone_50OnTree", fortyone_50OnTree);
    f("liTree", liTree);
    f("posRand", posRand);
    f("posRand2", posRand2);
    f("aText", aText);
    f("bText", bText);
    f("a", a);
    f("b", b);
    f("c", c);
    f("d", d);
    f("e", e);
    f("buttonRand", buttonRand);
    f("life", life);
    listQuestionFields(f);
    f("gameOverBirds", gameOverBirds);
    f("insAudio", insAudio);
}

}  // namespace mm
