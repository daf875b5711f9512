#include "toolkit/CCSpineNode.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "core/CCSpineManager.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "toolkit/CCBonesNode.h"
#include "toolkit/CCMoveToActions.h"
#include "toolkit/CCMyScaleToActions.h"
#include "toolkit/CCRotateToActions.h"
#include "toolkit/CCSkinesNode.h"
#include "toolkit/CCSlotActions.h"

namespace {

// A key whose stored duration is below 10 (under a millisecond) sets its value before the
// first frame.
bool isInstantKey(float duration) { return std::lround(duration * 10000.0f) < 10; }

const stuCurveExp* curveOf(const stuActExp& act, int curve) {
    if (curve < 0 || static_cast<size_t>(curve) >= act.curves.size()) return nullptr;
    return &act.curves[curve];
}

// One key's action per key; one key stays alone, several make a sequence; none gives null.
eng::FiniteTimeAction* chain(std::vector<eng::FiniteTimeAction*> keys) {
    if (keys.empty()) return nullptr;
    if (keys.size() == 1) return keys.front();
    return eng::Sequence::createWithVector(keys);
}

// Runs a node's timelines together: an empty timeline takes no action, a lone one runs as it is,
// several run in one spawn (each is stepped at its own pace either way).
void runTogether(eng::Node* node, std::initializer_list<eng::FiniteTimeAction*> timelines) {
    std::vector<eng::FiniteTimeAction*> parts;
    for (eng::FiniteTimeAction* t : timelines)
        if (t) parts.push_back(t);
    if (parts.empty()) return;
    node->runAction(parts.size() == 1 ? parts.front() : eng::Spawn::createWithVector(parts));
}

void startBoneTimeline(CCBonesNode* bone, const stuActExp& act, const stuBoneActExp& t) {
    std::vector<eng::FiniteTimeAction*> rotate, move, scale;
    for (const auto& k : t.rotateKeys) {
        const stuCurveExp* c = curveOf(act, k.curve);
        rotate.push_back(c ? static_cast<eng::FiniteTimeAction*>(
                                 CCRotateToBezier::create(k.duration, k.rotation, c->cx1, c->cy1, c->cx2, c->cy2))
                           : CCRotateToLine::create(k.duration, k.rotation));
    }
    for (const auto& k : t.moveKeys) {
        const stuCurveExp* c = curveOf(act, k.curve);
        eng::Vec2 p(k.x, k.y);
        move.push_back(c ? static_cast<eng::FiniteTimeAction*>(
                               CCMoveToBezier::create(k.duration, p, c->cx1, c->cy1, c->cx2, c->cy2))
                         : CCMoveToLine::create(k.duration, p));
    }
    for (const auto& k : t.scaleKeys) {
        const stuCurveExp* c = curveOf(act, k.curve);
        scale.push_back(c ? static_cast<eng::FiniteTimeAction*>(CCMyScaleToBezier::create(
                                k.duration, k.scaleX, k.scaleY, c->cx1, c->cy1, c->cx2, c->cy2))
                          : CCMyScaleToLine::create(k.duration, k.scaleX, k.scaleY));
    }
    if (!move.empty() && isInstantKey(t.moveKeys.front().duration))
        bone->setPosition(t.moveKeys.front().x, t.moveKeys.front().y);
    if (!rotate.empty() && isInstantKey(t.rotateKeys.front().duration))
        bone->setRotation(t.rotateKeys.front().rotation);
    if (!scale.empty() && isInstantKey(t.scaleKeys.front().duration)) {
        bone->setScaleX(t.scaleKeys.front().scaleX);
        bone->setScaleY(t.scaleKeys.front().scaleY);
    }
    runTogether(bone, {chain(rotate), chain(move), chain(scale)});
}

void startSlotTimeline(CCSkinesNode* slot, const stuSkinActExp& t) {
    std::vector<eng::FiniteTimeAction*> display, colour;
    for (const auto& k : t.displayKeys)
        display.push_back(CCMySetDisplay::create(k.duration, static_cast<uint32_t>(k.display)));
    for (const auto& k : t.colorKeys) colour.push_back(CCMySetCol_A::create(k.duration, k.r, k.g, k.b, k.a));
    if (!display.empty() && isInstantKey(t.displayKeys.front().duration))
        slot->SetSkinDisplay(t.displayKeys.front().display);
    if (!colour.empty() && isInstantKey(t.colorKeys.front().duration)) {
        const stuColorKeyExp& k = t.colorKeys.front();
        slot->getSprite()->setColor(eng::Color3B(k.r, k.g, k.b));
        slot->getSprite()->setOpacity(k.a);
    }
    runTogether(slot, {chain(display), chain(colour)});
}

}  // namespace

CCSpineNode* CCSpineNode::create(int id) { return eng::makeAutoreleased<CCSpineNode>(id); }

bool CCSpineNode::init(int id) {
    if (!eng::Node::init()) return false;
    if (id < 0) return false;
    spineExp = CCSpineManager::shared()->GetRoleById(static_cast<uint32_t>(id));
    if (!spineExp) return false;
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
        allBones.push_back(bone);
    }
    for (int i = 0; i < spineExp->skinCount(); ++i) {
        const stuSkinsExp& s = spineExp->skins[i];
        CCSkinesNode* slot = nullptr;
        if (s.displayCount() != 0 && s.bone >= 0 && s.bone < static_cast<int>(allBones.size())) {
            slot = CCSkinesNode::create(&s, i);
            if (slot) allBones[s.bone]->MyAddChild(slot);
        }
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
    defaultState(true);
    MyStop();
    const stuActExp* act = spineExp ? spineExp->findAct(name) : nullptr;
    if (!act) return 0.0f;
    for (const stuBoneActExp& t : act->boneActs)
        if (t.bone >= 0 && t.bone < static_cast<int>(allBones.size())) startBoneTimeline(allBones[t.bone], *act, t);
    for (const stuSkinActExp& t : act->skinActs)
        if (t.slot >= 0 && t.slot < static_cast<int>(slotNodes.size()) && slotNodes[t.slot])
            startSlotTimeline(slotNodes[t.slot], t);
    return act->duration;
}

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

void CCSpineNode::draw(eng::Renderer& renderer, const eng::Affine& nodeToWorld) {
    for (size_t i = 0; i < slotNodes.size(); ++i) {
        if (!slotNodes[i]) continue;
        for (CCBonesNode* root : rootBones) root->visit(static_cast<int>(i), renderer, nodeToWorld);
    }
}
