// The skip-counting game's controller: sets each question (start, target and
// jump), runs the 10-second leaf timer and the snake's circling, spawns the
// frog, switches touch on the leaves and holds the game-over state.
#pragma once

#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

class ControllerScript1 : public Component {
public:
    MM_COMPONENT(ControllerScript1)
    static inline Ref<ControllerScript1> cs;  // the scene's one controller, set when first active

    Ref<Object> frog;          // the frog on the board, or none
    Ref<Object> centerObj;     // the snake circles its position
    Ref<Object> frogTemplate;  // spawned under parentCanvas at its own local place: the start place
    Ref<Object> vortexParticle;
    Ref<Object> prevLeaf;     // where the frog jumps back to after the snake ate it
    Ref<Object> currentLeaf;  // the leaf touched last
    Ref<Object> frogLeaf;     // the leaf the frog sits on or hops to; none while it waits at the start place
    Ref<Object> splashParticle;
    Ref<Object> parentCanvas;          // the frog and the effects are spawned under it
    Ref<Object> GameOverPanel;         // grown from scale 0 to 1 at game over
    std::vector<Ref<Object>> pathArr;  // every leaf; element 0 is the first leaf of the path
    Ref<Object> snake;
    int randomstartflag = 0;      // 1 once jump sizes are drawn at random
    bool changetimerflag = true;  // false freezes the timer and the circling
    Ref<Text> snakeText;          // the task
    Ref<Image> fillImage;         // the timer: fill = time left / 10
    int currTargetPos = 0;        // T
    int jumpvalue = 0;            // j
    float TimeLeft = 0;
    Ref<Animation> snakedialogues;  // the snake's speech; its clip plays and stops
    bool istimerenabled = false;
    bool isAnsweredWrongly = false;  // true while the snake hunts; the circling pauses
    bool invokeOnce = false;         // armed in the timer's last second: the next 0 takes a life
    bool isGameOver = false;
    Vec2 initPosition;  // the snake's home, taken when play starts
    float initRotation = 0;

    void start() override;
    void update() override;

    void OnClickplay();
    void RandomTargetPosition();
    void InvokePosition();
    void SpawnFrog();
    void ResetTimer();
    void EnableDisableClick(bool value);
    void ChangeTextAccordingtotime();
    Sequence PlaySnakeanim();
    // Run by the touched leaf: both squash and come back, then touch returns and the praise plays.
    Sequence LeafAnimation(Ref<Object> obj, Ref<Object> obj2);
    void EatFrog(Object& leaf);
    void ChangeTimeScale(float timeValue);
    void GameOver();

    // "Start from: S Reach T in jumps of j" for the question set now.
    std::string taskText() const;
    std::string taskShort() const;  // as the history keeps it: "14→30 by 4"

    void fields(FieldVisitor& f) override;
};

}  // namespace mm
