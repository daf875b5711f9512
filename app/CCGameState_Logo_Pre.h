#pragma once
// The first screen: the two logo pictures one after the other on white, then a white fade to the
// animated title.
#include "engine/Layer.h"

namespace eng {
class Scene;
}

class CCGameState_Logo_Pre : public eng::Layer {
public:
    static CCGameState_Logo_Pre* create();
    static eng::Scene* scene();
    [[nodiscard]] bool init() override;
    void onEnter() override;
    void update(float dt) override;
    void callbackMyLogo();
    void callback();

    int getFrameCount() const { return frameCount; }

private:
    int frameCount = 0;
};
