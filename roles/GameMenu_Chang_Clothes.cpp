/*
 * Builds one role's wardrobe from the shared profile and turns presses on its rows into changes of
 * that profile. init checks the role and calls OnTimer, which lays the frame, the rows and the
 * preview. A row button carries its slot in its tag; a buy press remembers the slot and opens a
 * price dialog, whose confirmation does the buying. WardrobeRules decides each change, and a
 * change that succeeds is saved and followed by a rebuild, which replaces every child. Only the
 * scroll offset and the preview's choices outlive a rebuild, so they must be set before it.
 */
#include "roles/GameMenu_Chang_Clothes.h"

#include "core/CCImageManager.h"
#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/RepeatForever.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "roles/WardrobeRowParts.h"
#include "roles/logic/WardrobeRules.h"
#include "toolkit/Add_Scrool_Effect.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/DialogLayer.h"
#include "toolkit/DressOutfit.h"
#include "toolkit/EffectSound.h"
#include "toolkit/GameMenu_PlayerInfo.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ScreenRegistry.h"
#include "toolkit/ScreenScene.h"

using PanelParts::picture;

namespace {

constexpr int kRoundButton = IMG_ROUND_FACE;
constexpr int kBackLabel = IMG_LABEL_BACK;
// Above the list and the preview, which are added at 1.
constexpr int kBannerZ = 14;

constexpr float kBackX = 78, kBackY = 74;
constexpr float kPanelWidth = 680, kPanelHeight = 248, kPanelY = 262;
constexpr float kHeaderY = 374;
constexpr float kHeaderCornerY = 372;
constexpr float kHeaderInset = 5;     // the strip starts this far inside the panel's left edge
// The limit is on a copy's offset, not on its right end. A strip 102 wide steps by 100, so copies
// start at 0 to 600, seven in all, and the last one reaches 702 from the first one's left edge.
constexpr float kHeaderSpan = 660;    // copies are laid while their offset is below this
constexpr float kHeaderOverlap = 2;   // neighbouring copies overlap by this much
constexpr float kCornerOut = 5;       // the left corner stands this far outside the panel
constexpr float kRightCornerX = 612;  // from the panel's left edge
constexpr float kTitleY = 351;
constexpr float kWeaponTitleDx = -221;
constexpr float kHeadTitleDx = 83;
constexpr float kStandWidth = 266, kStandHeight = 120, kStandY = 71;
constexpr float kPreviewY = 32;
// Rows are not measured from this height: rowCentre counts down from kListContent, 595.
constexpr float kContainerHeight = 600;

// Weapon rows, in list coordinates.
constexpr float kWeaponFrameLeft = 20;
constexpr float kWeaponMarkX = 100;
constexpr float kWeaponButtonX = 260;
constexpr float kWeaponLockX = 142.5f;
// Headgear rows: x from the window's middle, buttons from the list's left.
constexpr float kHeadFrameDx = 10;
constexpr float kHeadLockDx = 50;
constexpr float kHeadButtonX = 570;
constexpr float kLockDrop = 5;

// A picture with another centred on it.
eng::Sprite* plateWith(int plateId, int labelId) {
    // Null only when the plate is missing; without its label the plate comes back bare. The label
    // is the plate's child, so its position counts from the plate's corner and it moves with the
    // plate.
    eng::Sprite* plate = picture(plateId);
    if (!plate) return nullptr;
    if (eng::Sprite* label = picture(labelId)) {
        label->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
        plate->addChild(label);
    }
    return plate;
}

eng::Scale9Sprite* nineSlice(int id, float width, float height) {
    // Null when the frame or the sprite cannot be had; callers then leave the piece out.
    eng::SpriteFrame* frame = CCImageManager::shared()->GetCCFrameById(id);
    eng::Scale9Sprite* s = frame ? eng::Scale9Sprite::createWithSpriteFrame(frame) : nullptr;
    if (s) s->setPreferredSize(eng::Size(width, height));
    return s;
}

// A null sender, or one that is not a node, gives -1. Less any of the tag bases that is a negative
// slot, such as -1 - 6 = -7, which the handlers pass to WardrobeRules before they act on it.
int tagOf(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    return node ? node->getTag() : -1;
}

}  // namespace

