#pragma once
// The batch node of one sprite sheet, known by its image group.
#include <cstdint>

#include "engine/SpriteBatchNode.h"

class CCMyTrueSpriteBatchNode : public eng::SpriteBatchNode {
public:
    static CCMyTrueSpriteBatchNode* create(int32_t groupId);
    [[nodiscard]] virtual bool init(int32_t groupId);
    bool IsMyId(int32_t id) const { return id == groupId; }

protected:
    using eng::SpriteBatchNode::init;

private:
    int32_t groupId = -1;
};
