/*
 * Builds the role page as children of one layer and builds it anew when another role is
 * highlighted or bought: the caller removes all children, then Select_Role adds them again. The
 * carousel layer outlives this because the page holds its own reference to it. Button handlers ask
 * RoleRules or StageRules first and then change the profile, open a dialog, leave for another
 * screen or, online, send a request. What comes later, such as server replies, changed stages and
 * the locked roles' previews, is picked up by OnTimer.
 */
#include "roles/CGameState_Role_Choose.h"

#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "core/logic/RandomSource.h"
#include "engine/CallFuncN.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "net/logic/OnlineRequest.h"
#include "roles/LobbyReplies.h"
#include "roles/RoleCardParts.h"
#include "roles/RolePageParts.h"
#include "roles/logic/RoleRules.h"
#include "roles/logic/StageRules.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CCLayer_Wait.h"
#include "toolkit/CCMyEditBox.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/DialogLayer.h"
#include "toolkit/EffectSound.h"
#include "toolkit/GameMenu_PlayerInfo.h"
#include "toolkit/PanelParts.h"
#include "toolkit/RunStart.h"
#include "toolkit/ScreenRegistry.h"

using namespace RolePageParts;
using PanelParts::picture;
using RoleCardParts::cardX;

namespace {

// the puff over a locked role trying on headgear
constexpr int kPuffSkeleton = 223;
constexpr float kPuffDx = -54;
constexpr float kPuffY = 295;
constexpr float kPuffWait = 2;
// buttons
constexpr int kRoundFace = IMG_ROUND_FACE;
constexpr int kBackLabel = IMG_LABEL_BACK;
constexpr float kCornerInset = 78;  // back and go: 78 from the side, 74 up
constexpr float kCornerY = 74;
constexpr int kItemsFace = IMG_FACE_WIDE;
constexpr float kItemsY = 170;

// Over the other buttons, whose menus are at depth 0, and under the carousel at Z_CAROUSEL.
constexpr int kGoZ = 5;

CCTotalManager* total() { return CCTotalManager::shared(); }
stuAppSave_tag& save() { return total()->appSave; }

void saveProfile() {
    // A failed save is only logged; the change stays in the profile in memory and the page goes
    // on.
    if (!total()->SaveDataData(SAVE_PROFILE)) eng::log("role page: the profile could not be saved");
}

}  // namespace

CGameState_Role_Choose* CGameState_Role_Choose::create() { return eng::makeAutoreleased<CGameState_Role_Choose>(); }

CGameState_Role_Choose::~CGameState_Role_Choose() {
    if (nameBox) nameBox->setDelegate(nullptr);
    // Gives back the reference taken in init; the layer's place among the children is counted
    // separately.
    if (carousel) carousel->release();
}