eng::Scene* GameMenu_Chang_Clothes::scene(unsigned short shownRole) { return sceneOf(create(shownRole)); }

GameMenu_Chang_Clothes* GameMenu_Chang_Clothes::create(unsigned short shownRole) {
    return eng::makeAutoreleased<GameMenu_Chang_Clothes>(shownRole);
}

bool GameMenu_Chang_Clothes::init(unsigned short shownRole) {
    if (!eng::Layer::init()) return false;
    // The role later indexes WEAPON_TABLE and WEAPON_SLOT_IDS with no further check, so a bad one
    // has to stop here.
    if (!WardrobeRules::validRole(shownRole)) {
        eng::log("wardrobe: no role %u", unsigned(shownRole));
        return false;
    }
    winSize = eng::Director::shared().getWinSize();
    role = shownRole;
    // Without the picture the height stays 0, and rowCentre then gives the top line of a row
    // instead of its middle.
    if (eng::Sprite* frame = picture(IMG_WARDROBE_ROW)) rowFrameHeight = frame->getContentSize().height;
    // Read before the first build, because addPreview picks the animation by this slot. Later only
    // EquipWeapon changes it.
    previewWeaponSlot =
        static_cast<int16_t>(WardrobeRules::firstEquippedWeapon(CCTotalManager::shared()->appSave, role));
    setKeypadEnabled(true);
    // A direct call, and the last step that matters: the build reads winSize, role, rowFrameHeight
    // and previewWeaponSlot, all set above.
    OnTimer(0);
    return true;
}

eng::Rect GameMenu_Chang_Clothes::listRect() const {
    // The same corner and size that OnTimer gives itemList; change both together, or buttons will
    // refuse presses inside the visible list. In a window 800 wide it spans x 80 to 720 and y 154
    // to 334.
    return eng::Rect(winSize.width / 2 - kListWidth / 2, kListBottom, kListWidth, kListHeight);
}

float GameMenu_Chang_Clothes::rowCentre(int row) const {
    // Row 0 is at the top, and y falls as the row number grows. With a frame 80 high, row 0 is
    // centred at 595 - 40 = 555 and row 6 at 595 - 510 - 40 = 45, so seven rows fill the 595
    // points.
    return kListContent - kRowPitch * static_cast<float>(row) - rowFrameHeight / 2;
}

// ---- the build ----

void GameMenu_Chang_Clothes::OnTimer(float) {
    // The unlock comes before the rows are made, so that they already show its result; the profile
    // is written only when something was unlocked.
    stuAppSave_tag& save = CCTotalManager::shared()->appSave;
    // Levels reached since the last visit unlock their items for gold, for good.
    if (WardrobeRules::unlockByLevel(save, role)) (void)CCTotalManager::shared()->SaveDataData(SAVE_PROFILE);

    addFrame();

    listContainer = eng::Layer::create();
    // The row methods add their pictures to the container unchecked and depend on this test.
    if (listContainer) {
        listContainer->setContentSize(eng::Size(kListWidth, kContainerHeight));
        for (int slot = 0; slot < WardrobeRules::weaponCount(role); ++slot) addWeaponRow(slot);
        for (int slot = 0; slot < kHeadSlots; ++slot) addHeadRow(slot);
    }
    addPreview();
    itemList = eng::ScrollView::create(eng::Size(kListWidth, kListHeight), listContainer);
    if (itemList) {
        itemList->setContentSize(eng::Size(kListWidth, kListContent));
        itemList->setDirection(eng::ScrollViewDirection::VERTICAL);
        // At the top of the list the offset is 180 - 595 = -415: the content is pushed down until
        // its upper edge, at 595, meets the window's at 180. An offset of 0 shows the lowest rows,
        // so the marker value 1000 lies far outside the list's range.
        itemList->setPosition(winSize.width / 2 - kListWidth / 2, kListBottom);
        // The first build shows the top of the list, a rebuild the rows the player was looking at.
        itemList->setContentOffset(savedOffset.y != kNoSavedOffset ? savedOffset
                                                                   : eng::Vec2(0, kListHeight - kListContent));
        addChild(itemList, 1);
    }
    setTouchEnabled(true);
}

