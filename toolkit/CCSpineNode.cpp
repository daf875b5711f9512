/*
 * Builds a tree of bone and slot nodes from a skeleton description and plays its animations.
 * RunNewAct resets the pose, stops what is running and puts one new timelines action on the first
 * root bone, which then moves all the nodes. Drawing goes through the slots by index, apart from
 * the usual order of children.
 */
#include "toolkit/CCSpineNode.h"

#include "core/CCSpineManager.h"
#include "toolkit/CCBonesNode.h"
#include "toolkit/CCSkinesNode.h"
#include "toolkit/CCSpineTimelines.h"

CCSpineNode* CCSpineNode::create(int id) { return eng::makeAutoreleased<CCSpineNode>(id); }

CCSpineNode::~CCSpineNode() { dropTimelines(); }

void CCSpineNode::dropTimelines() {
    if (!timelines_) return;
    // Detaching comes before the release because others may still hold the action; once detached
    // it reports done and its steps touch no node.
    timelines_->detach();
    timelines_->release();
    timelines_ = nullptr;
}

bool CCSpineNode::init(int id) {
    if (!eng::Node::init()) return false;
    if (id < 0) return false;
    spineExp = CCSpineManager::shared()->GetRoleById(static_cast<uint32_t>(id));
    if (!spineExp) return false;
    allBones.reserve(static_cast<size_t>(spineExp->boneCount()));
    slotNodes.reserve(static_cast<size_t>(spineExp->skinCount()));
    for (int i = 0; i < spineExp->boneCount(); ++i) {
        const stuBonesExp& b = spineExp->bones[i];
        CCBonesNode* bone = CCBonesNode::create(&b);
        if (!bone) return false;
        if (b.isRoot(i)) {
            addChild(bone);
            rootBones.push_back(bone);
        } else {
            allBones[b.parent]->addChild(bone);  // the reader guarantees parent < i
        }
        // Bones are appended in file order, so a position in allBones equals the bone's index in
        // the file; parents, slots and timelines all look bones up that way.
        allBones.push_back(bone);
    }
    for (int i = 0; i < spineExp->skinCount(); ++i) {
        const stuSkinsExp& s = spineExp->skins[i];
        CCSkinesNode* slot = nullptr;
        if (s.displayCount() != 0 && s.bone >= 0 && s.bone < static_cast<int>(allBones.size())) {
            slot = CCSkinesNode::create(&s, i);
            if (slot) allBones[s.bone]->MyAddChild(slot);
        }
        // A null is stored too, so that the positions in slotNodes stay equal to the slot indexes
        // used by the timelines and by draw.
        slotNodes.push_back(slot);
    }
    defaultState(true);
    return true;
}

float CCSpineNode::GetActDuration(const std::string& name) const {
    const stuActExp* act = spineExp ? spineExp->findAct(name) : nullptr;
    return act ? act->duration : 0.0f;
}

float CCSpineNode::RunNewAct(const std::string& name) {
    // The reset comes before the lookup, so an unknown name leaves the skeleton stopped in its
    // rest pose and returns 0.
    defaultState(true);
    MyStop();
    const stuActExp* act = spineExp ? spineExp->findAct(name) : nullptr;
    if (!act) return 0.0f;
    // every bone and slot timeline in one action, on the first root bone
    if (CCSpineTimelines* timelines = rootBones.empty() ? nullptr : CCSpineTimelines::create(this, act)) {
        // This reads the previous timelines, so it must run before dropTimelines releases them.
        timelines->followOn(timelines_);
        // This reference belongs to timelines_ and is given back by dropTimelines, which lets
        // animationPlayedThrough ask the action after it has ended.
        timelines->retain();
        dropTimelines();
        timelines_ = timelines;
        rootBones.front()->runAction(timelines);
    }
    return act->duration;
}

bool CCSpineNode::animationPlayedThrough() const { return timelines_ && timelines_->playedThrough(); }

void CCSpineNode::defaultState(bool reset) {
    if (!reset) return;
    for (CCBonesNode* bone : allBones) bone->defaultState();
}

void CCSpineNode::MyStop() {
    for (CCBonesNode* bone : allBones) bone->MyStop();
}

void CCSpineNode::MySetSking(const char* boneName, const char* slotName) {
    if (!boneName) return;
    for (CCBonesNode* bone : allBones) {
        if (bone->getName() == boneName) {
            bone->SetSkin(slotName);
            return;
        }
    }
}

// The whole tree is walked once for each slot, and only the slot with the matching index draws.
// Slot 0 therefore lies under slot 1 whichever bones they hang on.
void CCSpineNode::draw(eng::Renderer& renderer, const eng::Affine& nodeToWorld) {
    for (size_t i = 0; i < slotNodes.size(); ++i) {
        if (!slotNodes[i]) continue;
        for (CCBonesNode* root : rootBones) root->visit(static_cast<int>(i), renderer, nodeToWorld, drawOpacity_);
    }
}
