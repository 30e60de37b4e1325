// Level one of the number kit: a character of value V, a target R = V x N and
// three shuffled boxes, one showing N; what a landing does to the board; game over.
#pragma once

#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

class ControllerScriptLvl2 : public Component {
public:
    MM_COMPONENT(ControllerScriptLvl2)
    static inline Ref<ControllerScriptLvl2> cs2;  // the live controller
    Ref<Object> spawnPos;                         // launch point; characters go under its parent
    Ref<Object> finalPos;                         // its parent is where the answer copies gather
    Ref<Object> thumbsDownImg;                    // the wrong-landing sign
    std::vector<Ref<Object>> characterTemplates;  // each named after its value
    Ref<Object> gameoverPanel;
    std::vector<std::string> threeResults;    // the options, correct first
    std::vector<Ref<Text>> allTextElements;   // one label per box template
    std::vector<Ref<Object>> allBoxes;        // the three box templates
    std::vector<Ref<Object>> spawnPositions;  // where the box copies stand
    bool isForceApplied = false;              // the shot lock
    std::vector<Ref<Object>> currentOptions;  // the box copies
    std::vector<int> availableNumbers;        // the pool the options are drawn from
    std::vector<Ref<Object>> spawnedCopies;   // the answer copies
    Ref<Object> currChar;
    Ref<Object> currHitObj;                    // the box of a correct landing
    std::vector<Ref<Object>> answerTargetpos;  // answer slots, each with an image shown while filled
    Ref<Text> ResultText;                      // R
    Ref<Text> number1Text;                     // V
    int correctNo = 0;
    int characterValue = 0;
    int selectedTemplateNo = 0;

    void start() override;

    void OnclickPlay();
    void SpawnNewCharacter();
    void FillList();
    void SwapPositions();
    void SpawnMoreOnCorrect();
    Sequence AfterCorrect();
    Sequence WrongAnswerAnim();
    Sequence RemoveOldOptions();
    Sequence MovetoFinalPosition();
    void GameOver();
    void ChangeTimeScale(int value);
    void ChangeforceBool(bool value);

    void fields(FieldVisitor& f) override;

private:
    void showSlot(std::size_t i, bool shown);
};

}  // namespace mm
