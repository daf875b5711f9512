/*
 * Shows a banner that unrolls at the bottom of the screen, puts a title into it and then takes
 * itself away. Setting it up starts the skeleton's "open" animation with the removal queued behind
 * it, and a timer counts frames until the title is due. The title hangs under a clipping node,
 * which asks the banner at each draw how far the two rods stand apart and cuts the text to that
 * gap. The rods' current pictures are thus the only source for the opening.
 */
#include "toolkit/Add_Scrool_Effect.h"

#include <algorithm>

#include "engine/CallFuncN.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSkinesNode.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/PanelParts.h"

namespace {
constexpr int kScrollSkeleton = 212;
constexpr float kScrollY = -100;
constexpr float kTextY = 44;
constexpr eng::Color3B kTitleColour(153, 0, 255);
// The slots of the scroll's skeleton that hold its rods.
constexpr const char* kLeftRod = "rodL";
constexpr const char* kRightRod = "rodR";

// Draws its children only inside the banner's opening.
class OpeningClip : public eng::Node {
public:
    static OpeningClip* create(const Add_Scrool_Effect* banner) {
        OpeningClip* clip = eng::makeAutoreleased<OpeningClip>();
        if (clip) clip->banner_ = banner;
        return clip;
    }
    void visit(eng::Renderer& renderer, const eng::Affine& parentToWorld) override {
        eng::Rect opened;
        // With no rods to measure, the children are drawn unclipped. That differs from a measured
        // opening of zero size, where nothing is drawn.
        if (!isVisible() || !banner_ || !banner_->openedRect(opened)) {
            eng::Node::visit(renderer, parentToWorld);
            return;
        }
        if (opened.size.width <= 0 || opened.size.height <= 0) return;
        renderer.pushClip(opened);
        eng::Node::visit(renderer, parentToWorld);
        renderer.popClip();
    }

private:
    const Add_Scrool_Effect* banner_ = nullptr;  // the parent
};

// Where a slot's picture stands in world points; false when it shows none.
bool pictureRect(const CCSkinesNode* slot, eng::Rect& rect) {
    const eng::Sprite* picture = slot ? slot->getSprite() : nullptr;
    if (!picture || !picture->isVisible()) return false;
    const eng::Size size = picture->getContentSize();
    rect = eng::applyToRect(picture->nodeToWorldTransform(), eng::Rect(0, 0, size.width, size.height));
    return true;
}
}  // namespace

Add_Scrool_Effect* Add_Scrool_Effect::create(int id) { return eng::makeAutoreleased<Add_Scrool_Effect>(id); }

bool Add_Scrool_Effect::init(int id) {
    if (!eng::Layer::init()) return false;
    frameCount = 0;
    // Only the low 16 bits of the id are kept, so 65537 would select the same title as 1.
    noticeId = static_cast<uint16_t>(id);
    winSize = eng::Director::shared().getWinSize();
    scrollSpine = CCSpineNode::create(kScrollSkeleton);
    if (scrollSpine) {
        scrollSpine->setPosition(eng::Vec2(winSize.width / 2, kScrollY));
        // The sequence calls Release only after the animation has run, so its length sets how long
        // the banner stays.
        scrollSpine->runAction(eng::Sequence::create(CCRunSpine::create("open", scrollSpine),
                                                     eng::CallFuncN::create(this, &Add_Scrool_Effect::Release),
                                                     nullptr));
        addChild(scrollSpine);
        titleHolder = OpeningClip::create(this);
        if (titleHolder) addChild(titleHolder);
    } else {
        // Without its skeleton the banner has nothing to unroll: it goes at once.
        scheduleOnce([this](float) { Release(this); }, 0, "release");
    }
    schedule(eng::updateSelector(&Add_Scrool_Effect::OnTimer));
    return true;
}

void Add_Scrool_Effect::OnTimer(float) {
    // The test for equality lets the title be made once, though the timer goes on counting.
    if (++frameCount != kTextFrame) return;
    if (eng::Label* label = PanelParts::label(PanelParts::text(kTitleTexts + noticeId), kTitleColour)) {
        label->setPosition(eng::Vec2(winSize.width / 2, kTextY));
        (titleHolder ? titleHolder : this)->addChild(label);
    }
}

bool Add_Scrool_Effect::openedRect(eng::Rect& opened) const {
    if (!scrollSpine) return false;
    const CCSkinesNode* left = nullptr;
    const CCSkinesNode* right = nullptr;
    for (const CCSkinesNode* slot : scrollSpine->getSlotNodes()) {
        if (slot && slot->getName() == kLeftRod) left = slot;
        if (slot && slot->getName() == kRightRod) right = slot;
    }
    eng::Rect l, r;
    if (!pictureRect(left, l) || !pictureRect(right, r)) return false;
    const float x0 = l.maxX(), x1 = r.minX();
    const float y0 = std::min(l.minY(), r.minY()), y1 = std::max(l.maxY(), r.maxY());
    // The opening lies between the inner edges: rods at 100 to 120 and 300 to 320 give x 120 and
    // width 180. Rods that overlap would give a negative width, which becomes 0 and hides the
    // title.
    opened = eng::Rect(x0, y0, std::max(0.0f, x1 - x0), y1 - y0);
    return true;
}

void Add_Scrool_Effect::Release(eng::Node*) {
    // Leaving the parent may drop the last reference, so the guard keeps the object alive until
    // the method has returned.
    eng::RefGuard<Add_Scrool_Effect> keep(this);
    removeFromParentAndCleanup(true);
}
