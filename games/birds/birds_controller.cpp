/*
 * Runs one question of a bird game, with the numbers and birds supplied by a subclass. start()
 * draws the question, spawns the birds and starts the timed sequences; update() then counts down
 * and handles Escape. checkButton() leads to correct() or incorrect(), which show a result screen
 * and stop time, and from there TryAgain(), Next(), Restart() or MainMenu() carries on. life,
 * timePoint and TimeLeft hold the state of the round, while scores and the mixed game's choice
 * live in the store and so outlast a scene load.
 */
#include "games/birds/birds_controller.h"

#include "platform/animation.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "platform/time.h"

namespace mm {

namespace {
constexpr float kPeriod = 20;          // seconds of one answering period
constexpr float kDimmed = 0.32f;       // heart opacity once a life is lost
constexpr float kMusicQuiet = 0.12f;   // music under the spoken prompt
constexpr float kMusicNormal = 0.7f;

// These helpers pass over an unset reference, so a scene may leave out a screen or a label.
void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}
bool shown(const Ref<Object>& o) { return o && o->activeSelf(); }
void setText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}
}  // namespace

void BirdsController::start() {
    life = 3;
    // correct() and incorrect() leave the time scale at 0, and Next() and Restart() load a scene
    // without setting it back, so each round has to do it here.
    time::setScale(1);
    TimeLeft = kPeriod;
    timePoint = 3;
    for (auto* o : {&howManyB, &choice1butt, &choice2butt, &choice3butt, &correctScreen, &incorrectScreen, &pauseScreen})
        show(*o, false);
    startSequence(buttonsActive());
    // drawCounts() has to come before the spawning and before drawAnswers(): the addition game
    // spawns a birds, and the answers are built around c.
    drawCounts();
    if (bText) bText->object().setActive(false);
    birbSpawnOnTree();
    startSequence(birbOutside());
    drawAnswers();
    afterSetUp();
    Object* music = findWithTag("Music");
    audObj = music ? music->get<AudioSource>() : nullptr;
}

void BirdsController::drawAnswers() {
    // Both wrong answers are 0 to 49 and are drawn again until they differ from c and from each
    // other, so exactly one button is right.
    do d = random::range(0, 50);
    while (d == c);
    do {
        do e = random::range(0, 50);
        while (e == c);
    } while (e == d);
    buttonRand = random::range(1, 4);
    // Row 0 is unused because buttonRand runs from 1 to 3 and names the button that holds c. With
    // c = 12, d = 7, e = 30 and buttonRand = 2 the buttons read 7, 12, 30, and checkButton(2) is
    // correct.
    int labels[4][3] = {{}, {c, d, e}, {d, c, e}, {e, d, c}};
    setText(choice1Text, std::to_string(labels[buttonRand][0]));
    setText(choice2Text, std::to_string(labels[buttonRand][1]));
    setText(choice3Text, std::to_string(labels[buttonRand][2]));
}

// Music drops at 5.5 s, the question appears and is spoken at 6 s, the buttons follow at 6.85 s
// and the music returns at 7.85 s. Showing the first button also starts the countdown, since
// update() waits for it.
Sequence BirdsController::buttonsActive() {
    co_await wait(5.5);
    if (audObj) audObj->volume = kMusicQuiet;
    co_await wait(0.5);
    show(howManyB, true);
    if (insAudio) insAudio->play();
    co_await wait(0.85);
    show(choice1butt, true);
    show(choice2butt, true);
    show(choice3butt, true);
    co_await wait(1);
    if (audObj) audObj->volume = kMusicNormal;
}

