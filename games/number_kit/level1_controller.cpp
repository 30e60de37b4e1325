/*
 * Builds and clears the questions of level one. Each round runs SpawnNewCharacter, FillList and
 * SwapPositions in that order: the character gives the value, FillList writes labels and tags onto
 * the box templates, and SwapPositions copies those templates to shuffled places. A correct
 * landing adds answer copies, which AfterCorrect spreads over the slots; RemoveOldOptions then
 * gathers and destroys them with the old boxes and character before starting the next round. The
 * lists of boxes and copies are shared by these timed sequences, so the waits have to fit each
 * other.
 */
#include "games/number_kit/level1_controller.h"

#include <algorithm>
#include <charconv>

#include "games/common/record.h"
#include "games/common/voice.h"
#include "games/number_kit/level1_score.h"
#include "games/number_kit/shooter.h"
#include "games/number_kit/sounds.h"
#include "platform/animation.h"
#include "platform/random.h"
#include "platform/sprite.h"
#include "platform/time.h"
#include "platform/tween.h"

namespace mm {

namespace {
Object* parentOf(const Ref<Object>& o) { return o ? o->parent() : nullptr; }
Vec2 positionOf(const Ref<Object>& o) { return o ? o->position() : Vec2{}; }
}  // namespace

void ControllerScriptLvl2::start() {
    cs2 = this;
    time::setScale(1);
}

void ControllerScriptLvl2::OnclickPlay() {
    SpawnNewCharacter();
    FillList();
    SwapPositions();
    if (auto* sound = SoundManager2::sm.get()) sound->PlayVoice(sound->level1Sounds.voiceover);
}

void ControllerScriptLvl2::SpawnNewCharacter() {
    isForceApplied = false;
    if (characterTemplates.empty()) return;
    // The upper bound is left out, so each template can be drawn and the index stays in range; the
    // index is kept because SpawnMoreOnCorrect copies the same template.
    selectedTemplateNo = random::range(0, static_cast<int>(characterTemplates.size()));
    Object* chosen = characterTemplates[selectedTemplateNo].get();
    if (!chosen) return;
    currChar = spawn(*chosen, positionOf(spawnPos), 0, parentOf(spawnPos));
    if (auto* aim = currChar->get<Animation>()) aim->play();  // only the one on the launcher swings
    // The template's own name is its value; a name that does not parse counts as 0.
    const std::string& name = chosen->name;
    // Zeroed first because from_chars leaves the number untouched when it fails; a template named
    // "5" gives 5.
    characterValue = 0;
    std::from_chars(name.data(), name.data() + name.size(), characterValue);
}

void ControllerScriptLvl2::FillList() {
    threeResults.clear();
    availableNumbers.clear();
    for (int n = 0; n < 8; ++n) availableNumbers.push_back(n);
    int drawn[3];
    for (int& value : drawn) {
        int i = random::range(0, static_cast<int>(availableNumbers.size()));
        value = availableNumbers[i];
        // A drawn number leaves the pool, so the three options, each from 0 to 7, are always
        // different and only one box can be right.
        availableNumbers.erase(availableNumbers.begin() + i);
    }
    // The first draw is the answer. With a character worth 5 and draws 3, 0 and 6, the target
    // shown is 15, the record gets "15÷5" and the box showing 3 is correct.
    correctNo = drawn[0];
    for (int value : drawn) threeResults.push_back(std::to_string(value));
    if (number1Text) number1Text->text = std::to_string(characterValue);
    if (ResultText) ResultText->text = std::to_string(correctNo * characterValue);
    common::asked(std::to_string(correctNo * characterValue) + "÷" + std::to_string(characterValue));
    for (std::size_t i = 0; i < 3 && i < allTextElements.size(); ++i) {
        Text* label = allTextElements[i].get();
        if (!label) continue;
        label->text = threeResults[i];
        // The tag goes on the template, so the copies made by SwapPositions carry it and a landing
        // can be judged by the box alone.
        if (Object* box = label->object().parent()) box->tag = i == 0 ? "correct" : "wrong";
    }
}

void ControllerScriptLvl2::SwapPositions() {
    std::vector<Object*> draw;
    for (const auto& box : allBoxes)
        if (box && std::find(draw.begin(), draw.end(), box.get()) == draw.end()) draw.push_back(box.get());
    Object* parent = spawnPositions.empty() ? nullptr : parentOf(spawnPositions[0]);
    for (std::size_t i = 0; i < allBoxes.size() && i < spawnPositions.size() && !draw.empty(); ++i) {
        int j = random::range(0, static_cast<int>(draw.size()));
        currentOptions.emplace_back(spawn(*draw[j], positionOf(spawnPositions[i]), 0, parent));
        // Drawing without putting back gives a shuffle: the places are filled in order, each with
        // a box not yet used.
        draw.erase(draw.begin() + j);
    }
}

void ControllerScriptLvl2::SpawnMoreOnCorrect() {
    Object* box = currHitObj.get();
    Object* chosen = selectedTemplateNo < static_cast<int>(characterTemplates.size())
                         ? characterTemplates[selectedTemplateNo].get()
                         : nullptr;
    if (box && chosen) {
        // The copies show the answer as a count: 3 makes three of them, and 0 makes none, leaving
        // the slots empty.
        for (int n = 0; n < correctNo; ++n) {
            Object& copy = spawn(*chosen, box->position(), 0, box);
            setLaunchable(copy, false);
            if (copy.children().size() > 1) copy.children()[1]->setActive(false);
            spawnedCopies.emplace_back(copy);
        }
    }
    startSequence(AfterCorrect());
}

void ControllerScriptLvl2::showSlot(std::size_t i, bool shown) {
    if (i >= answerTargetpos.size() || !answerTargetpos[i]) return;
    if (auto* img = answerTargetpos[i]->get<SpriteRenderer>()) img->enabled = shown;
}

Sequence ControllerScriptLvl2::AfterCorrect() {
    for (std::size_t i = 0; i < spawnedCopies.size(); ++i) {
        Object* copy = spawnedCopies[i].get();
        Object* slot = i < answerTargetpos.size() ? answerTargetpos[i].get() : nullptr;
        if (copy && slot) {
            // Moves the copy out of the box, so destroying the old boxes later does not take it
            // along; the local target (0, 0) is then the slot's own place.
            copy->setParent(slot);
            tween::moveLocal(*copy, {0, 0}, 0.4f);
        }
        showSlot(i, true);
        // One copy every 0.3 seconds: the largest answer, 7, is done after 2.1, inside the 3
        // seconds RemoveOldOptions waits.
        co_await wait(0.3);
    }
}

Sequence ControllerScriptLvl2::WrongAnswerAnim() {
    Object* sign = thumbsDownImg.get();
    if (!sign) co_return;
    sign->setActive(true);
    tween::scale(*sign, {1, 1}, 0.3f);
    co_await wait(2.5);
    // The sign may have been destroyed during the wait, and the raw pointer would not show it.
    if (!thumbsDownImg) co_return;
    tween::scale(*sign, {0, 0}, 0.3f);
    sign->setActive(false);
}

// Runs on the landing character's component, which the last step destroys; the
// controller lives as long as the scene, and so as long as this sequence.
Sequence ControllerScriptLvl2::RemoveOldOptions() {
    co_await wait(3);
    startSequence(MovetoFinalPosition());
    // Long enough for seven copies to gather: the last starts after 0.6 seconds and moves for 0.2.
    co_await wait(0.8);
    for (std::size_t i = 0; i < 3 && i < currentOptions.size(); ++i)
        if (Object* box = currentOptions[i].get()) destroy(*box);
    if (Object* character = currChar.get()) destroy(*character);
    // SwapPositions only appends, so without this the next round would keep the old entries at the
    // front, where the loop above looks for the three boxes to destroy.
    currentOptions.clear();
    threeResults.clear();
    for (const auto& copy : spawnedCopies)
        if (copy) destroy(*copy);
    for (std::size_t i = 0; i < answerTargetpos.size(); ++i) showSlot(i, false);
    spawnedCopies.clear();
    SpawnNewCharacter();
    FillList();
    SwapPositions();
    // The first question is the level's voice-over's; each next one says its numbers.
    common::ask(common::line({"say_each_friend_is_worth", characterValue, "say_how_many_friends_make",
                              correctNo * characterValue}));
}

Sequence ControllerScriptLvl2::MovetoFinalPosition() {
    for (std::size_t i = 0; i < spawnedCopies.size(); ++i) {
        if (Object* copy = spawnedCopies[i].get()) {
            copy->setParent(parentOf(finalPos));
            tween::moveLocal(*copy, {0, 0}, 0.2f);
        }
        showSlot(i, false);
        co_await wait(0.1);
    }
}

void ControllerScriptLvl2::GameOver() {
    if (const ScoreManagerLvl2* keeper = ScoreManagerLvl2::sm.get()) common::ended(keeper->score);
    if (Object* panel = gameoverPanel.get()) {
        // Shown before the tween starts, so a component that resets the scale on being enabled, as
        // GrowIn does, acts first and the panel grows from there.
        panel->setActive(true);
        tween::scale(*panel, {1, 1}, 1);
    }
    if (auto* sound = SoundManager2::sm.get()) sound->PlayGameOverSound();
}

void ControllerScriptLvl2::ChangeTimeScale(int value) { time::setScale(static_cast<float>(value)); }

void ControllerScriptLvl2::ChangeforceBool(bool value) { isForceApplied = value; }

void ControllerScriptLvl2::fields(FieldVisitor& f) {
    f("spawnPos", spawnPos);
    f("finalPos", finalPos);
    f("thumbsDownImg", thumbsDownImg);
    f("characterTemplates", characterTemplates);
    f("gameoverPanel", gameoverPanel);
    f("threeResults", threeResults);
    f("allTextElements", allTextElements);
    f("allBoxes", allBoxes);
    f("spawnPositions", spawnPositions);
    f("isForceApplied", isForceApplied);
    f("currentOptions", currentOptions);
    f("availableNumbers", availableNumbers);
    f("spawnedCopies", spawnedCopies);
    f("currChar", currChar);
    f("currHitObj", currHitObj);
    f("answerTargetpos", answerTargetpos);
    f("ResultText", ResultText);
    f("number1Text", number1Text);
    f("correctNo", correctNo);
    f("characterValue", characterValue);
    f("selectedTemplateNo", selectedTemplateNo);
}

}  // namespace mm
