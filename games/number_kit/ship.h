// Level two's ship, score keeper and slow-motion clock.
#pragma once

#include "platform/object.h"
#include "platform/ui.h"

namespace mm {

// The ship "BattleShip": turns on the spot, fires along its nose, shows the target.
class Bulletshooter : public Component {
public:
    MM_COMPONENT(Bulletshooter)
    Ref<Object> bulletPosition;  // the muzzle
    Ref<Object> bulletTemplate;
    float speed = 10;            // turning, degrees a second
    int notoHit = 0;             // the product that counts as a correct hit
    Ref<Text> textonShip;

    void update() override;  // Space fires; the axis and the turn buttons turn (nothing while time stands still)
    void ShootBullets();
    void GenerateRandomMiddleNumber();
    void fields(FieldVisitor& f) override {
        f("bulletPosition", bulletPosition);
        f("bulletTemplate", bulletTemplate);
        f("speed", speed);
        f("notoHit", notoHit);
        f("textonShip", textonShip);
    }
};

class ScoreManagerLvl3 : public Component {
public:
    MM_COMPONENT(ScoreManagerLvl3)
    static inline Ref<ScoreManagerLvl3> sm;  // the live score keeper
    int wrongCount = 0;
    int score = 0;
    float noofLives = 3;
    Ref<Image> lifeBarImage;
    Ref<Text> Scoretext;

    void start() override { sm = this; }
    void UpdateScore();  // every fifth point up to 20 speeds comets and turning up
    void ReduceLife();   // the third wrong hit ends the game
    void fields(FieldVisitor& f) override {
        f("wrongCount", wrongCount);
        f("score", score);
        f("noofLives", noofLives);
        f("lifeBarImage", lifeBarImage);
        f("Scoretext", Scoretext);
    }
};

// Every hit drops time to a crawl; each frame of real time brings it back.
class TimeManager : public Component {
public:
    MM_COMPONENT(TimeManager)
    static inline Ref<TimeManager> tm;  // the live clock
    float slowdownFactor = 0.05f;       // the time scale right after a hit
    float slowdownLength = 2;           // real seconds of a full climb from 0 to 1

    void start() override { tm = this; }
    void update() override;  // unscaled time
    void onDestroy() override;
    void DoSlowMotion();
    void fields(FieldVisitor& f) override {
        f("slowdownFactor", slowdownFactor);
        f("slowdownLength", slowdownLength);
    }
};

// The normal game time between two physics steps.
inline constexpr float kPhysicsStep = 0.02f;

}  // namespace mm
