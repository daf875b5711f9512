#include "roles/CGameState_Role_Choose.h"

#include <cstring>
#include <string>

#include "core/logic/ImageIds.h"
#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/RandomSource.h"
#include "engine/CallFuncN.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "net/logic/OnlineRequest.h"
#include "roles/RolePageParts.h"
#include "roles/logic/RoleRules.h"
#include "roles/logic/StageRules.h"
#include "toolkit/EffectSound.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CCLayer_Wait.h"
#include "toolkit/CCMyEditBox.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/DialogLayer.h"
#include "toolkit/DressOutfit.h"
#include "toolkit/GameMenu_PlayerInfo.h"
#include "toolkit/RunStart.h"
#include "toolkit/ScreenRegistry.h"

using namespace RolePageParts;
using PanelParts::picture;

namespace {

constexpr int kBackground = 5001;
// role cards
constexpr int kCardBase = 7425;
constexpr int kWardrobeLabel = 5201;
constexpr int kCardFrame = 7445;
const eng::Size kFrameSize(170, 142);
constexpr int kSelectedMark = 5330;
constexpr int kLock = 5101;
constexpr int kTrialIcon = 5306;
constexpr int kPriceDigits = 5152;
constexpr int kDiamond = 5067;
constexpr float kCardX0 = 101;
constexpr float kCardStep = 200;
constexpr float kBaseY = 237;
constexpr float kFrameY = 300;
constexpr float kFigureY = 246;
constexpr float kSelectedMarkLift = 5;  // the mark stands out of the unpressed frame's corner
constexpr float kTrialIconDx = 28;      // from the frame's middle
constexpr float kTrialIconDrop = 20;    // from the frame's top
constexpr float kPriceDx = -13;
constexpr float kPriceY = 251;
constexpr float kPriceScale = 0.85f;
constexpr float kPriceIconX = -15;
// the puff over a locked role trying on headgear
constexpr int kPuffSkeleton = 223;
constexpr float kPuffDx = -54;
constexpr float kPuffY = 295;
constexpr float kPuffWait = 2;
// buttons
constexpr int kRoundFace = IMG_ROUND_FACE;
constexpr int kLockedFace = 5345;
constexpr int kGoLabel = 5216, kGoLockedLabel = 5346;
constexpr int kDuelLabel = 7441, kDuelLockedLabel = 7444;
constexpr int kBackLabel = IMG_LABEL_BACK;
constexpr float kCornerInset = 78;  // back and go: 78 from the side, 74 up
constexpr float kCornerY = 74;
constexpr int kItemsFace = IMG_FACE_WIDE;
constexpr int kItemsLabel = 5225;
constexpr float kItemsY = 170;
// the lobby
constexpr int kNameBoxImage = 5000;
constexpr float kNameBoxX0 = 86;
constexpr float kNameBoxY = 354;
constexpr int kNameBoxZ = 6;
constexpr const char* kNameFont = "fonts/Paint Boy.ttf";
constexpr float kNameFontSize = 25;
constexpr int kFriendTab = 7422;
constexpr int kFriendFace = 7421;
constexpr int kFriendSkeleton = 224;
constexpr float kFriendDrop = 64;
constexpr int kLobbyZ = 5;

constexpr int kGoZ = 5;
constexpr int kSelectedBaseZ = 2;
constexpr int kCardZ = 1;
constexpr int kPriceZ = 2;

float cardX(int role) { return kCardX0 + kCardStep * static_cast<float>(role); }

CCTotalManager* total() { return CCTotalManager::shared(); }
stuAppSave_tag& save() { return total()->appSave; }

void saveProfile() {
    if (!total()->SaveDataData(SAVE_PROFILE)) eng::log("role page: the profile could not be saved");
}

// Puts a mark on a frame image at the point given from the frame's and the mark's sizes.
void addMark(eng::Node* frame, int imageId, eng::Vec2 (*at)(eng::Size f, eng::Size m)) {
    eng::Sprite* mark = picture(imageId);
    if (frame && mark) place(frame, mark, at(frame->getContentSize(), mark->getContentSize()));
}

// The marks of a card's frame image, as the card's look asks.
void addFrameMarks(eng::Node* frame, const RoleRules::CardLook& look, bool pressedImage) {
    if (look.selectedMark) {
        if (pressedImage)
            addMark(frame, kSelectedMark,
                    [](eng::Size f, eng::Size m) { return eng::Vec2(f.width - m.width / 2, f.height - m.height / 2); });
        else
            addMark(frame, kSelectedMark, [](eng::Size f, eng::Size m) {
                return eng::Vec2(f.width - m.width / 2 + kSelectedMarkLift,
                                 f.height - m.height / 2 + kSelectedMarkLift);
            });
    }
    if (look.lock)
        addMark(frame, kLock,
                [](eng::Size f, eng::Size m) { return eng::Vec2(f.width - m.width / 2, f.height - m.height / 2); });
    if (look.trialRuns > 0) {
        eng::Sprite* icon = picture(kTrialIcon);
        if (!icon) return;
        const eng::Vec2 at(kFrameSize.width / 2 + kTrialIconDx, kFrameSize.height - kTrialIconDrop);
        place(frame, icon, at);
        place(frame, digits(look.trialRuns, kPriceDigits), eng::Vec2(at.x + icon->getContentSize().width / 2, at.y));
    }
}

// The name the server gave the player, read within its 32 bytes.
std::string playerName() {
    const char* name = total()->userData.myName;
    return std::string(name, strnlen(name, sizeof total()->userData.myName));
}

}  // namespace