bool CGameState_Role_Choose::init() {
    if (!eng::Layer::init()) return false;
    windowSize = eng::Director::shared().getWinSize();
    pageRole = static_cast<int16_t>(save().currentRole);
    // Made before the first Select_Role, whose addCarousel draws nothing without it.
    carousel = StageCarouselLayer::create(this);
    if (!carousel) return false;
    // Without this reference, the removal of all children before a rebuild would free the layer
    // and lose its turn.
    carousel->retain();
    Select_Role(static_cast<unsigned short>(pageRole));
    schedule(eng::updateSelector(&CGameState_Role_Choose::OnTimer));
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(TOUCH_PRIO_PAGE);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

bool CGameState_Role_Choose::isOnline() const { return total()->gameMode == MODE_ONLINE; }

// ---- the page build ---------------------------------------------------------------------------

void CGameState_Role_Choose::Select_Role(unsigned short sel) {
    // Only adds children, so whoever calls it for a rebuild must have removed the old ones;
    // otherwise the page would stand there twice.
    windowSize = eng::Director::shared().getWinSize();
    const float w = windowSize.width, h = windowSize.height;
    // Every node pointer of the last build went with its children.
    for (CCSpineNode*& figure : roleSpines) figure = nullptr;
    goNormal = goPressed = nullptr;
    goItem = nullptr;
    goMenu = nullptr;
    if (nameBox) nameBox->setDelegate(nullptr);
    nameBox = nullptr;

    place(this, picture(IMG_MENU_BACKGROUND), eng::Vec2(w / 2, h / 2));
    if (GameMenu_PlayerInfo* bar = GameMenu_PlayerInfo::create()) addChild(bar);
    for (int r = 0; r < kRoleCount; ++r) {
        RoleCardParts::addCard(this, r, sel, this, eng::menuHandler(&CGameState_Role_Choose::ChangeClothes),
                               eng::menuHandler(&CGameState_Role_Choose::Click_Role), TOUCH_PRIO_PAGE);
        addFigure(r, sel);
    }
    addGoButton();
    if (isOnline()) addLobbyControls(sel);
    addButton(kRoundFace, kBackLabel, eng::menuHandler(&CGameState_Role_Choose::backCallback),
              eng::Vec2(kCornerInset, kCornerY), 0);
    addCarousel();
    addButton(kItemsFace, IMG_LABEL_ITEMS, eng::menuHandler(&CGameState_Role_Choose::Goto_Daoju),
              eng::Vec2(w / 2, kItemsY), 0);
}

// The carousel keeps its layer and its turn across a rebuild of the page: the cards of the last
// build go, the layer goes back on the page, and its cards are drawn there afresh.
void CGameState_Role_Choose::addCarousel() {
    if (!carousel) return;
    carousel->Clean_Stage();
    // After a rebuild the layer has no parent and is added again; a node that still has one must
    // not be added a second time.
    if (!carousel->getParent()) addChild(carousel, Z_CAROUSEL);
    carousel->Show_Stage();
}

eng::MenuItemSprite* CGameState_Role_Choose::addButton(int faceId, int labelId, eng::MenuHandler handler, eng::Vec2 at,
                                                       int z, int tag) {
    eng::MenuItemSprite* item = ButtonFactory::labelButton(faceId, labelId, this, handler);
    // The depth and the tag go to the menu, which is the page's child, and not to the item inside
    // it.
    CCMyMenu* menu = menuOf(item, TOUCH_PRIO_PAGE, at);
    if (!menu) return nullptr;
    addChild(menu, z, tag);
    return item;
}

void CGameState_Role_Choose::addFigure(int r, int sel) {
    CCSpineNode* figure = RoleCardParts::cardFigure(r, r == sel);
    if (!figure) return;
    // previewLockedRoles finds the figure by this tag when it puts another in its place, so the
    // tag must stay TAG_FIGURE plus the role.
    addChild(figure, RoleCardParts::kCardZ, TAG_FIGURE + r);
    roleSpines[r] = figure;
}

void CGameState_Role_Choose::changeSkin(short role, CCSpineNode* figure, short head) {
    RoleCardParts::dress(role, figure, head);
}

void CGameState_Role_Choose::addGoButton() {
    // The images come first because the item is created from them; if either is missing, the page
    // has no go button.
    makeGoImages();
    eng::MenuHandler handler = isOnline() ? eng::menuHandler(&CGameState_Role_Choose::Goto_Quick_Match)
                                          : eng::menuHandler(&CGameState_Role_Choose::LeavetoGame);
    goItem = goNormal && goPressed ? eng::MenuItemSprite::create(goNormal, goPressed, this, handler) : nullptr;
    if (!goItem) return;
    // LeavetoGame knows a press of this button by the tag, so the lobby's item, which has another
    // handler, goes without it.
    if (!isOnline()) goItem->setTag(TAG_GO);
    goMenu = menuOf(goItem, TOUCH_PRIO_PAGE, eng::Vec2(windowSize.width - kCornerInset, kCornerY));
    if (goMenu) addChild(goMenu, kGoZ);
}

void CGameState_Role_Choose::makeGoImages() {
    // One test picks both the face and the label: a locked stage in the lobby gives
    // IMG_BTN_ROUND_LOCKED with IMG_LABEL_DUEL_LOCKED, and in single play the same face with
    // IMG_LABEL_LOCKED.
    const bool owned = StageRules::canRunCurrent(save());
    const int face = owned ? kRoundFace : IMG_BTN_ROUND_LOCKED;
    const int label =
        isOnline() ? (owned ? IMG_LABEL_DUEL_GO : IMG_LABEL_DUEL_LOCKED) : (owned ? IMG_LABEL_GO : IMG_LABEL_LOCKED);
    goNormal = pictureWithLabel(face, label);
    // A second node of the same look, since the item needs one for each state and only this one is
    // altered for the pressed look.
    goPressed = pictureWithLabel(face, label);
    if (goPressed) ButtonFactory::makePressedImage(goPressed);
}

// The go button's look follows the current stage.
void CGameState_Role_Choose::stagesShown() {
    makeGoImages();
    // Just the images are exchanged; the item keeps the handler, tag and place that addGoButton
    // gave it. Without an item there is nothing to update.
    if (goItem && goNormal && goPressed) {
        goItem->setNormalImage(goNormal);
        goItem->setSelectedImage(goPressed);
    }
}

void CGameState_Role_Choose::addLobbyControls(int sel) {
    nameBox = LobbyControls::addNameBox(this, sel, this);
    LobbyControls::addFriendButton(this, this, eng::menuHandler(&CGameState_Role_Choose::OpenFriend_List),
                                   TOUCH_PRIO_PAGE);
}

// ---- role cards -------------------------------------------------------------------------------

void CGameState_Role_Choose::Click_Role(eng::Ref* sender) {
    auto* card = dynamic_cast<eng::Node*>(sender);
    if (!card) return;
    // The sender's tag is taken as the role number. It is read here because the rebuild below
    // removes the page's children.
    const int r = card->getTag();
    // Set even for a role that cannot be highlighted, because UnLockRole buys pageRole once the
    // dialog is confirmed. Pressing locked role 2 while role 0 is current makes pageRole 2 and
    // leaves currentRole at 0.
    pageRole = static_cast<int16_t>(r);
    playEffect(SND_CLICK);
    if (RoleRules::canHighlight(save(), r)) {
        removeAllChildrenWithCleanup(true);
        Select_Role(static_cast<unsigned short>(r));
        save().currentRole = r;
        saveProfile();
        return;
    }
    // A role that can neither be highlighted nor has a price above 0 opens no dialog.
    if (RoleRules::price(r) > 0)
        askPrice(this, eng::menuHandler(&CGameState_Role_Choose::UnLockRole), DLG_PRICE_DIAMOND, RoleRules::price(r));
}

// The carousel opens its dialogs through this as well, so the target and handler come from the
// caller and the confirmation goes back to whoever asked.
void CGameState_Role_Choose::askPrice(eng::Ref* target, eng::MenuHandler handler, int kind, int value) {
    RolePriceDialog::open(this, target, handler, kind, value);
}

void CGameState_Role_Choose::closePrice() { RolePriceDialog::close(this); }

void CGameState_Role_Choose::UnLockRole(eng::Ref*) {
    playEffect(SND_CONFIRM);
    // The price dialog goes first, since the next one may open right below.
    closePrice();
    // Every result but Bought leads to the DLG_NO_DIAMOND dialog, and confirming that one opens
    // the shop through sureUnLockRole.
    if (RoleRules::buy(save(), pageRole) != RoleRules::Purchase::Bought) {
        askPrice(this, eng::menuHandler(&CGameState_Role_Choose::sureUnLockRole), DLG_NO_DIAMOND, 0);
        return;
    }
    // Saved before the rebuild, which then shows the bought role highlighted.
    saveProfile();
    removeAllChildrenWithCleanup(true);
    Select_Role(static_cast<unsigned short>(pageRole));
}

void CGameState_Role_Choose::sureUnLockRole(eng::Ref*) {
    playEffect(SND_CONFIRM);
    closePrice();
    ScreenRegistry::openShop();
}

void CGameState_Role_Choose::ChangeClothes(eng::Ref*) {
    playEffect(SND_CLICK);
    ScreenRegistry::replaceWith(LinkedScreen::Wardrobe, kButtonFade);
}

// ---- leaving the page -------------------------------------------------------------------------

void CGameState_Role_Choose::LeavetoGame(eng::Ref* sender) {
    // The cast gives null for a null sender, so a call without a button leaves fromRoleChoose as
    // it is.
    auto* item = dynamic_cast<eng::Node*>(sender);
    if (item && item->getTag() == TAG_GO) total()->fromRoleChoose = 1;
    playEffect(SND_CLICK);
    // The go button can be pressed in its locked look too, so the stage is tested here and a
    // locked one gets the notice instead of a run.
    if (!StageRules::canRunCurrent(save())) {
        Show_Cannot_Use_Stage();
        return;
    }
    eng::Director::shared().resume();
    RunStart::runOrTutorial(kButtonFade);
}

void CGameState_Role_Choose::Goto_Quick_Match(eng::Ref*) {
    playEffect(SND_CLICK);
    if (!StageRules::canRunCurrent(save())) {
        Show_Cannot_Use_Stage();
        return;
    }
    // Nothing is awaited here: the request goes out, the wait layer is shown, and the replies are
    // followed from OnTimer frame by frame.
    total()->userData.send(net::makeRequest(REQ_MATCH_LIST, static_cast<int32_t>(save().playerId)));
    CCLayer_Wait::ShowWait();
}

void CGameState_Role_Choose::Goto_Daoju(eng::Ref*) {
    // Pushed, not replaced: this page stays underneath and is there again when the items screen
    // closes.
    ScreenRegistry::pushScreen(LinkedScreen::UpgradeItems, kButtonFade);
}

void CGameState_Role_Choose::backCallback(eng::Ref*) {
    playEffect(SND_CLICK);
    eng::Director::shared().resume();
    ScreenRegistry::replaceWith(GS_MAIN_MENU, kButtonFade);
}

// The back key takes the same way as the back button; backCallback does not look at its sender.
void CGameState_Role_Choose::keyBackClicked() { backCallback(this); }

// ---- the lobby's friend panel -----------------------------------------------------------------

void CGameState_Role_Choose::OpenFriend_List(eng::Ref*) { LobbyFriendPanel::open(this); }

void CGameState_Role_Choose::DeleteDialog_Frame(eng::Ref*) { LobbyFriendPanel::closeMessage(this); }

// The rename: whenever editing of the name box ends, its text goes to the server.
void CGameState_Role_Choose::editBoxEditingDidEnd(eng::EditBox* box) {
    // In single play nameBox is null, so no box passes this test and no name is sent.
    if (!box || box != nameBox) return;
    LobbyControls::sendName(box->getText());
}

// ---- every frame ------------------------------------------------------------------------------

void CGameState_Role_Choose::OnTimer(float) {
    if (carousel) carousel->followOwnedStages();
    LobbyReplies::followDuelList();
    previewLockedRoles();
    LobbyReplies::follow(this);
}

void CGameState_Role_Choose::previewLockedRoles() {
    using Remover = void (CGameState_Role_Choose::*)(eng::Node*);
    // Indexed by role. Entry 0 is null and never used, as the loop starts at role 1.
    static constexpr Remover kRemovers[kRoleCount] = {nullptr, &CGameState_Role_Choose::Remove_Change_Cloth_Role_1,
                                                      &CGameState_Role_Choose::Remove_Change_Cloth_Role_2,
                                                      &CGameState_Role_Choose::Remove_Change_Cloth_Role_3};
    for (int r = 1; r < kRoleCount; ++r) {
        // The puff serves as the timer: while a role's puff is on the page, its figure is left
        // alone, and the first frame without it dresses the role anew.
        if (!RoleRules::showsPreview(save(), r) || getChildByTag(TAG_PUFF + r)) continue;
        const int16_t head = RoleRules::previewHead(RandomSource::game().below(RoleRules::kPreviewChoices));
        // The old figure goes before the new one takes its tag. The pointer is cleared as well, so
        // it does not point at a removed node if no new figure can be made.
        removeChildByTag(TAG_FIGURE + r);
        roleSpines[r] = nullptr;
        if (CCSpineNode* figure = RoleCardParts::tryingOnFigure(r, head)) {
            addChild(figure, RoleCardParts::kCardZ, TAG_FIGURE + r);
            roleSpines[r] = figure;
        }
        CCSpineNode* puff = CCSpineNode::create(kPuffSkeleton);
        if (!puff) continue;  // without the puff the figure would be redressed on every frame
        puff->setPosition(cardX(r) + kPuffDx, kPuffY);
        // The puff waits 2 seconds, plays its animation and then calls the role's remover, which
        // takes it off the page and so starts the next round.
        puff->runAction(eng::Sequence::create(eng::DelayTime::create(kPuffWait), CCRunSpine::create("animation"),
                                              eng::CallFuncN::create(this, kRemovers[r])));
        addChild(puff, RoleCardParts::kCardZ, TAG_PUFF + r);
    }
}

// The three removers differ only in the role, because the callback at the end of the puff's
// sequence passes a node and no role number.
void CGameState_Role_Choose::Remove_Change_Cloth_Role_1(eng::Node*) { removeChildByTag(TAG_PUFF + 1); }
void CGameState_Role_Choose::Remove_Change_Cloth_Role_2(eng::Node*) { removeChildByTag(TAG_PUFF + 2); }
void CGameState_Role_Choose::Remove_Change_Cloth_Role_3(eng::Node*) { removeChildByTag(TAG_PUFF + 3); }
