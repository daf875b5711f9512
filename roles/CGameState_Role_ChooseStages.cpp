// The page's side of the stage carousel: the carousel's calls handed on to its layer, the touches
// the page takes handed to it, and the notice of a locked stage that Go shows.
#include "core/logic/ImageIds.h"
#include "engine/CallFuncN.h"
#include "engine/DelayTime.h"
#include "engine/FadeOut.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "roles/CGameState_Role_Choose.h"
#include "roles/RolePageParts.h"
#include "toolkit/PanelParts.h"

using namespace RolePageParts;
using PanelParts::picture;

namespace {

// Half of this size is also where the text goes: (166, 44), the middle of the frame.
const eng::Size kNoticeSize(332, 88);

}  // namespace

// ---- the carousel's calls ---------------------------------------------------------------------

void CGameState_Role_Choose::Show_Stage() {
    // Without a carousel the forwarding calls do nothing, so a caller need not ask first whether
    // the page has one.
    if (carousel) carousel->Show_Stage();
}

void CGameState_Role_Choose::Clean_Stage() {
    if (carousel) carousel->Clean_Stage();
}

void CGameState_Role_Choose::adjustPosition() {
    if (carousel) carousel->adjustPosition();
}

void CGameState_Role_Choose::TurnLeft_Stage(eng::Ref* sender) {
    if (carousel) carousel->TurnLeft_Stage(sender);
}

void CGameState_Role_Choose::TurnRight_Stage(eng::Ref* sender) {
    if (carousel) carousel->TurnRight_Stage(sender);
}

void CGameState_Role_Choose::Click_Change_Stage(eng::Ref* sender) {
    if (carousel) carousel->Click_Change_Stage(sender);
}

void CGameState_Role_Choose::Buy_Stage(eng::Ref* sender) {
    if (carousel) carousel->Buy_Stage(sender);
}

void CGameState_Role_Choose::sure_Buy_Stage(eng::Ref* sender) {
    if (carousel) carousel->sure_Buy_Stage(sender);
}

const StageCarousel::Angles& CGameState_Role_Choose::getStageAngles() const {
    // Static because the method returns a reference: a local empty set would be gone before the
    // caller could read it.
    static const StageCarousel::Angles kNone{};
    return carousel ? carousel->getStageAngles() : kNone;
}

// A caller must test the result: it is null when the page has no carousel.
eng::MenuItemSprite* CGameState_Role_Choose::getStageItem(int stage) const {
    return carousel ? carousel->getStageItem(stage) : nullptr;
}

CCMyMenu* CGameState_Role_Choose::getStageMenu(int stage) const {
    return carousel ? carousel->getStageMenu(stage) : nullptr;
}

eng::Rect CGameState_Role_Choose::getVisibleRect() const { return carousel ? carousel->getVisibleRect() : eng::Rect(); }

// ---- touches ----------------------------------------------------------------------------------

// The page claims every touch and lets it pass on; the carousel follows one finger at a time.
bool CGameState_Role_Choose::touchBegan(eng::Touch* touch) {
    // The carousel's own answer is not asked. The page says true either way, and later hands on
    // the moves and the end with their touch, by which the carousel can tell its finger from
    // another.
    if (carousel) carousel->beginDrag(touch);
    return true;
}

void CGameState_Role_Choose::touchMoved(eng::Touch* touch) {
    if (carousel) carousel->moveDrag(touch);
}

void CGameState_Role_Choose::touchEnded(eng::Touch* touch) {
    if (carousel) carousel->endDrag(touch);
}

// A cancelled touch ends the drag as a lifted finger does, so the carousel does not go on
// following a touch that will send nothing more.
void CGameState_Role_Choose::touchCancelled(eng::Touch* touch) { touchEnded(touch); }

void CGameState_Role_Choose::onExit() {
    // The page can leave while a finger is still down, so the drag is given up here, before the
    // base class takes the page off.
    if (carousel) carousel->dropFinger();
    eng::Layer::onExit();
}

// ---- the locked-stage notice ------------------------------------------------------------------

void CGameState_Role_Choose::Show_Cannot_Use_Stage() {
    if (eng::Scale9Sprite* notice = nineSlice(IMG_FRAME_NOTICE, kNoticeSize)) {
        notice->setPosition(windowSize.width / 2, windowSize.height / 2);
        if (eng::Sprite* text = picture(IMG_TEXT_STAGE_LOCKED)) {
            // The fade runs on the text alone; the frame has no action and stands until it is
            // removed.
            text->runAction(eng::FadeOut::create(kNoticeSeconds));
            place(notice, text, eng::Vec2(kNoticeSize.width / 2, kNoticeSize.height / 2));
        }
        addChild(notice, Z_DIALOG, TAG_STAGE_NOTICE);
    }
    // Runs on the page, for the same kNoticeSeconds as the fade, so the frame goes when the text
    // has faded out. It is queued even when no frame could be made.
    runAction(eng::Sequence::create(eng::DelayTime::create(kNoticeSeconds),
                                    eng::CallFuncN::create(this, &CGameState_Role_Choose::Remove_Cannot_Use_Stage)));
}

void CGameState_Role_Choose::Remove_Cannot_Use_Stage(eng::Node*) { removeChildByTag(TAG_STAGE_NOTICE); }
