/*
 * Runs each tortoise from spawn to game over: the score picks a template, the copy's name holds
 * the right answer, and that answer and up to three wrong names are dealt to the option boxes
 * while the camera zooms in. SpawnRandomTortoise puts the answer at the front of fourRandom,
 * FindWrongOptions adds the wrong names behind it and SwapPositions deals them out.
 * currCaterPillar links the tortoise to the camera sequence and to CharacterScript, which judges
 * the touched box and asks for the next spawn. start must run before a zoom, since the camera's
 * moves are measured from the place it stores.
 */
#include "games/tortoise/controller.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "games/common/panels.h"
#include "games/common/record.h"
#include "games/common/voice.h"
#include "games/tortoise/character.h"
#include "games/tortoise/ending.h"
#include "games/tortoise/score.h"
#include "games/tortoise/sounds.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/sprite.h"
#include "platform/time.h"
#include "platform/tween.h"

namespace mm {

namespace {
constexpr float kZoomSize = 2.5f;
constexpr float kNormalSize = 5;
constexpr Vec2 kZoomShift{9, 0};  // from the camera's first place
constexpr float kSizeIn = 0.8f, kMoveTime = 1.5f;
constexpr double kZoomHold = 5;      // from the start of the zoom to the way back
constexpr float kFollowLead = 2.5f;  // how far left of the view's centre the tortoise may crawl
constexpr float kSpeedStep = 0.3f;

// Answers are counts of spots; a name's count ranks the options.
int countOf(const std::string& name) {
    // Stays 0 when the name does not begin with a number; text after the digits is ignored, so "12
    // spots" gives 12.
    int count = 0;
    std::from_chars(name.data(), name.data() + name.size(), count);
    return count;
}

void enableCollider(Object* box, bool value) {
    if (!box) return;
    if (auto* c = box->get<Collider2D>()) c->enabled = value;
}
}  // namespace

// Cuts the clone suffix off by length alone, so it is meant for spawned copies, not templates. A
// name shorter than the suffix gives an empty answer.
std::string answerOf(const Object& tortoise) {
    const std::size_t suffix = std::char_traits<char>::length(kCloneSuffix);
    return tortoise.name.size() >= suffix ? tortoise.name.substr(0, tortoise.name.size() - suffix) : std::string();
}

void ControllerScript::start() {
    cs = this;
    if (Camera* cam = Camera::main()) cameraInitPos = cam->object().position();
}

void ControllerScript::OnclickPlayButton() {
    invoke(
        "SpawnRandomTortoise", [this] { SpawnRandomTortoise(); }, 0);
    DisableBoxColliders(true);
    if (auto* sound = SoundManagerScript::sm.get()) sound->PlayCrawlSoundRepeat();
}

// Scores 0 to 3 each draw from their own five templates, so score 2 gives index 10 to 14; the
// upper bound is exclusive. The fixed bands ignore the array's size, which is why the caller
// checks the index.
int ControllerScript::templateIndexForScore(int score) const {
    int count = static_cast<int>(tortoiseArr.size());
    if (score <= 0) return random::range(0, 5);
    if (score == 1) return random::range(5, 10);
    if (score == 2) return random::range(10, 15);
    if (score == 3) return random::range(15, 20);
    if (score == 4) return random::range(20, count);
    if (score == 5) return rndmNo;  // the previous tortoise's template again
    return random::range(0, count);
}

void ControllerScript::SpawnRandomTortoise() {
    fourRandom.clear();
    auto* scores = ScoreManagerScript::sm.get();
    rndmNo = templateIndexForScore(scores ? scores->score : 0);
    if (rndmNo < 0 || rndmNo >= static_cast<int>(tortoiseArr.size()) || !tortoiseArr[rndmNo]) return;
    const Object& original = *tortoiseArr[rndmNo];
    // The copy keeps its template's local placement under parentTortoise.
    Object& copy = spawn(original, {}, 0, parentTortoise.get());
    copy.localPosition = original.localPosition;
    copy.localRotation = original.localRotation;
    // Set before the calls below, because both the zoom and FindWrongOptions read the tortoise
    // from here.
    currCaterPillar = copy;
    fourRandom.push_back(answerOf(copy));
    common::ask({"say_how_many_spots"});
    common::asked(answerOf(copy) + " spots");
    startSequence(Zoomincamera());
    FindWrongOptions();
    // Judging an answer switched the boxes off; the new question needs them touchable again.
    DisableBoxColliders(true);
    if (auto* sound = SoundManagerScript::sm.get(); sound && sound->crawlSource) sound->crawlSource->play();
}

// The answer's rank among the four is drawn first, evenly over the ranks its list
// allows; the wrong names are then the nearest counts below and above it, so the
// largest or smallest box says nothing of the answer.
void ControllerScript::FindWrongOptions() {
    auto* tortoise = currCaterPillar ? currCaterPillar->get<CharacterScript>() : nullptr;
    if (tortoise && !fourRandom.empty()) {
        auto& options = tortoise->wrongOptions;
        const int answer = countOf(fourRandom.front());
        std::vector<Ref<Object>> below, above;
        // An option with the same count as the answer goes to the above side.
        for (auto& option : options)
            if (option) (countOf(option->name) < answer ? below : above).push_back(option);
        auto nearer = [answer](const Ref<Object>& a, const Ref<Object>& b) {
            return std::abs(countOf(a->name) - answer) < std::abs(countOf(b->name) - answer);
        };
        std::sort(below.begin(), below.end(), nearer);
        std::sort(above.begin(), above.end(), nearer);
        // If one side has too few names, the other must supply more. With answer 5, below {4, 3}
        // and above {6, 7, 8}, the rank is 0 to 2; rank 1 takes 4, then 6 and 7.
        const int lowest = std::max(0, 3 - static_cast<int>(above.size()));
        const int highest = std::min(3, static_cast<int>(below.size()));
        // When both sides together hold fewer than three names, lowest exceeds highest; the inner
        // max keeps the range from being empty, and take stops at the end of a side.
        const int rank = random::range(lowest, std::max(lowest, highest) + 1);  // wrong names below the answer
        auto take = [&](const std::vector<Ref<Object>>& side, int n) {
            for (int i = 0; i < n && i < static_cast<int>(side.size()); ++i) {
                fourRandom.push_back(side[i]->name);
                options.erase(std::find(options.begin(), options.end(), side[i]));
            }
        };
        take(below, rank);
        take(above, 3 - rank);
    }
    SwapPositions();
}

// Deals the distinct names at random: each one dealt is removed from the list, so no two boxes get
// the same name in one deal.
void ControllerScript::SwapPositions() {
    std::vector<std::string> left;
    for (const auto& answer : fourRandom)
        if (std::find(left.begin(), left.end(), answer) == left.end()) left.push_back(answer);
    for (auto& text : fourTexts) {
        if (left.empty()) break;
        int k = random::range(0, static_cast<int>(left.size()));
        if (text) {
            text->text = left[k];
            if (Object* box = text->object().parent()) {
                // CharacterScript::judge compares the box's object name with the answer, not the
                // text shown, so both must be set to the same string.
                box->name = left[k];
                enableCollider(box, true);
            }
        }
        left.erase(left.begin() + k);
    }
}

// The canvas stays where it is in the world while the camera zooms in on the
// tortoise, follows it should it crawl towards the view's left edge, and comes back.
// A later zoom takes over from wherever the camera is; the earlier one stops.
Sequence ControllerScript::Zoomincamera() {
    // This sequence's own number. After a wait, a differing zooms_ means a newer zoom owns the
    // camera and the canvas mode, so this one leaves without restoring either.
    const int zoom = ++zooms_;
    co_await nextFrame();
    Camera* cam = Camera::main();
    if (!cam || zoom != zooms_) co_return;
    Ref<Camera> camera(cam);
    Ref<Object> tortoise = currCaterPillar;
    Ref<Canvas> canvas(parentCanvas ? parentCanvas->get<Canvas>() : nullptr);
    if (canvas) canvas->setRenderMode(RenderMode::World);
    // Ends moves left from an earlier zoom, which would otherwise pull the camera against the new
    // ones.
    tween::killAll(cam->object());
    tween::orthoSize(*cam, kZoomSize, kSizeIn);
    tween::move(cam->object(), cameraInitPos + kZoomShift, kMoveTime);
    // The following starts only after the move in has had its time, so the two do not both set the
    // camera's position.
    co_await wait(kMoveTime);
    // Holds for the remaining 3.5 of the 5 seconds. The frame wait is in the loop's step, so the
    // continue for a vanished tortoise still waits.
    for (double end = time::now() + kZoomHold - kMoveTime; time::now() < end; co_await nextFrame()) {
        if (!camera || zoom != zooms_) co_return;
        if (!tortoise) continue;
        Object& eye = camera->object();
        Vec2 at = eye.position();
        // The min lets the camera go left only: at x 9, a tortoise at 7 leaves it there, while one
        // at 5 brings it to 7.5.
        eye.setPosition({std::min(at.x, tortoise->position().x + kFollowLead), at.y});
    }
    if (!camera || zoom != zooms_) co_return;
    // Size and place come back together, so the view never reaches past the meadow's edge.
    tween::move(camera->object(), cameraInitPos, kMoveTime);
    if (canvas) canvas->setRenderMode(RenderMode::Camera);
    tween::orthoSize(*camera, kNormalSize, kMoveTime);
}

// The value is the colliders' new enabled state: true makes the boxes touchable, false locks them.
void ControllerScript::DisableBoxColliders(bool value) {
    for (auto& text : fourTexts)
        if (text) enableCollider(text->object().parent(), value);
}

void ControllerScript::ChangeTimescale(int value) { time::setScale(static_cast<float>(value)); }

void ControllerScript::update() {
    common::backKey(
        pauseScreen, {gameOverPanel}, [this] { Pause(); }, [this] { Resume(); });
}

// Resume must undo both steps, the panel and the time scale.
void ControllerScript::Pause() {
    common::show(pauseScreen, true);
    ChangeTimescale(0);
}

void ControllerScript::Resume() {
    common::show(pauseScreen, false);
    ChangeTimescale(1);
}

void ControllerScript::GameOver() {
    DisableBoxColliders(false);
    // The boxes are locked and the tortoise's speed set to 0 before the panel grows, so play does
    // not go on behind it.
    if (auto* tortoise = currCaterPillar ? currCaterPillar->get<CharacterScript>() : nullptr) tortoise->speed = 0;
    // Without a score manager the panel still opens, but the texts, the spoken result and the
    // record are skipped.
    if (auto* scores = ScoreManagerScript::sm.get()) {
        Ending ending = endingFor(scores->gotAway);
        if (gameOverScore) gameOverScore->text = "Score: " + std::to_string(scores->score);
        if (gameOverReason) gameOverReason->text = ending.reason;
        if (gameOverPicture) gameOverPicture->sprite = ending.picture;
        common::say(common::gameOver(scores->score));
        common::ended(scores->score);
    }
    if (gameOverPanel) {
        gameOverPanel->setActive(true);
        tween::scale(*gameOverPanel, {1, 1}, 1);
    }
    if (pauseButton) pauseButton->setActive(false);
}

// Raises the templates' speed, not that of the tortoise already crawling. Calls add up: a template
// at 10 stands at 10.9 after three.
void ControllerScript::IncreaseTurtleSpeed() {
    for (auto& original : tortoiseArr)
        if (auto* c = original ? original->get<CharacterScript>() : nullptr) c->speed += kSpeedStep;
}

// zooms_ is not visited; it only tells running zoom sequences apart.
void ControllerScript::fields(FieldVisitor& f) {
    f("parentTortoise", parentTortoise);
    f("parentCanvas", parentCanvas);
    f("gameOverPanel", gameOverPanel);
    f("currCaterPillar", currCaterPillar);
    f("wrongParticle", wrongParticle);
    f("correctParticle", correctParticle);
    f("pauseButton", pauseButton);
    f("boxName", boxName);
    f("tortoiseArr", tortoiseArr);
    f("fourRandom", fourRandom);
    f("fourTexts", fourTexts);
    f("rndmNo", rndmNo);
    f("cameraInitPos", cameraInitPos);
    f("pauseScreen", pauseScreen);
    f("gameOverScore", gameOverScore);
    f("gameOverReason", gameOverReason);
    f("gameOverPicture", gameOverPicture);
}

}  // namespace mm
