#pragma once
// The animated title: plays skeleton 200 once and goes on to the main menu when it ends or at
// the first touch.
#include "engine/Layer.h"

class CCSpineNode;
namespace eng {
class Scene;
}

class CGameState_Logo : public eng::Layer {
public:
    static constexpr int kTitleSkeleton = 200;
    static constexpr int kTouchPriority = -129;

    static CGameState_Logo* create();
    static eng::Scene* scene();
    [[nodiscard]] bool init() override;
    void registerWithTouchDispatcher() override;

    void ChangeScence(eng::Node* node);
    void OnTimer(float dt);
    void repeatAction(eng::Node* node);

    bool touchBegan(eng::Touch* touch) override;

    int getFrameCount() const { return frameCount; }

private:
    CCSpineNode* titleNode = nullptr;  // child
    eng::Size winSize;
    int frameCount = 0;
};
