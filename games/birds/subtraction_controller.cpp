/*
 * Sets up a subtraction question in which some of the birds on the tree leave. drawCounts picks
 * the numbers, the birds are spawned by colour, and afterSetUp finds them again by tag so that
 * canfly can tell the first b of them to go. The sentence about them follows at 5 s.
 */
#include "games/birds/subtraction_controller.h"

#include "games/birds/subtraction_bird.h"
#include "platform/random.h"

namespace mm {

namespace {
std::vector<Ref<Object>> birdsTagged(const char* tag) {
    std::vector<Ref<Object>> birds;
    for (Object* bird : findAllWithTag(tag)) birds.emplace_back(*bird);
    return birds;
}
}  // namespace

void LevelManSub::drawCounts() {
    a = random::range(10, 51);
    // The upper bound is exclusive, so b runs from 1 to a; when b equals a the answer c is 0.
    b = random::range(1, a + 1);
    if (aText) aText->text = std::to_string(a) + " birds on the tree";
    c = a - b;
}

void LevelManSub::birbSpawnOnTree() {
    spawnBanded(a, {{blueBird, &BirdsController::one_10TreePos},
                    {brownBird, &BirdsController::eleven_20TreePos},
                    {greenBird, &BirdsController::twentyone_30TreePos},
                    {yellowBird, &BirdsController::thirtyone_40TreePos},
                    {violetBird, &BirdsController::fortyone_50TreePos}});
}

void LevelManSub::afterSetUp() {
    blueBirds = birdsTagged("Blue");
    greenBirds = birdsTagged("Green");
    yellowBirds = birdsTagged("Yellow");
    brownBirds = birdsTagged("Brown");
    violetBirds = birdsTagged("Violet");
    startSequence(canfly());
}

Sequence LevelManSub::canfly() {
    co_await wait(2);
    // The lists follow the colour order used for spawning. With a = 25 and b = 12, ten blue birds
    // and two brown ones leave.
    forBanded(b, {&blueBirds, &brownBirds, &greenBirds, &yellowBirds, &violetBirds}, [](Object& bird) {
        if (auto* flight = bird.get<FlyToPosSub>()) flight->test = 1;
    });
}

Sequence LevelManSub::birbOutside() {
    co_await wait(5);
    showBText(counted(b, " bird flew", " birds flew"));
}

void LevelManSub::fields(FieldVisitor& f) {
    listFields(f, [this](FieldVisitor& v) {
        v("blueBirds", blueBirds);
        v("greenBirds", greenBirds);
        v("brownBirds", brownBirds);
        v("yellowBirds", yellowBirds);
        v("violetBirds", violetBirds);
    });
}

}  // namespace mm