CGameState_Role_Choose* CGameState_Role_Choose::create() { return eng::makeAutoreleased<CGameState_Role_Choose>(); }

CGameState_Role_Choose::~CGameState_Role_Choose() {
    if (nameBox) nameBox->setDelegate(nullptr);
}

bool CGameState_Role_Choose::init() {
    if (!eng::Layer::init()) return false;
    windowSize = eng::Director::shared().getWinSize();
    const stuAppSave_tag& s = save();
    pageRole = static_cast<int16_t>(s.currentRole);
    stageAngles = StageCarousel::initialAngles(s.currentStage);
    stageToBuy = static_cast<int16_t>(s.currentStage);
    std::memcpy(stageOwnedSeen, s.stageOwned, sizeof stageOwnedSeen);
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
    windowSize = eng::Director::shared().getWinSize();
    const float w = windowSize.width, h = windowSize.height;
    // Every node pointer of the last build went with its children.
    for (CCSpineNode*& figure : roleSpines) figure = nullptr;
    for (int s = 0; s < kStageCount; ++s) stageItems[s] = nullptr, stageMenus[s] = nullptr;
    goNormal = goPressed = nullptr;
    goItem = nullptr;
    goMenu = nullptr;
    if (nameBox) nameBox->setDelegate(nullptr);
    nameBox = nullptr;

    place(this, picture(kBackground), eng::Vec2(w / 2, h / 2));
    if (GameMenu_PlayerInfo* bar = GameMenu_PlayerInfo::create()) addChild(bar);
    for (int r = 0; r < kRoleCount; ++r) {
        addRoleCard(r, sel);
        addFigure(r, sel);
    }
    addGoButton();
    if (isOnline()) addLobbyControls(sel);
    addButton(kRoundFace, kBackLabel, eng::menuHandler(&CGameState_Role_Choose::backCallback),
              eng::Vec2(kCornerInset, kCornerY), 0);
    Show_Stage();
    addButton(kItemsFace, kItemsLabel, eng::menuHandler(&CGameState_Role_Choose::Goto_Daoju), eng::Vec2(w / 2, kItemsY),
              0);
}

