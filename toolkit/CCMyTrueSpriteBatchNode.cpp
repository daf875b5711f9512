/*
 * Builds a batch node from the texture named by an image group, and fails when that name is empty
 * or the texture does not load.
 */
#include "toolkit/CCMyTrueSpriteBatchNode.h"

#include "core/CCImageManager.h"

namespace {
constexpr unsigned kCapacity = 29;
}

CCMyTrueSpriteBatchNode* CCMyTrueSpriteBatchNode::create(int32_t groupId) {
    return eng::makeAutoreleased<CCMyTrueSpriteBatchNode>(groupId);
}

bool CCMyTrueSpriteBatchNode::init(int32_t id) {
    std::string texture = CCImageManager::shared()->GetGroupNameById(id);
    if (texture.empty() || !initWithFile(texture, kCapacity)) return false;
    groupId = id;
    return true;
}
