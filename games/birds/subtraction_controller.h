// The subtraction question: a birds sit on the tree, b of them fly away, and the
// child picks a - b before the timer runs out.
#pragma once

#include <vector>

#include "games/birds/controller.h"
#include "games/birds/store_keys.h"

namespace mm {

class LevelManSub : public BirdsController {
public:
    MM_COMPONENT(LevelManSub)
    // The birds of each colour on the tree, found at the end of set-up.
    std::vector<Ref<Object>> blueBirds, greenBirds, brownBirds, yellowBirds, violetBirds;

    void birbSpawnOnTree() override;
    // Sends the first b birds away, by tens from blue on, 2 s after the start.
    Sequence canfly();
    void fields(FieldVisitor& f) override;

protected:
    int mixedLevel() const override { return 2; }
    const char* highscoreKey() const override { return birds::keys::HighscoreSubtraction; }
    char sign() const override { return '-'; }
    void drawCounts() override;
    Sequence birbOutside() override;
    void afterSetUp() override;
};

}  // namespace mm
