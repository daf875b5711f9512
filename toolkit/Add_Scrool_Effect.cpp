#include "toolkit/Add_Scrool_Effect.h"

#include "engine/CallFuncN.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/PanelParts.h"

namespace {
constexpr int kScrollSkeleton = 212;
constexpr float kScrollY = -100;
constexpr float kTextY = 44;
constexpr eng::Color3B kTitleColour(153, 0, 255);
}  // namespace

Add_Scrool_Effect* Add_Scrool_Effect::create(int id) { return eng::makeAutoreleased<Add_Scrool_Effect>(id); }

bool Add_Scrool_Effect::init(int id) {
    if (!eng::Layer::init()) return false;
    frameCount = 0;
    noticeId = static_cast<uint16_t>(id);
    winSize = eng::Director::shared().getWinSize();
    scrollSpine = CCSpineNode::create(kScrollSkeleton);
    if (scrollSpine) {
        scrollSpine->setPosition(eng::Vec2(winSize.width / 2, kScrollY));
        scrollSpine->runAction(eng::Sequence::create(
            CCRunSpine::create("open", scrollSpine),
            eng::CallFuncN::create(this, &Add_Scrool_Effect::Release), nullptr));
        addChild(scrollSpine);
    } else {
        // Without its skeleton the banner has nothing to unroll: it goes at once.
        scheduleOnce([this](float) { Release(this); }, 0, "release");
    }
    schedule(eng::updateSelector(&Add_Scrool_Effect::OnTimer));
    return true;
}

void Add_Scrool_Effect::OnTimer(float) {
    if (++frameCount != kTextFrame) return;
    if (eng::Label* label = PanelParts::label(PanelParts::text(kTitleTexts + noticeId), kTitleColour)) {
        label->setPosition(eng::Vec2(winSize.width / 2, kTextY));
        addChild(label);
    }
}

void Add_Scrool_Effect::Release(eng::Node*) {
    eng::RefGuard<Add_Scrool_Effect> keep(this);
    removeFromParentAndCleanup(true);
}