// The pieces go in at z 0, under the list and the preview. Each picture is tested on its own, so a
// missing one costs only its own piece.
void GameMenu_Chang_Clothes::addFrame() {
    const float w = winSize.width, h = winSize.height;
    if (eng::Sprite* background = picture(IMG_MENU_BACKGROUND)) {
        background->setPosition(w / 2, h / 2);
        addChild(background, 0);
    }
    addChild(GameMenu_PlayerInfo::create(), 0);
    if (eng::MenuItemSprite* back = ButtonFactory::labelButton(
            kRoundButton, kBackLabel, this, eng::menuHandler(&GameMenu_Chang_Clothes::backCallback))) {
        back->setPosition(kBackX, kBackY);
        if (CCMyMenu* menu = CCMyMenu::createWithItem(TOUCH_PRIO_MENU, back)) {
            menu->setPosition(0, 0);
            addChild(menu, 0);
        }
    }
    if (eng::Scale9Sprite* panel = nineSlice(IMG_PANEL, kPanelWidth, kPanelHeight)) {
        panel->setPosition(w / 2, kPanelY);
        addChild(panel, 0);
    }
    const float panelLeft = (w - kPanelWidth) / 2;
    // Made only to learn the width of one copy; it is never added to the page.
    if (eng::Sprite* probe = picture(IMG_HEADER_STRIP)) {
        const float step = probe->getContentSize().width - kHeaderOverlap;
        // The test of step ends the loop at once for a picture no wider than the overlap; with a
        // step of 0 the offset would never reach the limit.
        for (int i = 0; step > 0 && static_cast<float>(i) * step < kHeaderSpan; ++i) {
            eng::Sprite* strip = picture(IMG_HEADER_STRIP);
            if (!strip) break;
            strip->setAnchorPoint(eng::Vec2(0, 0));
            strip->setPosition(panelLeft + kHeaderInset + static_cast<float>(i) * step, kHeaderY);
            addChild(strip, 0);
        }
    }
    if (eng::Sprite* left = picture(IMG_HEADER_CORNER)) {
        left->setAnchorPoint(eng::Vec2(0, 0));
        left->setPosition(panelLeft - kCornerOut, kHeaderCornerY);
        addChild(left, 0);
    }
    if (eng::Sprite* right = picture(IMG_HEADER_CORNER)) {
        // The mirroring turns about the anchor on the picture's right edge, so the flipped corner
        // reaches to the right from its position, not to the left.
        right->setAnchorPoint(eng::Vec2(1, 0));
        right->setScaleX(-1);
        right->setPosition(panelLeft + kRightCornerX, kHeaderCornerY);
        addChild(right, 0);
    }
    if (eng::Sprite* title = plateWith(IMG_PLATE_SMALL, IMG_LABEL_WEAPONS)) {
        title->setPosition(w / 2 + kWeaponTitleDx, kTitleY);
        addChild(title, 0);
    }
    if (eng::Sprite* title = plateWith(IMG_PLATE_SMALL, IMG_LABEL_HEADGEAR)) {
        title->setPosition(w / 2 + kHeadTitleDx, kTitleY);
        addChild(title, 0);
    }
}

