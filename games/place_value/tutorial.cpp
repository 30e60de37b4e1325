/*
 * Plays a fixed script by counting calls: a repeating timer runs Instruction, whose switch on
 * Timer changes the panels, texts, drops and hand, and whose last step loads the question.
 * stopanim calls Instruction too, so the bear's stop moves the same counter on. Skipping cancels
 * both timers and loads the same scene early.
 */
#include "games/place_value/tutorial.h"

#include <string>

#include "games/common/panels.h"
#include "games/place_value/drop_spots.h"

#include "games/place_value/scene_names.h"
#include "platform/os.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace mm {

namespace {
using common::show;

void setText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}
void drop(const Ref<Object>& honey, Vec2 spot) {
    if (honey) spawn(*honey, spot, 0);
}
constexpr float kReach = 1;  // seconds: the hand sets off a step early and presses at the step
void point(const Ref<PointingHand>& hand, const Ref<Object>& button) {
    if (hand && button) hand->pressAt(*button, kReach);
}
}  // namespace

// The script needs no touch for about 38 s (step 39 comes at 39 - 0.8), long enough for an idle
// display to switch off.
void PlayController::awake() { os::keepScreenOn(true); }

void PlayController::start() {
    time::setScale(1);
    if (animator1) animator1->setBool("bearmove", true);
    // The names given to both timers are what SkipBut cancels them by, so they have to match
    // there.
    invoke(
        "stopanim", [this] { stopanim(); }, 2);
    for (auto* t : {&txt, &Scoretxt1, &Scoretxt2, &Scoretxt3, &Total}) setText(*t, "");
    show(PotEmpty, true);
    show(PotFull, false);
    Timer = 0;
    invoke(
        "Instruction", [this] { Instruction(); }, 0.2, 1);
}

void PlayController::stopanim() {
    if (animator1) animator1->setBool("bearmove", false);
    // This extra call is step 2, as the repeating calls at 0.2 s and 1.2 s took steps 0 and 1;
    // "Hello!" therefore shows just as the bear stops.
    Instruction();
}

// Steps come 1 s apart (stopanim adds one at 2 s), so step v >= 3 runs at about v - 0.8 s.
void PlayController::Instruction() {
    switch (Timer) {
    case 2: setText(txt, "Hello!"); break;
    case 6:
        show(Panel1, true);
        setText(txt, "Once");
        break;
    case 9:
        show(Panel1, false);
        show(Panel2, true);
        setText(txt, "Tens");
        break;
    case 12:
        show(Panel2, false);
        show(Panel3, true);
        setText(txt, "Hundreds");
        break;
    case 15:
        show(Panel3, false);
        setText(txt, "");
        break;
    // The number that the next steps build, with Total passing through 1 and 11 on its way to 111.
    case 19: setText(txt, "111"); break;
    // A point step stands one step before the effect of its press (24 before 25, 33 before 34), so
    // the two have to be moved together.
    case 24: point(hand, once); break;
    case 25:
        drop(Honey, place_value::kOnesSpot);
        setText(Scoretxt1, "1");
        setText(Total, "1");
        break;
    case 26: point(hand, tens); break;
    case 27:
        drop(Honey1, place_value::kTensSpot);
        setText(Scoretxt2, "10");
        setText(Total, "11");
        break;
    case 29: point(hand, hundreds); break;
    case 30:
        drop(Honey2, place_value::kHundredsSpot);
        setText(Scoretxt3, "100");
        setText(Total, "111");
        break;
    case 33: point(hand, Submit); break;
    case 34:
        setText(txt, "Correct");
        show(PotEmpty, false);
        show(PotFull, true);
        break;
    // If more calls come before the scene goes, they fall to the default case, so the load is
    // requested once.
    case 39: scene::load(place_value::scenes::Game); break;
    default: break;
    }
    // Steps without a case still count and act as pauses: after step 2 nothing changes until step
    // 6.
    Timer += 1;
}

// The script stops with the request, so no step runs in the frame the load waits for.
void PlayController::SkipBut() {
    cancelInvoke("Instruction");
    cancelInvoke("stopanim");
    scene::load(place_value::scenes::Game);
}

void PlayController::fields(FieldVisitor& f) {
    f("animator1", animator1);
    f("Panel1", Panel1);
    f("Panel2", Panel2);
    f("Panel3", Panel3);
    f("Scoretxt1", Scoretxt1);
    f("Scoretxt2", Scoretxt2);
    f("Scoretxt3", Scoretxt3);
    f("txt", txt);
    f("Total", Total);
    f("Honey", Honey);
    f("Honey1", Honey1);
    f("Honey2", Honey2);
    f("PotEmpty", PotEmpty);
    f("PotFull", PotFull);
    f("Timer", Timer);
    f("hand", hand);
    f("once", once);
    f("tens", tens);
    f("hundreds", hundreds);
    f("Submit", Submit);
}

}  // namespace mm