void BirdsController::update() {
    if (input::keyDown(Key::Escape)) {
        // Escape pauses only while no result screen is up, and resumes only from the pause screen.
        if (!shown(pauseScreen) && !shown(correctScreen) && !shown(incorrectScreen))
            Pause();
        else if (shown(pauseScreen))
            Resume();
    }
    if (!shown(choice1butt)) return;
    if (TimeLeft > 0) {
        TimeLeft -= time::deltaTime();
        if (TimerBar) TimerBar->fillAmount = TimeLeft / kPeriod;
        setText(timePointText, "+ " + std::to_string(timePoint));
    } else {
        // A period that runs out costs a life and a point, and the next one starts full. A right
        // answer is thus worth 3 points in the first 20 seconds, 2 in the next and 1 in the third.
        TimeLeft = kPeriod;
        timePoint -= 1;
        life -= 1;
        if (IncoAudio) IncoAudio->play();
        lifeMin();
    }
    if (timePoint <= 0 || life <= 0) incorrect();
}

void BirdsController::checkButton(int x) {
    if (x == buttonRand)
        correct();
    else
        incorrect();
}

// loadMixed() stores the number of the game it picked; a match with this game's own number means
// the round belongs to the mixed game, which keeps its score and best under separate keys.
bool BirdsController::mixed() const { return store::get("randLevel") == mixedLevel(); }

void BirdsController::correct() {
    show(correctScreen, true);
    std::string scoreKey = mixed() ? "ScoreBoth" : "Score";
    std::string bestKey = mixed() ? "HighscoreBoth" : highscoreKey();
    // The points left are added to the running score: 12 with timePoint at 2 becomes 14. The best
    // score is updated before it is read back for the label, so a new record shows at once.
    int score = store::get(scoreKey) + timePoint;
    store::set(scoreKey, score);
    if (score >= store::get(bestKey)) store::set(bestKey, score);
    setText(correctHS, "Highscore: " + std::to_string(store::get(bestKey)));
    setText(correctS, "Your Score: " + std::to_string(score));
    time::setScale(0);
}

// A wrong answer costs a life but leaves the score alone. lifeMin() runs after the subtraction, so
// the hearts and the button offered match the new count.
void BirdsController::incorrect() {
    life -= 1;
    lifeMin();
    show(incorrectScreen, true);
    setText(incorrectHS, "Highscore: " + std::to_string(store::get(mixed() ? "HighscoreBoth" : highscoreKey())));
    setText(incorrectS, "Your Score: " + std::to_string(store::get(mixed() ? "ScoreBoth" : "Score")));
    time::setScale(0);
}

void BirdsController::lifeMin() {
    if (life > 3) return;
    Object* hearts[3] = {H1.get(), H2.get(), H3.get()};
    Image* first = hearts[0] ? hearts[0]->get<Image>() : nullptr;
    Color base = first ? first->color : Color{};
    // With life at 2 one heart is dimmed, H1; a life below 0 counts as 0 and dims all three.
    int lost = 3 - std::max(life, 0);  // hearts dimmed from the first on
    for (int i = 0; i < 3; ++i) {
        if (!hearts[i]) continue;
        bool dim = i < lost;
        // Every heart takes the first one's red, green and blue, and only the opacity tells a lost
        // heart from one still held.
        if (auto* img = hearts[i]->get<Image>()) img->color = {base.r, base.g, base.b, dim ? kDimmed : 1.0f};
        if (auto* anim = hearts[i]->get<Animator>(); anim && dim) anim->enabled = false;
    }
    // Just one of the two buttons is offered: another try while lives remain, a restart when none
    // do.
    show(again, life > 0);
    show(restart, life <= 0);
}

void BirdsController::Pause() {
    show(pauseScreen, true);
    time::setScale(0);
    if (audObj) audObj->pause();
}

void BirdsController::Resume() {
    show(pauseScreen, false);
    time::setScale(1);
    if (audObj) audObj->play();
}

// Goes on with the same question: the numbers, lives, points and remaining time stay as they were.
void BirdsController::TryAgain() {
    time::setScale(1);
    show(incorrectScreen, false);
}

void BirdsController::loadMixed() {
    // The upper bound is left out, so next is 1 or 2. It is stored for mixed() in the loaded scene
    // to compare; the addition game's number is 1.
    int next = random::range(1, 3);
    store::set("randLevel", next);
    scene::load(next == 1 ? "Addition" : "Subtraction");
}

void BirdsController::Next() {
    if (mixed())
        loadMixed();
    else
        scene::reload();
}

