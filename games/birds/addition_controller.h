// The addition question: a birds sit on the tree, b more fly in, and the child
// picks a + b before the timer runs out.
#pragma once

#include "games/birds/controller.h"
#include "games/birds/store_keys.h"

namespace mm {

class LevelManager : public BirdsController {
public:
    MM_COMPONENT(LevelManager)
    void birbSpawnOnTree() override;
    void birbSpawnOutside();
    void fields(FieldVisitor& f) override { listFields(f, {}); }

protected:
    int mixedLevel() const override { return 1; }
    const char* highscoreKey() const override { return birds::keys::HighscoreAddition; }
    char sign() const override { return '+'; }
    void drawCounts() override;
    Sequence birbOutside() override;
};

}  // namespace mm