eng::MenuItemSprite* CGameState_Role_Choose::addButton(int faceId, int labelId, eng::MenuHandler handler, eng::Vec2 at,
                                                       int z, int tag) {
    eng::MenuItemSprite* item = ButtonFactory::labelButton(faceId, labelId, this, handler);
    CCMyMenu* menu = menuOf(item, TOUCH_PRIO_PAGE, at);
    if (!menu) return nullptr;
    addChild(menu, z, tag);
    return item;
}

void CGameState_Role_Choose::addRoleCard(int r, int sel) {
    const float x = cardX(r);
    const RoleRules::CardLook look = RoleRules::cardLook(save(), r, sel);
    // The base: the wardrobe button under the highlighted role, a plain plate under the others.
    if (r == sel) {
        addButton(kCardBase, kWardrobeLabel, eng::menuHandler(&CGameState_Role_Choose::ChangeClothes),
                  eng::Vec2(x, kBaseY), kSelectedBaseZ);
    } else if (eng::Sprite* base = picture(kCardBase)) {
        base->setPosition(x, kBaseY);
        addChild(base, kCardZ);
    }
    // The frame, with its marks on both images.
    eng::Scale9Sprite* normal = nineSlice(kCardFrame, kFrameSize);
    eng::Scale9Sprite* pressed = nineSlice(kCardFrame, kFrameSize);
    if (normal && pressed) {
        addFrameMarks(normal, look, false);
        addFrameMarks(pressed, look, true);
        ButtonFactory::makePressedImage(pressed);
        eng::MenuHandler handler = r == sel ? eng::menuHandler(&CGameState_Role_Choose::ChangeClothes)
                                            : eng::menuHandler(&CGameState_Role_Choose::Click_Role);
        if (eng::MenuItemSprite* frame = eng::MenuItemSprite::create(normal, pressed, this, handler)) {
            frame->setTag(r);
            if (CCMyMenu* menu = menuOf(frame, TOUCH_PRIO_PAGE, eng::Vec2(x, kFrameY))) addChild(menu, kCardZ);
        }
    }
    // The price of a role not yet bought, with a diamond.
    if (look.price) {
        if (CDrawNumber* price = digits(RoleRules::price(r), kPriceDigits)) {
            price->setPosition(x + kPriceDx, kPriceY);
            price->setScale(kPriceScale);
            place(price, picture(kDiamond), eng::Vec2(kPriceIconX, 0));
            addChild(price, kPriceZ);
        }
    }
}

void CGameState_Role_Choose::addFigure(int r, int sel) {
    CCSpineNode* figure = CCSpineNode::create(r);
    if (!figure) return;
    figure->setPosition(cardX(r), kFigureY);
    if (r == ROLE_MONK) {
        figure->MySetSking("toushi", "player4_tstg0");
        figure->MySetSking("head", "player4_tstou0");
    }
    changeSkin(static_cast<short>(r), figure, 0);
    figure->runAction(eng::RepeatForever::create(CCRunSpine::create(r == sel ? "run" : "standby")));
    addChild(figure, kCardZ, TAG_FIGURE + r);
    roleSpines[r] = figure;
}

void CGameState_Role_Choose::changeSkin(short role, CCSpineNode* figure, short head) {
    if (!figure) return;
    for (int16_t id : RoleRules::cardHeads(save(), role, head)) DressHead(figure, role, id);
}

void CGameState_Role_Choose::addGoButton() {
    makeGoImages();
    eng::MenuHandler handler = isOnline() ? eng::menuHandler(&CGameState_Role_Choose::Goto_Quick_Match)
                                          : eng::menuHandler(&CGameState_Role_Choose::LeavetoGame);
    goItem = goNormal && goPressed ? eng::MenuItemSprite::create(goNormal, goPressed, this, handler) : nullptr;
    if (!goItem) return;
    if (!isOnline()) goItem->setTag(TAG_GO);
    goMenu = menuOf(goItem, TOUCH_PRIO_PAGE, eng::Vec2(windowSize.width - kCornerInset, kCornerY));
    if (goMenu) addChild(goMenu, kGoZ);
}

