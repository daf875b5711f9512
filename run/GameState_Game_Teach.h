#pragma once
// The tutorial run before the first real run: its own ring of twelve track segments scrolling at a
// fixed speed, the player's runner with a simplified jump, a practice obstacle and a practice
// enemy, and a script of hints. Three lessons freeze the world until the swipe they teach; no
// collisions, no death, no score and nothing saved. It ends by starting a real run, when the script
// is over or at once through its close button.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/Layer.h"
#include "run/logic/TeachJump.h"
#include "run/logic/TeachScript.h"

namespace eng {
class LayerColor;
class Scale9Sprite;
class Sprite;
}  // namespace eng
class CCMapNode;
class CCSpineNode;
class CGamePlayer;
class MapLibrary;

class GameState_Game_Teach : public eng::Layer {
public:
    static constexpr int kSegments = 12;
    static constexpr float kTickInterval = 0.02f;
    static constexpr float kScrollSpeed = 6.0f * 50.0f;  // points a second
    static constexpr float kRecycleX = -150.0f;
    static constexpr int kRunnerTag = 101;

    static GameState_Game_Teach* create();
    [[nodiscard]] bool init() override;
    ~GameState_Game_Teach() override;

    // The tutorial's tick; unscheduled while a lesson waits for its swipe.
    void myUpdate(float dt);
    // Puts up a hint: kind -1 text only, 0 jump, 1 slip, 2 attack, 3 double jump.
    void dialog(int textId, int kind);
    void menuCloseCallback(eng::Ref* sender);

    void touchesBegan(const eng::TouchList& touches) override;
    void touchesEnded(const eng::TouchList& touches) override;

    // --- fields
    std::array<CCMapNode*, kSegments> segments{};  // children, tag = index
    int16_t lastSegment = 0;
    int16_t ringWidth = 0;
    int16_t trackY = -25;
    int recycled = 0;
    double jumpOffset = 0;
    double jumpSpeed = 0;
    CCSpineNode* practiceEnemy = nullptr;
    std::array<eng::Sprite*, 3> obstacles{};
    eng::Vec2 touchStart;
    eng::Vec2 touchEnd;
    CGamePlayer* runner = nullptr;
    float runnerX = 200;
    float runnerGroundY = 95;
    TeachScript script;  // the lesson flags: script.lessons
    eng::LayerColor* veil = nullptr;
    CCSpineNode* gesture = nullptr;
    eng::Scale9Sprite* textBox = nullptr;
    // Which segment carries the practice obstacle (hasEnemy) and which the enemy (overlayOn).
    std::array<uint8_t, kSegments> hasEnemy{};
    std::array<uint8_t, kSegments> overlayOn{};

    // Ticks run so far, and whether the tutorial has handed over to the real run.
    long ticksRun() const { return ticksRun_; }
    bool leaving() const { return leaving_; }
    bool frozen() const { return frozen_; }
    // The slide waits in its low pose for the practice barrier to pass the runner.
    bool slideHeld() const { return slideHeld_; }
    // Some part of the practice barrier is over the runner's figure.
    bool barrierOverRunner() const;

protected:
    GameState_Game_Teach();
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    CCMapNode* makeSegment(int index, long resId, float x);
    void decorate(CCMapNode* segment);
    float widthOf(const CCMapNode* segment) const;
    void recycle(int index, float oldX);
    void perform(const TeachCue& cue);
    void onSwipe(eng::Vec2 from, eng::Vec2 to);
    void startJump();
    void physicsStep();
    void freeze();
    void resume();
    void startRun(bool fade);
    void removeVeil();
    void removeGesture();
    void removeTextBox();
    void holdSlide(float dt);
    void setSlideHeld(bool held);

    std::unique_ptr<MapLibrary> maps_;
    int role_ = 0;
    long ticksRun_ = 0;
    bool frozen_ = false;
    bool leaving_ = false;
    bool touchArmed_ = false;  // a touch began on this layer and has not ended
    float slideTime_ = 0;      // seconds the slide has played
    bool slideHeld_ = false;
};