// A null item is allowed and simply leaves the row without a button. The menu stands at (0, 0) in
// the container, so the position given is in list coordinates. The tag bases leave room for six
// weapons and seven headgear items: 0 to 5 equip, 6 to 11 buy, 12 to 18 wear, 19 to 25 buy.
void GameMenu_Chang_Clothes::addRowButton(eng::MenuItem* item, eng::Vec2 at, int tag) {
    if (!item || !listContainer) return;
    item->setPosition(at);
    item->setTag(tag);
    CCMyMenu* menu = CCMyMenu::createWithItem(TOUCH_PRIO_MENU, item);
    if (!menu) return;
    menu->setPosition(0, 0);
    // A press that begins on a row scrolled out of the list is not one.
    menu->setVisibleRect(listRect());
    listContainer->addChild(menu);
}

void GameMenu_Chang_Clothes::addWeaponRow(int slot) {
    const stuAppSave_tag& save = CCTotalManager::shared()->appSave;
    const WardrobeItem& item = WardrobeRules::WEAPON_TABLE[role][slot];
    const float yc = rowCentre(slot);
    // The icon is drawn for every state; the switch below adds only what can be done with the
    // item.
    if (eng::Sprite* frame = WardrobeRowParts::iconFrame(IMG_WARDROBE_ROW, item.id)) {
        frame->setPosition(frame->getContentSize().width / 2 + kWeaponFrameLeft, yc);
        listContainer->addChild(frame);
    }
    const eng::Vec2 button(kWeaponButtonX, yc);
    switch (WardrobeRules::weaponRow(save, role, slot)) {
        // A weapon in use gets a mark and no button, so the row offers no way to put it down.
        // Headgear differs: its worn row has a take-off button.
        case WardrobeRow::InUse:
            if (eng::Sprite* mark = picture(IMG_MARK_WORN)) {
                mark->setPosition(kWeaponMarkX, yc);
                listContainer->addChild(mark);
            }
            break;
        case WardrobeRow::Owned:
            addRowButton(WardrobeRowParts::wearButton(IMG_LABEL_WEAR, this,
                                                      eng::menuHandler(&GameMenu_Chang_Clothes::EquipWeapon)),
                         button, TAG_EQUIP_WEAPON + slot);
            break;
        // Slot 2 gets tag 6 + 2 = 8, and Click_Buy_Weapon takes the 6 off again to find the slot.
        case WardrobeRow::Unlocked:
            addRowButton(WardrobeRowParts::priceButton(true, item.gold, this,
                                                       eng::menuHandler(&GameMenu_Chang_Clothes::Click_Buy_Weapon)),
                         button, TAG_BUY_WEAPON + slot);
            break;
        // A locked weapon can still be bought, for diamonds. It shares its handler with the gold
        // price, because the handler asks weaponOffer for currency and price and does not read
        // them from the button.
        case WardrobeRow::Locked:
            if (eng::Sprite* lock = WardrobeRowParts::lockPlate(item.level)) {
                lock->setPosition(kWeaponLockX, yc - kLockDrop);
                listContainer->addChild(lock);
            }
            addRowButton(WardrobeRowParts::priceButton(false, item.diamonds, this,
                                                       eng::menuHandler(&GameMenu_Chang_Clothes::Click_Buy_Weapon)),
                         button, TAG_BUY_WEAPON + slot);
            break;
        case WardrobeRow::None: break;
    }
}

