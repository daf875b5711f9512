#pragma once
// The run's parallax background, drawn below everything else of the run: the stage's backdrop
// (sky and colour strips at z 0, stage 1's fixed hills at z 1 and 3), the two near layers (tags 1
// and 2, z 1) that scroll and wrap round, and the far layer (tag 4, z 2; none on stage 2) that
// scrolls off and is replaced by a newly drawn one. The pictures of a range are drawn from the
// game's random source, so the backdrop is built at the point of the run's set-up where its draws
// are due.
#include "engine/Node.h"

namespace eng {
class Sprite;
}

class RunBackdrop : public eng::Node {
public:
    enum Tag : int { TAG_BG_NEAR = 1, TAG_BG_NEAR2 = 2, TAG_BG_FAR = 4 };

    // The backdrop of stage 0..3.
    static RunBackdrop* create(int stage);
    using eng::Node::init;
    [[nodiscard]] bool init(int stage);

    // One tick of the parallax: the near layers move left by nearStep and the far layer by
    // farStep; their heights follow the camera (the track layer's y).
    void jingSeMove(double nearStep, double farStep, float trackOffsetY);

    // The two near layers and the far layer (children of this node; the far one replaced by the
    // parallax), or null where the stage has none.
    eng::Sprite* bgNearLayers[2] = {nullptr, nullptr};
    eng::Sprite* bgFarLayer = nullptr;

protected:
    RunBackdrop() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    void buildBackground();
    void addBackdrop(int imageId, int z, bool stretched, bool sharp);
    eng::Sprite* makeNearLayer(int index);
    eng::Sprite* makeFarLayer(float x);

    int stage_ = 0;
};
