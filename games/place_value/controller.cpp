#include "games/place_value/controller.h"

#include <algorithm>
#include <string>

#include "games/common/lives.h"
#include "games/common/panels.h"
#include "games/common/record.h"
#include "games/common/score_book.h"
#include "games/common/voice.h"
#include "games/place_value/drop_spots.h"
#include "games/place_value/scene_names.h"
#include "games/place_value/sounds.h"
#include "games/place_value/store_keys.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "platform/time.h"

namespace mm {

namespace {
constexpr double kPause = 2;  // seconds of the intro, and between an answer and the next question

using common::show;

void setText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}
}  // namespace

void GameController::start() {
    time::setScale(1);
    for (auto* t : {&Number, &Scoretxt1, &Scoretxt2, &Scoretxt3, &MainScore, &Total}) setText(*t, "");
    show(PotEmpty, true);
    for (auto* o : {&PotFull, &ButtonCanvas, &life1, &life2, &life3, &gameoverscreen, &PauseScreen, &ui, &NumText})
        show(*o, false);
    mainscore = 0;
    Highsc = store::get(place_value::keys::HighScore, 0);
    TimeLeft = MaxTime;
    timer_ = {MaxTime, TimerBar, timepoint, "+", {{25, 3}, {15, 2}, {0, 1}}};
    Play();
}

void GameController::Play() {
    if (animator) animator->setBool("bearmove", true);
    invoke(
        "stopanim", [this] { stopanim(); }, kPause);
    for (auto* o : {&ui, &life1, &life2, &life3}) show(*o, true);
    lives = 3;
    setText(MainScore, std::to_string(mainscore));
    invoke(
        "StartGame", [this] { StartGame(); }, kPause);
}

void GameController::stopanim() {
    if (animator) animator->setBool("bearmove", false);
}

void GameController::StartGame() {
    if (lives == 0) {  // the last answer has had its moment: the game is over
        common::say(common::gameOver(mainscore));
        common::ended(mainscore);
        GameOver();
        return;
    }
    show(ButtonCanvas, true);
    GameStarted = true;
    TimeLeft = MaxTime;
    Restart();
}

void GameController::Restart() {
    count_h = Score = count_o = count_t = 0;
    num = random::range(100, 999);
    show(NumText, true);
    setText(Number, std::to_string(num));
    common::ask(common::line({"say_make", num}));
    common::asked(std::to_string(num));
    for (auto* t : {&Scoretxt1, &Scoretxt2, &Scoretxt3}) setText(*t, "0");
    setText(Total, "");
    show(PotEmpty, true);
    show(PotFull, false);
    onetime = false;
    for (auto* stock : {&Ohoney, &Thoney, &Hhoney})
        for (auto& picture : *stock) show(picture, true);
}

GameController::Place GameController::placeOf(int step) {
    if (step == 1) return {1, count_o, Scoretxt1, Honey, place_value::kOnesSpot, Ohoney};
    if (step == 10) return {10, count_t, Scoretxt2, Honey1, place_value::kTensSpot, Thoney};
    return {100, count_h, Scoretxt3, Honey2, place_value::kHundredsSpot, Hhoney};
}

void GameController::once() { press(placeOf(1)); }
void GameController::tens() { press(placeOf(10)); }
void GameController::hundreds() { press(placeOf(100)); }
void GameController::onceBack() { takeBack(placeOf(1)); }
void GameController::tensBack() { takeBack(placeOf(10)); }
void GameController::hundredsBack() { takeBack(placeOf(100)); }

// The count rises on every press, but only nine steps of a place, in an open
// question, show: a drop, its sound, one stock picture fewer.
void GameController::press(const Place& place) {
    place.count += place.step;
    int k = place.count / place.step;
    if (k > 9 || !GameStarted) return;
    Score += place.step;
    setText(Total, std::to_string(Score));
    setText(place.text, std::to_string(place.count));
    if (place.drop) spawn(*place.drop, place.spot, 0);
    SoundManager::PlayAudio("drop");
    show(place.stock[k - 1], false);
}

// The last piece of the place goes back to its stock; presses refused above
// nine are forgotten, so the count is again what the pot holds.
void GameController::takeBack(const Place& place) {
    if (!GameStarted) return;
    place.count = std::min(place.count, 9 * place.step);
    if (place.count == 0) return;
    show(place.stock[place.count / place.step - 1], true);
    place.count -= place.step;
    Score -= place.step;
    setText(Total, std::to_string(Score));
    setText(place.text, std::to_string(place.count));
    SoundManager::PlayAudio("drop");
}

void GameController::Submit() {
    if (!GameStarted) return;
    common::answered(std::to_string(Score), Score == num, Score == num ? timer_.points(TimeLeft) : 0);
    if (Score != num) return missed("Wrong", common::kTryAgain);
    show(PotEmpty, false);
    show(PotFull, true);
    answered("Correct", "applause");
    common::say(common::kWellDone);
    mainscore = common::addPoints(mainscore, timer_.points(TimeLeft));
    setText(MainScore, std::to_string(mainscore));
    if (mainscore > Highsc) Highsc = common::raiseBest(place_value::keys::HighScore, mainscore);
    invoke(
        "StartGame", [this] { StartGame(); }, kPause);
}

