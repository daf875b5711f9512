#pragma once
// A node that gathers sprites into one batch node per sprite sheet, created as sheets are first
// used (at z 10, in that order).
#include <cstdint>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace eng {
class Sprite;
}
class CCMyTrueSpriteBatchNode;

class CCMySpriteBatchNode : public eng::Node {
public:
    static CCMySpriteBatchNode* create();
    [[nodiscard]] bool init() override;

    // Adds the sprite to the batch of the image's sheet; the sprite, or null (nothing added) when
    // the sprite is null or the image is unknown.
    eng::Sprite* AddMyPng(eng::Sprite* sprite, int32_t imageId);
    eng::Sprite* AddMyPng(int32_t imageId, eng::Rect rect);
    eng::Sprite* AddMyPng(int32_t imageId);

    void removeAllChildrenWithCleanup(bool cleanup) override;

protected:
    std::vector<CCMyTrueSpriteBatchNode*> sheetBatches;  // children of this node
};
