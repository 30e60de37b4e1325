/*
 * Supplies the numbers and birds of an addition round: a birds are put on the tree at once, b more
 * come from outside later, and c holds the sum that the base class offers among its answers.
 */
#include "games/birds/addition_controller.h"

#include "platform/random.h"

namespace mm {

void LevelManager::drawCounts() {
    // The upper bound is left out, so a is 1 to 20 and b 1 to 30, which fit two and three bands of
    // ten.
    a = random::range(1, 21);
    b = random::range(1, 31);
    if (aText) aText->text = counted(a, " bird on the tree", " birds on the tree");
    c = a + b;
}

void LevelManager::birbSpawnOnTree() {
    spawnBanded(a, {{yellowBird, &BirdsController::thirtyone_40TreePos},
                    {violetBird, &BirdsController::fortyone_50TreePos}});
}

void LevelManager::birbSpawnOutside() {
    spawnBanded(b, {{blueBird, &BirdsController::one_10OutPos},
                    {brownBird, &BirdsController::eleven_20OutPos},
                    {greenBird, &BirdsController::twentyone_30OutPos}});
}

// The birds come at 2 s and the words at 5 s, a second before buttonsActive() asks the question.
Sequence LevelManager::birbOutside() {
    co_await wait(2);
    birbSpawnOutside();
    co_await wait(3);
    showBText(counted(b, " more bird came", " more birds came"));
}

}  // namespace mm