void GameMenu_Chang_Clothes::addHeadRow(int slot) {
    const stuAppSave_tag& save = CCTotalManager::shared()->appSave;
    // The items are the same for every role, so the slot alone picks one; whether it is owned or
    // worn is asked for this role.
    const WardrobeItem& item = WardrobeRules::HEAD_TABLE[slot];
    const float yc = rowCentre(slot);
    const float frameX = winSize.width / 2 + kHeadFrameDx;
    if (eng::Sprite* frame = WardrobeRowParts::iconFrame(IMG_WARDROBE_ROW, item.id)) {
        frame->setPosition(frameX, yc);
        listContainer->addChild(frame);
    }
    const eng::Vec2 button(kHeadButtonX, yc);
    switch (WardrobeRules::headRow(save, role, slot)) {
        // Take-off shares the tag range of wear: a row shows one or the other, never both, and
        // UnEquipHeadGear does not read the tag.
        case WardrobeRow::InUse:
            if (eng::Sprite* mark = picture(IMG_MARK_WORN)) {
                mark->setPosition(frameX, yc);
                listContainer->addChild(mark);
            }
            addRowButton(WardrobeRowParts::wearButton(IMG_LABEL_TAKEOFF, this,
                                                      eng::menuHandler(&GameMenu_Chang_Clothes::UnEquipHeadGear)),
                         button, TAG_WEAR_HEAD + slot);
            break;
        case WardrobeRow::Owned:
            addRowButton(WardrobeRowParts::wearButton(IMG_LABEL_WEAR, this,
                                                      eng::menuHandler(&GameMenu_Chang_Clothes::EquipHeadGear)),
                         button, TAG_WEAR_HEAD + slot);
            break;
        case WardrobeRow::Unlocked:
            addRowButton(WardrobeRowParts::priceButton(true, item.gold, this,
                                                       eng::menuHandler(&GameMenu_Chang_Clothes::Click_Buy_HeadGear)),
                         button, TAG_BUY_HEAD + slot);
            break;
        case WardrobeRow::Locked:
            if (eng::Sprite* lock = WardrobeRowParts::lockPlate(item.level)) {
                lock->setPosition(winSize.width / 2 + kHeadLockDx, yc - kLockDrop);
                listContainer->addChild(lock);
            }
            addRowButton(WardrobeRowParts::priceButton(false, item.diamonds, this,
                                                       eng::menuHandler(&GameMenu_Chang_Clothes::Click_Buy_HeadGear)),
                         button, TAG_BUY_HEAD + slot);
            break;
        case WardrobeRow::None: break;
    }
}

void GameMenu_Chang_Clothes::addPreview() {
    const float w = winSize.width;
    if (eng::Scale9Sprite* stand = nineSlice(IMG_STAND_PREVIEW, kStandWidth, kStandHeight)) {
        stand->setPosition(w / 2, kStandY);
        addChild(stand, 0);
    }
    // The role number also serves as the skeleton's id. If none can be made, the stand is left
    // empty.
    preview = CCSpineNode::create(role);
    if (!preview) return;
    preview->setPosition(w / 2, kPreviewY);
    addChild(preview, 1, TAG_PREVIEW);
    // Needs preview to be set already, since changeSkin returns at once without it.
    changeSkin(static_cast<short>(role));
    const int16_t weapon = OutfitTable::WEAPON_SLOT_IDS[role][previewWeaponSlot];
    // The animation depends on the weapon as well as the role, so a newly equipped weapon needs a
    // rebuild to be seen in use.
    if (CCRunSpine* play = CCRunSpine::create(WardrobeRules::previewAnimation(role, weapon))) {
        if (eng::RepeatForever* loop = eng::RepeatForever::create(play)) {
            loop->setTag(TAG_PREVIEW_ACTION);
            preview->runAction(loop);
        }
    }
}

void GameMenu_Chang_Clothes::changeSkin(short shownRole) {
    // The role is checked again because this method is public and uses its own argument, not the
    // member, as an index.
    if (!preview || !WardrobeRules::validRole(shownRole)) return;
    const stuRoleClothes_tag& clothes = CCTotalManager::shared()->appSave.roleClothes[shownRole];
    for (int16_t head : WardrobeRules::previewHeads(clothes, previewHeadId)) DressHead(preview, shownRole, head);
    // Dresses every slot marked as equipped, in slot order, and does not stop at the first.
    for (int slot = 0; slot < kWeaponSlots; ++slot)
        if (clothes.weaponEquipped[slot])
            DressWeapon(preview, shownRole, OutfitTable::WEAPON_SLOT_IDS[shownRole][slot]);
}

