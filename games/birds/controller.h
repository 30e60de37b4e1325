// What the addition and subtraction question controllers share: the birds'
// perches, the answer buttons, lives, scoring and navigation, over the question
// screen's hearts, timer and panels (common::QuestionScreen). Each controller
// supplies its counts, texts, store keys and birds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/common/question_screen.h"
#include "games/common/score_book.h"
#include "platform/audio.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

class BirdsController : public common::QuestionScreen {
public:
    static constexpr float kPeriod = 20;  // seconds of one answering period
    BirdsController() : QuestionScreen(kPeriod) {}

    // Bird templates, one per colour.
    Ref<Object> blueBird, greenBird, brownBird, yellowBird, violetBird;
    Ref<Object> howManyB;
    Ref<Object> choice1butt;
    Ref<Text> choice1Text;
    Ref<Object> choice2butt;
    Ref<Text> choice2Text;
    Ref<Object> choice3butt;
    Ref<Text> choice3Text;
    // Perch bands: markers handed out in array order, each at most once.
    std::vector<Ref<Object>> one_10Outside, eleven_20Outside, twentyone_30Outside, thirtyone_40Outside,
        fortyone_50Outside;
    std::vector<Ref<Object>> liOutside;
    std::vector<Ref<Object>> one_10OnTree, eleven_20OnTree, twentyone_30OnTree, thirtyone_40OnTree,
        fortyone_50OnTree;
    std::vector<Ref<Object>> liTree;
    Ref<Object> posRand, posRand2;
    Ref<Text> aText, bText;
    int a = 0, b = 0, c = 0, d = 0, e = 0;
    int buttonRand = 0;
    int life = 3;
    // The wrong-answer panel's line on how many birds there were, at game over.
    Ref<Text> gameOverBirds;
    Ref<AudioSource> insAudio;

    void start() override;
    void update() override;

    void checkButton(int x);
    void correct();
    void incorrect();
    void lifeMin();
    void Next();
    void Restart();
    void MainMenu();

    // The next perch of a band (see takePerch).
    Object* one_10TreePos() { return takePerch(one_10OnTree, liTree, posRand2); }
    Object* eleven_20TreePos() { return takePerch(eleven_20OnTree, liTree, posRand2); }
    Object* twentyone_30TreePos() { return takePerch(twentyone_30OnTree, liTree, posRand2); }
    Object* thirtyone_40TreePos() { return takePerch(thirtyone_40OnTree, liTree, posRand2); }
    Object* fortyone_50TreePos() { return takePerch(fortyone_50OnTree, liTree, posRand2); }
    Object* one_10OutPos() { return takePerch(one_10Outside, liOutside, posRand); }
    Object* eleven_20OutPos() { return takePerch(eleven_20Outside, liOutside, posRand); }
    Object* twentyone_30OutPos() { return takePerch(twentyone_30Outside, liOutside, posRand); }
    Object* thirtyone_40OutPos() { return takePerch(thirtyone_40Outside, liOutside, posRand); }
    Object* fortyone_50OutPos() { return takePerch(fortyone_50Outside, liOutside, posRand); }

    virtual void birbSpawnOnTree() = 0;

protected:
    // One colour band of a group: its template and where its next perch comes from.
    struct Band {
        Ref<Object> bird;
        Object* (BirdsController::*perch)();
    };
    // Spawns n birds coloured by tens over the bands, in band order.
    void spawnBanded(int n, const std::vector<Band>& bands);
    // Marks the birds that leave: the first of each colour list, by tens.
    static void forBanded(int n, const std::vector<std::vector<Ref<Object>>*>& lists,
                          const std::function<void(Object&)>& fn);

    virtual int mixedLevel() const = 0;            // "randLevel" while this kind is on screen in mixed mode
    virtual const char* highscoreKey() const = 0;  // the single-mode high score
    virtual char sign() const = 0;                 // '+' or '-', as the question is kept: "3+4"
    virtual void drawCounts() = 0;                 // a, b, c and aText
    virtual Sequence birbOutside() = 0;
    virtual void afterSetUp() {}
    // The count followed by `one` when it is 1, else by `many`.
    static std::string counted(int n, const char* one, const char* many);
    // Shows the object of bText with these words.
    void showBText(const std::string& words);
    // Lists the shared fields in declaration order; `afterTemplates` adds a controller's own there.
    void listFields(FieldVisitor& f, const std::function<void(FieldVisitor&)>& afterTemplates);

private:
    static Object* takePerch(std::vector<Ref<Object>>& band, std::vector<Ref<Object>>& working, Ref<Object>& last);
    Sequence buttonsActive();
    void drawAnswers();
    bool mixed() const;
    // The running score and best of the mode on screen.
    common::ScoreBook scoreBook() const;
    void loadMixed();
    void playMusic();
    // The wrong-answer panel (game over once no life is left), said as it opens.
    void showIncorrect();
};

}  // namespace mm