// A wrong answer or a time-out: its word and sound, its line said, the answer
// shown, a life gone, and the next question (or the game over) after the pause.
void GameController::missed(const char* word, const common::Line& line) {
    answered(word, "wrong");
    common::say(line);
    showAnswer();
    lives -= 1;
    invoke(
        "StartGame", [this] { StartGame(); }, kPause);
}

// Closes the question with its feedback word and sound.
void GameController::answered(const char* word, const char* clip) {
    GameStarted = false;
    setText(Number, word);
    show(NumText, false);
    SoundManager::PlayAudio(clip);
}

// Until the next question, the pot shows the asked number built: each place's
// count, the total, and the stock that building it leaves.
void GameController::showAnswer() {
    const int digits[] = {num % 10, num / 10 % 10, num / 100 % 10};
    const int steps[] = {1, 10, 100};
    for (int i = 0; i < 3; ++i) {
        Place place = placeOf(steps[i]);
        setText(place.text, std::to_string(digits[i] * steps[i]));
        for (int k = 0; k < 9; ++k) show(place.stock[k], k >= digits[i]);
    }
    setText(Total, std::to_string(num));
}

void GameController::update() {
    common::backKey(
        PauseScreen, {gameoverscreen}, [this] { PauseGame(); }, [this] { Resume(); });
    common::showLives({life1, life2, life3}, lives);
    // Between questions the bar and the points stay as they were.
    if (!timer_.runDown(TimeLeft, GameStarted)) return;
    GameStarted = false;
    if (onetime) return;             // the time-out is handled once, though the time stays out until the next question
    common::answered("", false, 0);  // the time ran out
    missed("Time's Up", common::kTimeUp);
    onetime = true;
}

// The time scale stays 0, so the pending next question never opens.
void GameController::GameOver() {
    show(ButtonCanvas, false);
    common::openPanel(gameoverscreen);
    setText(GameOverScore, "Score:" + std::to_string(mainscore));
    setText(HighScore, "HighScore:" + std::to_string(Highsc));
    show(ui, false);
}

void GameController::PauseGame() {
    common::openPanel(PauseScreen);
    show(ButtonCanvas, false);
    show(ui, false);
}

void GameController::Resume() {
    common::closePanel(PauseScreen);
    show(ButtonCanvas, true);
    show(ui, true);
}

void GameController::RestartLevel() { scene::load(place_value::scenes::Game); }
void GameController::HomeButton() { scene::load(place_value::scenes::Home); }
void GameController::HowToPlayBut() { scene::load(place_value::scenes::HowToPlay); }

void GameController::fields(FieldVisitor& f) {
    f("animator", animator);
    f("NumText", NumText);
    f("Number", Number);
    f("Scoretxt1", Scoretxt1);
    f("Scoretxt2", Scoretxt2);
    f("Scoretxt3", Scoretxt3);
    f("Total", Total);
    f("MainScore", MainScore);
    f("GameOverScore", GameOverScore);
    f("HighScore", HighScore);
    f("timepoint", timepoint);
    f("PotEmpty", PotEmpty);
    f("PotFull", PotFull);
    f("ButtonCanvas", ButtonCanvas);
    f("life1", life1);
    f("life2", life2);
    f("life3", life3);
    f("gameoverscreen", gameoverscreen);
    f("PauseScreen", PauseScreen);
    f("ui", ui);
    f("lives", lives);
    f("Score", Score);
    f("num", num);
    f("Honey", Honey);
    f("Honey1", Honey1);
    f("Honey2", Honey2);
    f("GameStarted", GameStarted);
    f("onetime", onetime);
    f("count_o", count_o);
    f("count_t", count_t);
    f("count_h", count_h);
    f("mainscore", mainscore);
    f("Highsc", Highsc);
    f("TimerBar", TimerBar);
    f("MaxTime", MaxTime);
    f("TimeLeft", TimeLeft);
    static const char* names[3][9] = {
        {"Ohoney1", "Ohoney2", "Ohoney3", "Ohoney4", "Ohoney5", "Ohoney6", "Ohoney7", "Ohoney8", "Ohoney9"},
        {"Thoney1", "Thoney2", "Thoney3", "Thoney4", "Thoney5", "Thoney6", "Thoney7", "Thoney8", "Thoney9"},
        {"Hhoney1", "Hhoney2", "Hhoney3", "Hhoney4", "Hhoney5", "Hhoney6", "Hhoney7", "Hhoney8", "Hhoney9"}};
    std::array<Ref<Object>, 9>* stocks[] = {&Ohoney, &Thoney, &Hhoney};
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < 9; ++i) f(names[s][i], (*stocks[s])[i]);
}

}  // namespace mm