void GameMenu_Chang_Clothes::rebuild() {
    // Where the list stands is read while the list is still there.
    if (itemList) savedOffset = itemList->getContentOffset();
    // These point to nodes the child tree holds, so they are cleared before the tree is emptied.
    itemList = nullptr;
    listContainer = nullptr;
    preview = nullptr;
    // The pressed row button goes too. A handler therefore reads the sender's tag first and leaves
    // the sender alone after a rebuild.
    removeAllChildrenWithCleanup(true);
    OnTimer(0);
}

void GameMenu_Chang_Clothes::saveAndRebuild() {
    (void)CCTotalManager::shared()->SaveDataData(SAVE_PROFILE);
    // The build reads the profile in memory, so it does not depend on the result of the save.
    rebuild();
}

// ---- buying ----

void GameMenu_Chang_Clothes::offer(bool inGold, int32_t price, eng::MenuHandler confirm) {
    // The confirm handlers find the dialog by this tag to take it down, whichever question it
    // asks.
    if (DialogLayer* dialog = DialogLayer::create(this, confirm, inGold ? DLG_PRICE_GOLD : DLG_PRICE_DIAMOND, price))
        addChild(dialog, DialogLayer::Z_DIALOG, DialogLayer::TAG_DIALOG);
}

// Opened from Buy_Weapon and Buy_HeadGear after they have removed the price dialog, so the shared
// tag names one dialog again. The price is 0 because this question sells nothing itself.
void GameMenu_Chang_Clothes::offerShop(bool gold, eng::MenuHandler confirm) {
    if (DialogLayer* dialog = DialogLayer::create(this, confirm, gold ? DLG_NO_GOLD : DLG_NO_DIAMOND, 0))
        addChild(dialog, DialogLayer::Z_DIALOG, DialogLayer::TAG_DIALOG);
}

// The shared end of both shortage questions. It changes nothing in the profile: the item stays
// unbought, and the player has to press its row again later.
void GameMenu_Chang_Clothes::openShop() {
    playEffect(SND_CONFIRM);
    removeChildByTag(DialogLayer::TAG_DIALOG);
    ScreenRegistry::openShop();
}

void GameMenu_Chang_Clothes::Click_Buy_Weapon(eng::Ref* sender) {
    playEffect(SND_CLICK);
    const int slot = tagOf(sender) - TAG_BUY_WEAPON;
    if (!WardrobeRules::validWeaponSlot(role, slot)) return;
    // Kept in a member because Buy_Weapon is called by the dialog, whose sender says nothing of
    // the row.
    buyWeaponSlot = static_cast<int16_t>(slot);
    const WardrobeOffer o = WardrobeRules::weaponOffer(CCTotalManager::shared()->appSave, role, slot);
    offer(o.inGold, o.price, eng::menuHandler(&GameMenu_Chang_Clothes::Buy_Weapon));
}

void GameMenu_Chang_Clothes::Buy_Weapon(eng::Ref*) {
    playEffect(SND_CONFIRM);
    removeChildByTag(DialogLayer::TAG_DIALOG);
    // The purchase is decided here on the profile as it stands, not on the price the dialog
    // showed. Only Bought rebuilds; Refused just leaves the dialog closed.
    switch (WardrobeRules::buyWeapon(CCTotalManager::shared()->appSave, role, buyWeaponSlot)) {
        case WardrobeBuy::Bought: saveAndRebuild(); break;
        case WardrobeBuy::NoGold: offerShop(true, eng::menuHandler(&GameMenu_Chang_Clothes::sure_Buy_Weapon)); break;
        case WardrobeBuy::NoDiamonds:
            offerShop(false, eng::menuHandler(&GameMenu_Chang_Clothes::sure_Buy_Weapon));
            break;
        case WardrobeBuy::Refused: break;
    }
}

void GameMenu_Chang_Clothes::sure_Buy_Weapon(eng::Ref*) { openShop(); }

