#include "games/length/tutorial.h"

#include "games/length/scene_names.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace mm {

void Length2_PlayController::start() {
    time::setScale(1);
    invoke(
        "Instruction", [this] { Instruction(); }, 0, 1);
}

void Length2_PlayController::Instruction() {
    const int v = count++;
    if (v == 5)
        scene::load(length::scenes::Game);
    else if (v == 1)
        objMove = true;
    else if (v == 2 && hand && answer)
        hand->pressAt(*answer, 1);  // the press lands at the next step
    else if (v == 4)
        answered();
}

// A second after the press, as the question answers a right one: the options
// and the hand go and "Correct" shows.
void Length2_PlayController::answered() {
    if (OptionPanel) OptionPanel->setActive(false);
    if (hand) hand->object().setActive(false);
    if (Result) Result->text = "Correct";
}

void Length2_PlayController::update() {
    if (!objMove || !obj) return;
    Vec2 from = obj->position();
    Vec2 toEnd = kGlideEnd - from;
    float step = kGlideSpeed * time::deltaTime();
    float left = toEnd.length();
    obj->setPosition(left <= step ? kGlideEnd : from + toEnd * (step / left));
}

void Length2_PlayController::SkipButton() { scene::load(length::scenes::Game); }

}  // namespace mm
