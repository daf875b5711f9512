/*
 * Sorts sprites into child batch nodes by the image group of their picture. The overloads that
 * take only an image id get the sprite from the image manager and pass it to the first one, which
 * finds the group's batch or creates it.
 */
#include "toolkit/CCMySpriteBatchNode.h"

#include "core/CCImageManager.h"
#include "engine/Sprite.h"
#include "toolkit/CCMyTrueSpriteBatchNode.h"

namespace {
constexpr int kBatchZ = 10;
}

CCMySpriteBatchNode* CCMySpriteBatchNode::create() { return eng::makeAutoreleased<CCMySpriteBatchNode>(); }

bool CCMySpriteBatchNode::init() {
    if (!eng::Node::init()) return false;
    sheetBatches.clear();
    return true;
}

eng::Sprite* CCMySpriteBatchNode::AddMyPng(eng::Sprite* sprite, int32_t imageId) {
    if (!sprite) return nullptr;
    int32_t groupId = CCImageManager::shared()->GetGroupIdByImageId(imageId);
    if (groupId == -1) return nullptr;
    CCMyTrueSpriteBatchNode* target = nullptr;
    for (CCMyTrueSpriteBatchNode* batch : sheetBatches) {
        if (batch->IsMyId(groupId)) {
            target = batch;
            break;
        }
    }
    if (!target) {
        target = CCMyTrueSpriteBatchNode::create(groupId);
        if (!target) return nullptr;
        addChild(target, kBatchZ);
        sheetBatches.push_back(target);
    }
    // The sprite's own z order is kept, but it ranks the sprite only within its batch.
    target->addChild(sprite, sprite->getZOrder(), sprite->getTag());
    return sprite;
}

eng::Sprite* CCMySpriteBatchNode::AddMyPng(int32_t imageId, eng::Rect rect) {
    return AddMyPng(CCImageManager::shared()->GetCCSpriteByIdRect(imageId, rect), imageId);
}

eng::Sprite* CCMySpriteBatchNode::AddMyPng(int32_t imageId) {
    return AddMyPng(CCImageManager::shared()->GetCCSpriteById(imageId), imageId);
}

// The list holds plain pointers to the children, so it is emptied with them; otherwise the next
// AddMyPng could pick a batch that has left the tree.
void CCMySpriteBatchNode::removeAllChildrenWithCleanup(bool cleanup) {
    eng::Node::removeAllChildrenWithCleanup(cleanup);
    sheetBatches.clear();
}