void BirdsController::Restart() {
    // Only the score of the game being played goes back to 0; the best scores stay.
    if (mixed()) {
        loadMixed();
        store::set("ScoreBoth", 0);
    } else {
        scene::reload();
        store::set("Score", 0);
    }
    playMusic();
}

void BirdsController::MainMenu() {
    // With nothing stored the level counts as 1 and leads to the addition menu. A value outside 1
    // to 3 loads no scene.
    switch (store::get("BirdsLevel", 1)) {
    case 3: scene::load("Menu_AddMinus"); break;
    case 2: scene::load("Menu_Minus"); break;
    case 1: scene::load("Menu_Add"); break;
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
    if (band.empty()) return nullptr;
    // The front perch is noted in `last` before it is erased, and the band is then replaced by the
    // shortened copy. Each call thus gives out the next perch, and an empty band gives null with
    // `last` unchanged.
    last = band.front();
    working = band;
    working.erase(working.begin());
    band = working;
    return last.get();
}

void BirdsController::spawnBanded(int n, const std::vector<Band>& bands) {
    auto spawnOne = [&](const Band& band) {
        Object* perch = (this->*band.perch)();
        // The perch is taken before this test, so a band without a bird template still calls its
        // perch operation.
        if (!band.bird || !perch) return;
        spawn(*band.bird, perch->position(), band.bird->rotation());
    };
    if (n <= 0 || bands.empty()) return;
    // k is the number of bands in use, ten birds to a band, rounded up. For n = 23 and three bands
    // it is 3: ten birds each from the first two and three from the last. Birds beyond the last
    // band's ten are not spawned, so 35 gives 30.
    int k = std::min<int>((n + 9) / 10, static_cast<int>(bands.size()));
    if (n <= 10) k = 1;
    // The full bands take turns, one bird each per round, rather than being filled one after
    // another.
    for (int round = 0; round < 10 && k > 1; ++round)
        for (int i = 0; i < k - 1; ++i) spawnOne(bands[i]);
    for (int i = 0, rest = std::min(n - 10 * (k - 1), 10); i < rest; ++i) spawnOne(bands[k - 1]);
}

void BirdsController::forBanded(int n, const std::vector<std::vector<Ref<Object>>*>& lists,
                                const std::function<void(Object&)>& fn) {
    if (n <= 0 || lists.empty()) return;
    // The same split as in spawnBanded(), applied to existing objects: n = 14 reaches ten of the
    // first list and four of the second.
    int k = n <= 10 ? 1 : std::min<int>((n + 9) / 10, static_cast<int>(lists.size()));
    auto first = [&](std::vector<Ref<Object>>& list, int count) {
        // An empty reference is passed over but still uses up one of the count, so fewer objects
        // may be reached.
        for (int i = 0; i < count && i < static_cast<int>(list.size()); ++i)
            if (Object* o = list[i].get()) fn(*o);
    };
    for (int i = 0; i < k - 1; ++i) first(*lists[i], 10);
    first(*lists[k - 1], std::min(n - 10 * (k - 1), 10));
}

std::string BirdsController::counted(int n, const char* one, const char* many) {
    // Only 1 takes the singular; 0 would read as a plural.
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
    // The hook lets a subclass list its own fields between the bird templates and the rest;
    // LevelManager passes an empty one, which is skipped.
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
    f("H1", H1);
    f("H2", H2);
    f("H3", H3);
    f("life", life);
    f("timePointText", timePointText);
    f("timePoint", timePoint);
    f("TimerBar", TimerBar);
    f("TimeLeft", TimeLeft);
    f("pauseScreen", pauseScreen);
    f("again", again);
    f("restart", restart);
    f("correctScreen", correctScreen);
    f("incorrectScreen", incorrectScreen);
    f("correctHS", correctHS);
    f("correctS", correctS);
    f("incorrectHS", incorrectHS);
    f("incorrectS", incorrectS);
    f("IncoAudio", IncoAudio);
    f("audObj", audObj);
    f("insAudio", insAudio);
}

}  // namespace mm
