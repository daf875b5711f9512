/*
 * Creates, shows and removes the waiting layer. ShowWait records the layer in shown_ once it is in
 * the scene, and HideWait or the destructor clears that again, so a layer that goes away with its
 * scene does not block the next one.
 */
#include "toolkit/CCLayer_Wait.h"

#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/PanelParts.h"

namespace {
constexpr int kRunnerSkeleton = 216;
}  // namespace

bool CCLayer_Wait::ShowWait() { return ShowWait(eng::Director::shared().getRunningScene()); }

bool CCLayer_Wait::ShowWait(eng::Scene* scene) {
    if (shown_ || !scene) return false;
    CCLayer_Wait* layer = eng::makeAutoreleased<CCLayer_Wait>();
    if (!layer) return false;
    scene->addChild(layer, kZOrder);
    shown_ = layer;
    return true;
}

// The caller has to add this layer and remove it: HideWait does not know it.
CCLayer_Wait* CCLayer_Wait::ShowWaitFromTotal() { return eng::makeAutoreleased<CCLayer_Wait>(); }

bool CCLayer_Wait::HideWait() {
    if (!shown_) return false;
    CCLayer_Wait* layer = shown_;
    // Cleared first, since the removal may destroy the layer.
    shown_ = nullptr;
    layer->removeFromParentAndCleanup(true);
    return true;
}

bool CCLayer_Wait::init() {
    if (!CCMyLayer::init(kPriority)) return false;
    if (eng::LayerColor* dim = PanelParts::veil()) addChild(dim);
    if (CCSpineNode* runner = CCSpineNode::create(kRunnerSkeleton)) {
        runner->setPosition(eng::Vec2(winSize.width / 2, winSize.height / 2));
        runner->runAction(eng::RepeatForever::create(CCRunSpine::create("run")));
        // Drawn above the veil, which was added without a z of its own.
        addChild(runner, 100);
    }
    setTouchEnabled(true);
    return true;
}

CCLayer_Wait::~CCLayer_Wait() {
    if (shown_ == this) shown_ = nullptr;
}

// Claims the touch and does nothing with it, so touching cannot close the layer.
bool CCLayer_Wait::touchBegan(eng::Touch*) { return true; }
