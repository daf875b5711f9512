/*
 * Keeps one bone's pose, its slots and its part of the drawing walk. Slots are hung on through
 * MyAddChild, which records them in the list that defaultState, MyStop and SetSkin go through.
 */
#include "toolkit/CCBonesNode.h"

#include "toolkit/CCSkinesNode.h"

CCBonesNode* CCBonesNode::create(const stuBonesExp* bone) { return eng::makeAutoreleased<CCBonesNode>(bone); }

bool CCBonesNode::init(const stuBonesExp* bone) {
    if (!eng::Node::init()) return false;
    boneExp = bone;
    if (bone) name = bone->name;
    return true;
}

void CCBonesNode::visit(eng::Renderer&, const eng::Affine&) {}

void CCBonesNode::visit(int slotIndex, eng::Renderer& renderer, const eng::Affine& parentToWorld, uint8_t opacity) {
    // Returning here hides everything below the bone as well, because the children are reached
    // only through this walk.
    if (!isVisible()) return;
    const eng::Affine world = parentToWorld * nodeToParentTransform();
    sortChildrenIfNeeded();
    // A child may not be removed during drawing, so the list is stable here.
    for (eng::Node* child : children_)
        if (auto* bone = dynamic_cast<CCBonesNode*>(child)) bone->visit(slotIndex, renderer, world, opacity);
}

void CCBonesNode::defaultState() {
    // A bone made without data keeps its present transform; its slots are still reset.
    if (boneExp) {
        setRotation(boneExp->rotation);
        setPosition(boneExp->x, boneExp->y);
        setScaleX(boneExp->scaleX);
        setScaleY(boneExp->scaleY);
    }
    for (CCSkinesNode* slot : slots) slot->defaultState();
}

void CCBonesNode::MyStop() {
    stopAllActions();
    for (CCSkinesNode* slot : slots) slot->MyStop();
}

void CCBonesNode::SetSkin(const char* slotName) {
    // All are hidden first, so a null or unknown name leaves the bone with no visible slot.
    for (CCSkinesNode* slot : slots) slot->setVisible(false);
    if (!slotName) return;
    for (CCSkinesNode* slot : slots)
        if (slot->getName() == slotName) slot->setVisible(true);
}

void CCBonesNode::MyAddChild(CCSkinesNode* slot) {
    if (!slot) return;
    addChild(slot);
    slots.push_back(slot);
    if (slots.size() >= 2) slot->setVisible(false);
}
