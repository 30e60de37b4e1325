/*
 * Runs one question per scene load. start draws an object, reads the right answer from it and
 * labels the buttons; checkButton then leads to Correct or Incorrect, which hide the options and
 * schedule what follows. A right answer reloads the scene, a wrong one puts the same question back
 * while lives remain, else the game-over panel opens. Score and lives are written to the store as
 * they change, because start reads them back after a load; leaveTo resets both.
 */
#include "games/length/controller.h"

#include "games/common/lives.h"
#include "games/common/panels.h"
#include "games/common/record.h"
#include "games/common/score_book.h"
#include "games/common/voice.h"
#include "games/length/measured_object.h"
#include "games/length/scene_names.h"
#include "games/length/sounds.h"
#include "games/length/store_keys.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "platform/time.h"

namespace mm {

namespace k = length::keys;

void Length2_GameController::start() {
    time::setScale(1);
    randomVal = random::range(0, kObjects);
    hand = randomVal < kHandObjects;
    // The object must be spawned first, as its value is the right answer the options are drawn
    // around.
    spawnObject();
    if (Object* measured = findWithTag("Player"))
        if (auto* move = measured->get<Length2_ObjectMove>()) c = move->value;

    common::show(Hands, hand);
    common::show(Fingers, !hand);
    // The bound itself is never drawn: wrong options run from 1 to 6 for hands and 1 to 9 for
    // fingers. Two values other than c must exist, or the drawing below would not end.
    const int upper = hand ? 7 : 10;
    type = hand ? " Handspan" : " Fingers";
    d = RREx(1, upper, c);
    e = RREx(1, upper, c);
    while (e == d) e = RREx(1, upper, c);

    buttonRand = random::range(1, 4);
    // Row buttonRand - 1 has c in the place of that button. With c 4, d 2, e 6 and buttonRand 2
    // the buttons read 2, 4, 6 and the second is right.
    const int labels[3][3] = {{c, d, e}, {d, c, e}, {e, d, c}};
    const int* shown = labels[buttonRand - 1];
    const Ref<Text>* texts[] = {&button1text, &button2text, &button3text};
    for (int i = 0; i < 3; ++i)
        if (*texts[i]) (*texts[i])->text = std::to_string(shown[i]) + type;
    if (randomVal < static_cast<int>(obj.size()) && obj[randomVal]) common::asked(obj[randomVal]->name + " in" + type);

    if (Result) Result->text = "";
    lives = store::get(k::lives, k::kNewLives);
    hscore = store::get(k::highscore, 0);
    score = store::get(k::score, 0);
    if (Score) Score->text = std::to_string(score);
    showLives();
    common::ask({hand ? "say_how_long_hands" : "say_how_long_fingers"});
}

void Length2_GameController::update() {
    common::backKey(
        PausePanel, {GameOverPanel}, [this] { PauseGame(); }, [this] { Resume(); });
}

void Length2_GameController::checkButton(int x) {
    const Ref<Text>& chosen = x == 1 ? button1text : x == 2 ? button2text
                                                            : button3text;
    // The button number alone decides; the text is only passed on, and is empty when the label is
    // missing.
    common::answered(chosen ? chosen->text : std::string(), x == buttonRand, x == buttonRand ? 1 : 0);
    if (x == buttonRand)
        Correct();
    else
        Incorrect();
}

void Length2_GameController::Correct() {
    Length2_SoundManager::PlayAudio("correct");
    // With the options hidden, no second answer can be pressed on them during the wait.
    common::show(OptionPanel, false);
    if (Result) Result->text = "Correct";
    common::say(common::kWellDone);
    score = common::addPoints(score, 1);
    if (Score) Score->text = std::to_string(score);
    store::set(k::score, score);
    if (score > hscore) {
        hscore = score;
        store::set(k::highscore, score);
    }
    invoke(
        "Reload", [this] { Reload(); }, kAnswerShown);
}

void Length2_GameController::Incorrect() {
    Length2_SoundManager::PlayAudio("wrong");
    lives = common::addPoints(lives, -1);  // a stored value at the 32-bit edge stays there
    store::set(k::lives, lives);
    showLives();
    common::show(OptionPanel, false);
    showAnswer(true);
    // From three lives, the first two wrong answers leave 2 and 1 and the question returns; the
    // third leaves 0 and ends the game.
    if (lives > 0) {
        if (Result) Result->text = "Try Again";
        common::say(common::kTryAgain);
        invoke(
            "TryAgain", [this] { TryAgain(); }, kAnswerShown);
        return;
    }
    invoke(
        "GameOver", [this] { GameOver(); }, kAnswerShown);
}

// After the last wrong answer's moment: the panel stays until one of its buttons is used.
void Length2_GameController::GameOver() {
    common::ended(score);
    common::openPanel(GameOverPanel);
    if (GO_Score) GO_Score->text = "Score: " + std::to_string(score);
    // hscore already includes this game, since Correct raises it with the score.
    if (GO_Highscore) GO_Highscore->text = "HighScore: " + std::to_string(hscore);
    common::say(common::gameOver(score));
}

void Length2_GameController::TryAgain() {
    // The old object lies fixed on the strip with its collider off, so a fresh one takes its
    // place; randomVal, c and the labels stay.
    if (Object* measured = findWithTag("Player")) destroy(*measured);
    spawnObject();
    showAnswer(false);
    common::show(OptionPanel, true);
    if (Result) Result->text = "";
}

// Unlike leaveTo, this keeps the stored score and lives, so the game goes on.
void Length2_GameController::Reload() { scene::load(length::scenes::Game); }

void Length2_GameController::RestartLevel() { leaveTo(length::scenes::Game); }
void Length2_GameController::HowToPlay() { leaveTo(length::scenes::HowToPlay); }
void Length2_GameController::Home() { leaveTo(length::scenes::Home); }

void Length2_GameController::PauseGame() { common::openPanel(PausePanel); }
void Length2_GameController::Resume() { common::closePanel(PausePanel); }

int Length2_GameController::RREx(int i, int j, int k) {
    // Draws again on k: with 1, 7 and 4 the result is 1, 2, 3, 5 or 6.
    int drawn = random::range(i, j);
    while (drawn == k) drawn = random::range(i, j);
    return drawn;
}

void Length2_GameController::spawnObject() const {
    if (randomVal < static_cast<int>(obj.size()) && obj[randomVal]) spawn(*obj[randomVal], kSpawnPoint, 0);
}

void Length2_GameController::showLives() const { common::showLives(life, lives); }

// The right count under the object, until the next try: it lies still on the
// strip and the units under it are numbered.
void Length2_GameController::showAnswer(bool on) const {
    if (on)
        if (Object* measured = findWithTag("Player"))
            if (auto* move = measured->get<Length2_ObjectMove>()) move->lieStill();
    const auto& numbers = hand ? handCount : fingerCount;
    // With c at 3 the first three numbers show; switching off hides them all.
    for (std::size_t i = 0; i < numbers.size(); ++i) common::show(numbers[i], on && static_cast<int>(i) < c);
}

// Every way out of a game starts the next one afresh.
void Length2_GameController::leaveTo(const char* sceneName) const {
    store::set(k::lives, k::kNewLives);
    store::set(k::score, 0);
    scene::load(sceneName);
}

void Length2_GameController::fields(FieldVisitor& f) {
    f("PausePanel", PausePanel);
    f("OptionPanel", OptionPanel);
    f("GameOverPanel", GameOverPanel);
    f("Hands", Hands);
    f("Fingers", Fingers);
    f("obj", obj);
    f("randomVal", randomVal);
    f("buttonRand", buttonRand);
    f("c", c);
    f("d", d);
    f("e", e);
    f("score", score);
    f("lives", lives);
    f("hscore", hscore);
    f("hand", hand);
    f("type", type);
    f("button1text", button1text);
    f("button2text", button2text);
    f("button3text", button3text);
    f("Result", Result);
    f("Score", Score);
    f("GO_Score", GO_Score);
    f("GO_Highscore", GO_Highscore);
    f("life", life);
    f("handCount", handCount);
    f("fingerCount", fingerCount);
}

}  // namespace mm