void CGameState_Role_Choose::makeGoImages() {
    const bool owned = StageRules::canRunCurrent(save());
    const int face = owned ? kRoundFace : kLockedFace;
    const int label = isOnline() ? (owned ? kDuelLabel : kDuelLockedLabel) : (owned ? kGoLabel : kGoLockedLabel);
    goNormal = pictureWithLabel(face, label);
    goPressed = pictureWithLabel(face, label);
    if (goPressed) ButtonFactory::makePressedImage(goPressed);
}

void CGameState_Role_Choose::addLobbyControls(int sel) {
    const float w = windowSize.width, h = windowSize.height;
    eng::Sprite* plate = picture(kNameBoxImage);
    if (CCMyEditBox* box =
            plate ? CCMyEditBox::create(TOUCH_PRIO_NAME_BOX, plate->getContentSize(), kNameBoxImage) : nullptr) {
        box->setText(playerName());
        box->setPosition(eng::Vec2(kNameBoxX0 + kCardStep * static_cast<float>(sel), kNameBoxY));
        box->setFont(kNameFont, kNameFontSize);
        box->setFontColor(eng::Color3B(255, 0, 0));
        box->setPlaceHolder("");
        box->setPlaceholderFontColor(eng::Color3B(255, 255, 255));
        box->setMaxLength(kNameLength);
        box->setReturnType(eng::EditBoxReturnType::DONE);
        box->setDelegate(this);
        addChild(box, kNameBoxZ);
        nameBox = box;
    }
    if (eng::Sprite* tab = picture(kFriendTab)) {
        tab->setPosition(w - tab->getContentSize().width / 2, h / 2 - kFriendDrop);
        addChild(tab, kLobbyZ, TAG_FRIEND_TAB);
    }
    // The friend button: its picture carries the animated friend figure, on both images.
    auto friendFace = [](bool pressedImage) -> eng::Sprite* {
        eng::Sprite* face = picture(kFriendFace);
        if (!face) return nullptr;
        if (CCSpineNode* figure = CCSpineNode::create(kFriendSkeleton)) {
            figure->runAction(eng::RepeatForever::create(CCRunSpine::create("animation")));
            place(face, figure, eng::Vec2(face->getContentSize().width / 2, face->getContentSize().height / 2));
        }
        if (pressedImage) ButtonFactory::makePressedImage(face);
        return face;
    };
    eng::Sprite* normal = friendFace(false);
    eng::Sprite* pressed = friendFace(true);
    if (normal && pressed) {
        eng::MenuItemSprite* item = eng::MenuItemSprite::create(
            normal, pressed, this, eng::menuHandler(&CGameState_Role_Choose::OpenFriend_List));
        const eng::Vec2 at(w - normal->getContentSize().width / 2, h / 2 - kFriendDrop);
        if (CCMyMenu* menu = menuOf(item, TOUCH_PRIO_PAGE, at)) addChild(menu, kLobbyZ, TAG_FRIEND_BUTTON);
    }
}

// ---- role cards -------------------------------------------------------------------------------

void CGameState_Role_Choose::Click_Role(eng::Ref* sender) {
    auto* card = dynamic_cast<eng::Node*>(sender);
    if (!card) return;
    const int r = card->getTag();
    pageRole = static_cast<int16_t>(r);
    playEffect(SND_CLICK);
    if (RoleRules::canHighlight(save(), r)) {
        removeAllChildrenWithCleanup(true);
        Select_Role(static_cast<unsigned short>(r));
        save().currentRole = r;
        saveProfile();
        return;
    }
    if (RoleRules::price(r) > 0)
        addPriceDialog(eng::menuHandler(&CGameState_Role_Choose::UnLockRole), DLG_PRICE_DIAMOND, RoleRules::price(r));
}

