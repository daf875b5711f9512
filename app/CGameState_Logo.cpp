/*
 * Plays the title animation and moves on to the main menu. Two paths lead to ChangeScence: the
 * callback at the end of the animation sequence, and touchBegan. Beside them OnTimer runs on the
 * schedule and counts its calls to time two sound effects, independent of the animation itself.
 */
#include "app/CGameState_Logo.h"

#include "core/CCSoundManager.h"
#include "engine/CallFuncN.h"
#include "engine/Director.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/TouchDispatcher.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/EffectSound.h"
#include "toolkit/ScreenRegistry.h"

namespace {
constexpr int kLateEffectFrame = 100;
constexpr int kStandbyTag = 100;
}  // namespace

CGameState_Logo* CGameState_Logo::create() { return eng::makeAutoreleased<CGameState_Logo>(); }

eng::Scene* CGameState_Logo::scene() {
    eng::Scene* s = eng::Scene::create();
    if (s) s->addChild(create());
    return s;
}

bool CGameState_Logo::init() {
    if (!eng::Layer::init()) return false;
    frameCount = 0;
    winSize = eng::Director::shared().getWinSize();
    titleNode = CCSpineNode::create(kTitleSkeleton);
    if (titleNode) {
        titleNode->setPosition(winSize.width / 2, winSize.height / 2);
        // The callback stands behind the animation in the sequence, so the menu is asked for only
        // once the animation action has finished.
        titleNode->runAction(eng::Sequence::create(CCRunSpine::create("animation", titleNode),
                                                   eng::CallFuncN::create(this, &CGameState_Logo::ChangeScence)));
        addChild(titleNode);
    }
    // Without the title skeleton the touch or nothing leads on; the main menu must stay reachable.
    schedule(eng::updateSelector(&CGameState_Logo::OnTimer));
    // These settings match what registerWithTouchDispatcher passes: same priority, and touches
    // swallowed. Change both places together.
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void CGameState_Logo::registerWithTouchDispatcher() {
    eng::TouchDispatcher::shared().addTargetedDelegate(this, kTouchPriority, true);
}

// The node is ignored, which is why the action callback and touchBegan can share this method.
void CGameState_Logo::ChangeScence(eng::Node*) {
    // Resumes the director first, so the menu does not start under a paused one.
    eng::Director::shared().resume();
    ScreenRegistry::replaceWith(GS_MAIN_MENU);
}

void CGameState_Logo::OnTimer(float) {
    // seen is the count before this call: 0 on the first call, and 99 on the hundredth, which
    // plays the late effect.
    int seen = frameCount++;
    if (seen == 0) playEffect(SND_LOGO_FIRST);
    else if (seen == kLateEffectFrame - 1)
        playEffect(SND_LOGO_LATE);
}

void CGameState_Logo::repeatAction(eng::Node* node) {
    if (!node) return;
    // A missing child, or one with this tag that is no CCSpineNode, gives null and nothing is
    // started.
    auto* standby = dynamic_cast<CCSpineNode*>(node->getChildByTag(kStandbyTag));
    if (standby) standby->runAction(eng::RepeatForever::create(CCRunSpine::create("standby")));
}

bool CGameState_Logo::touchBegan(eng::Touch*) {
    ChangeScence(this);
    return true;
}
