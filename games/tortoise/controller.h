// The tortoise game's controller: spawns one tortoise at a time from the
// template group the score picks, deals its answer and three wrong names onto
// the four option boxes, zooms the camera in on it, and ends the game.
#pragma once

#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

class ControllerScript : public Component {
public:
    MM_COMPONENT(ControllerScript)
    static inline Ref<ControllerScript> cs;  // the scene's one controller, set when first active

    Ref<Object> parentTortoise;   // tortoises are spawned as its children
    Ref<Object> parentCanvas;     // effects go under it; the zoom switches how it is drawn
    Ref<Object> gameOverPanel;    // kept inactive at scale 0 until the game ends
    Ref<Object> currCaterPillar;  // the current tortoise
    Ref<Object> wrongParticle;
    Ref<Object> correctParticle;
    Ref<Object> pauseButton;
    std::string boxName;                   // the option box touched last
    std::vector<Ref<Object>> tortoiseArr;  // templates, in difficulty groups of five
    std::vector<std::string> fourRandom;   // the answer first, then the wrong names drawn
    std::vector<Ref<Text>> fourTexts;      // the option texts; each one's parent is an option box
    int rndmNo = 0;                        // index of the template spawned last
    Vec2 cameraInitPos;
    Ref<Object> pauseScreen;     // the pause panel, opened by the pause button and the back key
    Ref<Text> gameOverScore;     // on the game-over panel: the score,
    Ref<Text> gameOverReason;    // why the game ended,
    Ref<Image> gameOverPicture;  // and a picture of it

    void update() override;  // the back key pauses and resumes
    void Pause();            // shows pauseScreen and stops time
    void Resume();

    void start() override;
    void OnclickPlayButton();
    void SpawnRandomTortoise();
    void FindWrongOptions();
    void SwapPositions();
    Sequence Zoomincamera();
    void DisableBoxColliders(bool value);
    void ChangeTimescale(int value);
    void GameOver();
    void IncreaseTurtleSpeed();

    void fields(FieldVisitor& f) override;

private:
    int zooms_ = 0;  // zooms started; only the latest moves the camera
    int templateIndexForScore(int score) const;
};

// The answer a spawned tortoise stands for: its name without the copy suffix;
// empty for a name too short to carry one.
std::string answerOf(const Object& tortoise);

}  // namespace mm