void CGameState_Role_Choose::addPriceDialog(eng::MenuHandler handler, int kind, int value) {
    if (DialogLayer* dialog = DialogLayer::create(this, handler, kind, value)) addChild(dialog, Z_DIALOG, TAG_DIALOG);
}

void CGameState_Role_Choose::UnLockRole(eng::Ref*) {
    playEffect(SND_CONFIRM);
    removeChildByTag(TAG_DIALOG);
    if (RoleRules::buy(save(), pageRole) != RoleRules::Purchase::Bought) {
        addPriceDialog(eng::menuHandler(&CGameState_Role_Choose::sureUnLockRole), DLG_NO_DIAMOND, 0);
        return;
    }
    saveProfile();
    removeAllChildrenWithCleanup(true);
    Select_Role(static_cast<unsigned short>(pageRole));
}

void CGameState_Role_Choose::sureUnLockRole(eng::Ref*) {
    playEffect(SND_CONFIRM);
    removeChildByTag(TAG_DIALOG);
    ScreenRegistry::openShop();
}

void CGameState_Role_Choose::ChangeClothes(eng::Ref*) {
    playEffect(SND_CLICK);
    ScreenRegistry::replaceWith(LinkedScreen::Wardrobe, kButtonFade);
}

// ---- leaving the page -------------------------------------------------------------------------

void CGameState_Role_Choose::LeavetoGame(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    if (item && item->getTag() == TAG_GO) total()->fromRoleChoose = 1;
    playEffect(SND_CLICK);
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
    total()->userData.send(net::makeRequest(REQ_MATCH_LIST, static_cast<int32_t>(save().playerId)));
    CCLayer_Wait::ShowWait();
}

void CGameState_Role_Choose::Goto_Daoju(eng::Ref*) {
    ScreenRegistry::pushScreen(LinkedScreen::UpgradeItems, kButtonFade);
}

void CGameState_Role_Choose::backCallback(eng::Ref*) {
    playEffect(SND_CLICK);
    eng::Director::shared().resume();
    ScreenRegistry::replaceWith(GS_MAIN_MENU, kButtonFade);
}

void CGameState_Role_Choose::keyBackClicked() { backCallback(this); }

// ---- the lobby's friend panel -----------------------------------------------------------------

void CGameState_Role_Choose::OpenFriend_List(eng::Ref*) {
    FriendPanelTags tags;
    tags.firstPiece = kFriendPanelFirstTag;
    tags.closedButton = TAG_FRIEND_BUTTON;
    tags.closedTab = TAG_FRIEND_TAB;
    tags.messageBox = kMessageBoxTags[0];
    tags.messageCatcher = kMessageBoxTags[1];
    tags.confirmation = TAG_DIALOG;
    tags.notice = TAG_SEND_NOTICE;
    ScreenRegistry::openFriendPanel(this, tags);
}

// The panel closes its message box and shows the message-sent notice; without a panel there is
// only the box to take away.
void CGameState_Role_Choose::DeleteDialog_Frame(eng::Ref*) {
    if (ScreenRegistry::closeFriendMessage(this)) return;
    for (int tag : kMessageBoxTags) removeChildrenTagged(tag, tag);
}

// The rename: whenever editing of the name box ends, its text goes to the server (cut to the name
// field at a character boundary). Nothing waits for the answer, which only updates the name kept.
void CGameState_Role_Choose::editBoxEditingDidEnd(eng::EditBox* box) {
    if (!box || box != nameBox) return;
    OnlineRequest rename = net::makeRequest(REQ_SET_NAME, static_cast<int32_t>(save().playerId));
    rename.text = box->getText();
    total()->userData.send(rename);
}

void CGameState_Role_Choose::removeChildrenTagged(int first, int last) {
    for (int tag = first; tag <= last; ++tag)
        while (eng::Node* child = getChildByTag(tag)) child->removeFromParentAndCleanup(true);
}

