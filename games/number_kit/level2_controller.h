// Level two of the number kit: comets carrying multiplication facts stand on a
// circle around the ship and close in; a hit is judged against the ship's target.
#pragma once

#include <vector>

#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "platform/ui.h"

namespace mm {

class EnemyCometScript;

class ControllerScriptLvl3 : public Component {
public:
    MM_COMPONENT(ControllerScriptLvl3)
    static inline Ref<ControllerScriptLvl3> cs;  // the live controller
    float radius = 1;                            // of the circle of comet positions, in world units
    Ref<Object> Spaceshooter;                    // the ship, "BattleShip"
    int numberofEnemies = 8;
    Ref<Object> EnemyCometTemplate;  // its first child is the body with the comet component
    Ref<Object> spawnPosTemplate;    // a comet position marker
    Ref<Object> hitTemplate;         // the burst of a correct hit
    Ref<Object> wronghitTemplate;    // the effect of a wrong hit or a comet reaching the ship
    Ref<Object> GameOverPanel;
    std::vector<Ref<Object>> spawnPositionsList;  // the markers, in order of creation
    std::vector<Ref<Text>> allTexts;              // the current comets' labels, oldest first
    bool isLeft = false;
    bool isRight = false;
    bool isGameOver = false;  // no comet moves once it is set

    void start() override;

    void OnclickPlaybutton();
    // The point at `a` degrees clockwise from straight above the centre.
    static Vec2 RandomCircle(Vec2 center, float radius, int a);
    void SpawnCometsatPosition();
    void MakedifferentMultiples();
    void LeftButtonControl(bool value) { isLeft = value; }
    void RightButtonControl(bool value) { isRight = value; }
    void Shootbutton();
    void ChangeTimeScale(float timeValue);
    void GameOver();

    // The comet whose label this is: the first child of the label's parent.
    static EnemyCometScript* cometOf(const Text& label);

    void fields(FieldVisitor& f) override;
};

}  // namespace mm