void GameMenu_Chang_Clothes::Click_Buy_HeadGear(eng::Ref* sender) {
    playEffect(SND_CLICK);
    const int slot = tagOf(sender) - TAG_BUY_HEAD;
    if (!WardrobeRules::validHeadSlot(role, slot)) return;
    // Has its own member, apart from the weapon's, for Buy_HeadGear to read on confirmation.
    buyHeadSlot = static_cast<int16_t>(slot);
    const WardrobeOffer o = WardrobeRules::headOffer(CCTotalManager::shared()->appSave, role, slot);
    offer(o.inGold, o.price, eng::menuHandler(&GameMenu_Chang_Clothes::Buy_HeadGear));
}

void GameMenu_Chang_Clothes::Buy_HeadGear(eng::Ref*) {
    playEffect(SND_CONFIRM);
    removeChildByTag(DialogLayer::TAG_DIALOG);
    stuAppSave_tag& save = CCTotalManager::shared()->appSave;
    switch (WardrobeRules::buyHeadGear(save, role, buyHeadSlot)) {
        case WardrobeBuy::Bought:
            // Must come before the banner is added: the rebuild removes every child and would take
            // the banner with it. The grant changes the profile after this save, so it is saved
            // once more below.
            saveAndRebuild();
            if (WardrobeRules::grantAllHeads(save, role)) {
                addChild(Add_Scrool_Effect::create(WardrobeRules::kAllHeadsAchievement), kBannerZ);
                (void)CCTotalManager::shared()->SaveDataData(SAVE_PROFILE);
            }
            break;
        case WardrobeBuy::NoGold: offerShop(true, eng::menuHandler(&GameMenu_Chang_Clothes::sure_Buy_HeadGear)); break;
        case WardrobeBuy::NoDiamonds:
            offerShop(false, eng::menuHandler(&GameMenu_Chang_Clothes::sure_Buy_HeadGear));
            break;
        case WardrobeBuy::Refused: break;
    }
}

void GameMenu_Chang_Clothes::sure_Buy_HeadGear(eng::Ref*) { openShop(); }

// ---- dressing ----

void GameMenu_Chang_Clothes::EquipWeapon(eng::Ref* sender) {
    const int slot = tagOf(sender) - TAG_EQUIP_WEAPON;
    playEffect(SND_CLICK);
    // When the rules refuse the slot, nothing is saved and the screen stays as it is.
    if (!WardrobeRules::equipWeapon(CCTotalManager::shared()->appSave, role, slot)) return;
    // Set before the rebuild, in which addPreview chooses the animation by it.
    previewWeaponSlot = static_cast<int16_t>(slot);
    saveAndRebuild();
}

void GameMenu_Chang_Clothes::EquipHeadGear(eng::Ref* sender) {
    const int slot = tagOf(sender) - TAG_WEAR_HEAD;
    playEffect(SND_CLICK);
    if (!WardrobeRules::wearHeadGear(CCTotalManager::shared()->appSave, role, slot)) return;
    saveAndRebuild();
}

void GameMenu_Chang_Clothes::UnEquipHeadGear(eng::Ref*) {
    playEffect(SND_CLICK);
    // Set before the rebuild, because changeSkin passes it to previewHeads along with the saved
    // clothes.
    previewHeadId = HEAD_NONE;
    if (!WardrobeRules::takeOffHeadGear(CCTotalManager::shared()->appSave, role)) return;
    saveAndRebuild();
}

// ---- leaving ----

void GameMenu_Chang_Clothes::backCallback(eng::Ref*) {
    playEffect(SND_CLICK);
    // Lifts any pause first, since the change of page needs the director running.
    eng::Director::shared().resume();
    // Every mode other than MODE_SINGLE goes to the online page; only the single-player change
    // passes the fade time of 0.4.
    if (CCTotalManager::shared()->gameMode == MODE_SINGLE)
        ScreenRegistry::replaceWith(GS_ROLE_CHOOSE_SINGLE, kButtonFade);
    else
        ScreenRegistry::replaceWith(GS_ROLE_CHOOSE_ONLINE);
}

// Passes itself only to fill the argument; backCallback ignores its sender.
void GameMenu_Chang_Clothes::keyBackClicked() { backCallback(this); }