// ---- every frame ------------------------------------------------------------------------------

void CGameState_Role_Choose::OnTimer(float) {
    const stuAppSave_tag& s = save();
    if (std::memcmp(stageOwnedSeen, s.stageOwned, sizeof stageOwnedSeen) != 0) {
        std::memcpy(stageOwnedSeen, s.stageOwned, sizeof stageOwnedSeen);
        Clean_Stage();
        Show_Stage();
    }
    CUserData& client = total()->userData;
    if (client.matchListDone) {
        client.matchListDone = 0;
        eng::Director::shared().resume();
        ScreenRegistry::replaceWith(LinkedScreen::QuickMatch);
    }
    previewLockedRoles();
    actOnLobbyFlags();
}

void CGameState_Role_Choose::previewLockedRoles() {
    using Remover = void (CGameState_Role_Choose::*)(eng::Node*);
    static constexpr Remover kRemovers[kRoleCount] = {nullptr, &CGameState_Role_Choose::Remove_Change_Cloth_Role_1,
                                                      &CGameState_Role_Choose::Remove_Change_Cloth_Role_2,
                                                      &CGameState_Role_Choose::Remove_Change_Cloth_Role_3};
    for (int r = 1; r < kRoleCount; ++r) {
        if (!RoleRules::showsPreview(save(), r) || getChildByTag(TAG_PUFF + r)) continue;
        const int16_t head = RoleRules::previewHead(RandomSource::game().below(RoleRules::kPreviewChoices));
        const float x = cardX(r);
        removeChildByTag(TAG_FIGURE + r);
        roleSpines[r] = nullptr;
        if (CCSpineNode* figure = CCSpineNode::create(r)) {
            figure->setPosition(x, kFigureY);
            changeSkin(static_cast<short>(r), figure, head);
            figure->runAction(eng::RepeatForever::create(CCRunSpine::create("standby")));
            addChild(figure, kCardZ, TAG_FIGURE + r);
            roleSpines[r] = figure;
        }
        CCSpineNode* puff = CCSpineNode::create(kPuffSkeleton);
        if (!puff) continue;  // without the puff the figure would be redressed on every frame
        puff->setPosition(x + kPuffDx, kPuffY);
        puff->runAction(eng::Sequence::create(eng::DelayTime::create(kPuffWait), CCRunSpine::create("animation"),
                                              eng::CallFuncN::create(this, kRemovers[r])));
        addChild(puff, kCardZ, TAG_PUFF + r);
    }
}

void CGameState_Role_Choose::Remove_Change_Cloth_Role_1(eng::Node*) { removeChildByTag(TAG_PUFF + 1); }
void CGameState_Role_Choose::Remove_Change_Cloth_Role_2(eng::Node*) { removeChildByTag(TAG_PUFF + 2); }
void CGameState_Role_Choose::Remove_Change_Cloth_Role_3(eng::Node*) { removeChildByTag(TAG_PUFF + 3); }

void CGameState_Role_Choose::actOnLobbyFlags() {
    CUserData& client = total()->userData;
    if (client.mailBoxDone) {
        client.mailBoxDone = 0;
        eng::Director::shared().resume();
        ScreenRegistry::replaceWith(LinkedScreen::MailBox);
    } else if (client.sendMailDone) {
        client.sendMailDone = 0;
        DeleteDialog_Frame(nullptr);
    } else if (client.deleteFriendDone) {
        client.deleteFriendDone = 0;
        removeChildrenTagged(kFriendPanelFirstTag, kFriendPanelLastTag);
        OpenFriend_List(nullptr);
    } else if (client.matchPlayerDone) {
        client.matchPlayerDone = 0;
        eng::Director::shared().resume();
        ScreenRegistry::replaceWith(LinkedScreen::Duel);
    }
}
