/*
 * Shows a panel for each item with its level and upgrade button, and leads on to the other
 * progress screens. An upgrade runs through three steps: Click_Shengji remembers the item and
 * asks, Shengji pays through ItemUpgrade, and then either the whole screen is rebuilt and the
 * profile saved, or a shortage dialog offers the shop through sureShengji. The buttons carry their
 * item in the tag, and selectedItem holds it while the dialog is open. The rank lists tab works
 * differently from the others: it sends a request, and OnTimer follows the reply.
 */
#include "menus/CGameState_UpGradeItems.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "core/logic/SaveIndexes.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/RepeatForever.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "menus/ProgressScreenParts.h"
#include "menus/logic/ItemUpgrade.h"
#include "net/logic/OnlineRequest.h"
#include "toolkit/Add_Scrool_Effect.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CCLayer_Dialog.h"
#include "toolkit/CCLayer_Wait.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/DialogLayer.h"
#include "toolkit/EffectSound.h"
#include "toolkit/GameMenu_PlayerInfo.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ReplyTable.h"
#include "toolkit/ScreenRegistry.h"
#include "toolkit/ScreenScene.h"

namespace {

// The item panels.
constexpr eng::Size kPanelSize(150, 240);
constexpr float kPanelStep = 160;  // the panel width plus 10
constexpr float kPanelLeft = 5;
constexpr float kPanelBottom = 130;
constexpr float kPanelMiddleX = 75;
constexpr float kTopPictureY = 215;
constexpr float kMiddlePictureY = 120;
// By item (BuffType): the buff icons of the run.
constexpr int kBuffIcons[kItemCount] = {IMG_ITEM_DOUBLE_GOLD, IMG_ITEM_GOURD, IMG_ITEM_HALO, IMG_ITEM_CLOUD,
                                        IMG_ITEM_SHIELD};

// The info button: a touch area with the buff icon and a slowly blinking shine on it.
constexpr int kInfoArea = 110;
constexpr eng::Size kInfoSize(130, 150);
constexpr float kInfoY = 170;
constexpr float kShineWait = 0.2f;
constexpr float kShineFade = 1.5f;

// The level marks.
constexpr float kMarksY = 90;
constexpr float kFullEndInset = 3;
constexpr float kJointDx = 10;
constexpr int kJointZ = 10;

// The upgrade button and the badge in its place at the top level.
constexpr unsigned kDigitCells = 10;
constexpr float kUpgradeBottom = 10;
constexpr float kFaceRowDy = 15;  // the label above the face's middle, the price below it
constexpr float kPriceDx = 8;
constexpr float kCurrencyX = 18;
constexpr float kCurrencyScale = 0.75f;  // the icon keeps clear of a five-digit price
constexpr float kTopBadgeY = 45;

// The tabs.
struct Tab {
    float x;
    int face;
    int label;
    int tag;
};
constexpr float kTabY = 70;
constexpr eng::Size kTabSize(176, 65);
constexpr float kTabLabelMargin = 5;     // the label keeps this far from the tab's sides
constexpr float kTabLabelScale = 0.75f;  // the label pictures are the screens' titles, made smaller
constexpr int kTabZ = 5;
constexpr Tab kAchievementsTab{226, IMG_TAB_FACE_A, IMG_LABEL_ACHIEVEMENTS, CGameState_UpGradeItems::TAB_ACHIEVEMENTS};
constexpr Tab kStatsTab{412, IMG_TAB_FACE_B, IMG_TITLE_RECORDS, CGameState_UpGradeItems::TAB_STATS};
constexpr Tab kTasksTab{600, IMG_TAB_FACE_C, IMG_LABEL_TASKS, CGameState_UpGradeItems::TAB_TASKS};
constexpr Tab kRankListsTab{600, IMG_TAB_FACE_C, IMG_LABEL_RANKS, CGameState_UpGradeItems::TAB_RANK_LISTS};

using PanelParts::picture;

void addPicture(eng::Node* parent, int id, eng::Vec2 at, int z = 0) {
    if (eng::Sprite* p = picture(id)) {
        p->setPosition(at);
        parent->addChild(p, z);
    }
}

// Gives -1 for a null sender or one that is not a node. The item handlers subtract 1 from the tag,
// so such a sender becomes item -2, which a range check turns away.
int tagOf(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    return node ? node->getTag() : -1;
}

// The face of the upgrade button: its label, the price and the currency.
eng::Sprite* upgradeFace(int level) {
    eng::Sprite* face = picture(IMG_FACE_UPGRADE);
    if (!face) return nullptr;
    const eng::Size f = face->getContentSize();
    addPicture(face, IMG_LABEL_UPGRADE, eng::Vec2(f.width / 2, f.height / 2 + kFaceRowDy));
    const UpgradePrice price = ItemUpgrade::price(level);
    const float d = static_cast<float>(ItemUpgrade::digitReserve(level));
    if (CDrawNumber* digits = CDrawNumber::create(std::to_string(price.amount), IMG_DIGITS_PRICE, kDigitCells, '0',
                                                  CDrawNumber::ALIGN_LEFT)) {
        // The digits are aligned left, so they are centred by the width reserved for the level's
        // price and then moved 8 to the right, towards clear space beside the icon. A face 120
        // wide with a reserve of 60 starts them at 30 + 8 = 38.
        digits->setPosition((f.width - d) / 2 + kPriceDx, f.height / 2 - kFaceRowDy);
        face->addChild(digits);
    }
    // Every currency other than Diamonds gets the coin.
    if (eng::Sprite* icon = picture(price.currency == UpgradeCurrency::Diamonds ? IMG_DIAMOND : IMG_COIN)) {
        icon->setScale(kCurrencyScale);
        icon->setPosition(kCurrencyX, f.height / 2 - kFaceRowDy);
        face->addChild(icon);
    }
    return face;
}

// The one scale of the tabs' labels: the widest label fits its tab, and every label is set at
// that scale, so that the three read at one size.
float tabLabelScale(const std::vector<Tab>& tabs) {
    float scale = kTabLabelScale;
    for (const Tab& tab : tabs)
        if (eng::Sprite* label = picture(tab.label))
            if (const float w = label->getContentSize().width; w > 0)
                scale = std::min(scale, (kTabSize.width - 2 * kTabLabelMargin) / w);
    return scale;
}

// A tab face: the nine-slice picture at the tab's size with its label on it at the scale.
eng::Node* tabFace(const Tab& tab, float labelScale) {
    eng::Scale9Sprite* face = PanelParts::frame(kTabSize, tab.face);
    if (!face) return nullptr;
    if (eng::Sprite* label = picture(tab.label)) {
        label->setScale(labelScale);
        label->setPosition(kTabSize.width / 2, kTabSize.height / 2);
        face->addChild(label);
    }
    return face;
}

}  // namespace

eng::Scene* CGameState_UpGradeItems::scene() { return sceneOf(create()); }

CGameState_UpGradeItems* CGameState_UpGradeItems::create() { return eng::makeAutoreleased<CGameState_UpGradeItems>(); }

bool CGameState_UpGradeItems::init() {
    if (!eng::Layer::init()) return false;
    build();
    return true;
}

// Kept apart from init because rebuild runs it again on a living layer. Whatever is added here
// must therefore bear being done more than once, after the children have been removed.
void CGameState_UpGradeItems::build() {
    winSize = eng::Director::shared().getWinSize();
    ProgressScreenParts::addBackground(this, winSize);
    if (eng::Node* bar = GameMenu_PlayerInfo::create()) addChild(bar, 0);
    // No item is chosen on a fresh screen. After an upgrade this also makes a repeated Shengji
    // stop at its range check instead of paying a second time.
    selectedItem = -1;
    ProgressScreenParts::addBackButton(this, this, eng::menuHandler(&CGameState_UpGradeItems::backCallback));
    for (int i = 0; i < kItemCount; ++i) addItemPanel(i);
    addTabs();
    schedule(eng::updateSelector(&CGameState_UpGradeItems::OnTimer));
    setKeypadEnabled(true);
}

// Takes down every child, open dialogs and banners included, so anything that should outlast an
// upgrade has to be added after this call.
void CGameState_UpGradeItems::rebuild() {
    removeAllChildrenWithCleanup(true);
    build();
}

void CGameState_UpGradeItems::addItemPanel(int item) {
    eng::Scale9Sprite* panel = PanelParts::frame(kPanelSize, IMG_PANEL_INFO);
    if (!panel) return;
    panel->setAnchorPoint(eng::Vec2(0, 0));
    // Anchored at the lower left corner, the panels start at 5, 165, 325 and so on; the fifth
    // covers 645 to 795.
    panel->setPosition(kPanelStep * static_cast<float>(item) + kPanelLeft, kPanelBottom);
    addChild(panel, 0, kPanelTags + item);

    const int level = CCTotalManager::shared()->appSave.itemLevel[item];
    // The name pictures, like the description pictures below, are found by adding the item to the
    // first id, so both runs of ids must stay consecutive and in item order.
    addPicture(panel, IMG_NAME_DOUBLEGOLD + item, eng::Vec2(kPanelMiddleX, kTopPictureY));
    addInfoButton(panel, item);
    addPicture(panel, IMG_DOES_DOUBLEGOLD + item, eng::Vec2(kPanelMiddleX, kMiddlePictureY));
    addLevelMarks(panel, level);
    if (ItemUpgrade::showsUpgradeButton(level)) addUpgradeButton(panel, item, level);
    else if (ItemUpgrade::showsTopBadge(level))
        addPicture(panel, IMG_BADGE_MAX, eng::Vec2(kPanelMiddleX, kTopBadgeY));
}

void CGameState_UpGradeItems::addInfoButton(eng::Node* panel, int item) {
    eng::Sprite* area = picture(kInfoArea);
    if (!area) return;
    // The area is stretched to 130 by 150, and the item below is given the same size, so the touch
    // area does not depend on the picture's own measurements.
    area->setContentSize(kInfoSize);
    eng::MenuItemSprite* info =
        eng::MenuItemSprite::create(area, nullptr, this, eng::menuHandler(&CGameState_UpGradeItems::Click_ToolInfo));
    if (!info) return;
    info->setContentSize(kInfoSize);
    // Tags count from 1, so item 0 has tag 1; Click_ToolInfo takes the 1 off again.
    info->setTag(item + 1);
    info->setPosition(kPanelMiddleX, kInfoY);
    const eng::Vec2 centre(kInfoSize.width / 2, kInfoSize.height / 2);
    addPicture(info, kBuffIcons[item], centre);
    if (eng::Sprite* shine = picture(IMG_SHINE_INFO)) {
        shine->setPosition(centre);
        // One round lasts 0.2 + 1.5 + 0.2 + 1.5 = 3.4 seconds. It begins with the fade out because
        // the shine starts fully visible, and ends visible again, so the repeat shows no jump.
        shine->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::DelayTime::create(kShineWait), eng::FadeOut::create(kShineFade),
                                  eng::DelayTime::create(kShineWait), eng::FadeIn::create(kShineFade))));
        info->addChild(shine);
    }
    if (eng::Menu* menu = eng::Menu::create(info)) {
        menu->setPosition(0, 0);
        panel->addChild(menu, 0);
    }
}

// Draws a row of slots, each with an empty mark and, for the first filled slots, a full mark over
// it. One end picture serves both ends: the last slot shows it mirrored.
void CGameState_UpGradeItems::addLevelMarks(eng::Node* panel, int level) {
    const int filled = ItemUpgrade::filledMarks(level);
    constexpr int kSlots = kMaxItemLevel;
    for (int j = 0; j < kSlots; ++j) {
        const bool end = j == 0 || j == kSlots - 1;
        const bool mirrored = j == kSlots - 1;
        eng::Sprite* empty = picture(end ? IMG_MARK_EMPTY_END : IMG_MARK_EMPTY_MID);
        if (!empty) continue;
        const float m = empty->getContentSize().width;
        // Centres of five marks span 4 * m. With m = 20 they lie at 35, 55, 75, 95 and 115, around
        // the panel's middle at 75. The width is read from each slot's own picture, so end and
        // middle pictures need equal widths for even spacing.
        const float x = (kPanelSize.width - 4 * m) / 2 + static_cast<float>(j) * m;
        if (mirrored) empty->setScaleX(-1);
        // Sampling the nearest pixel keeps the edges of adjoining marks sharp instead of blending
        // them.
        if (eng::Texture* texture = empty->getTexture()) texture->setAliasTexParameters();
        empty->setPosition(x, kMarksY);
        panel->addChild(empty, 0);
        if (j < filled) {
            if (eng::Sprite* full = picture(end ? IMG_MARK_FULL_END : IMG_MARK_FULL_MID)) {
                // The full end marks sit 3 points towards the middle of the row: to the right on
                // the first slot, to the left on the last.
                const float dx = j == 0 ? kFullEndInset : mirrored ? -kFullEndInset : 0;
                if (mirrored) full->setScaleX(-1);
                full->setPosition(x + dx, kMarksY);
                // Full marks lie over the empty ones at 0, and each overlaps the next: slot 0 is
                // at 5, slot 4 at 1. The joints at 10 cover them all. With more than five slots
                // the later full marks would no longer be above the empty ones.
                panel->addChild(full, 5 - j);
            }
        }
        if (j < kSlots - 1) addPicture(panel, IMG_MARK_JOINT, eng::Vec2(x + kJointDx, kMarksY), kJointZ);
    }
}

void CGameState_UpGradeItems::addUpgradeButton(eng::Node* panel, int item, int level) {
    eng::Sprite* normal = upgradeFace(level);
    eng::Sprite* pressed = upgradeFace(level);
    if (!normal || !pressed) return;
    ButtonFactory::makePressedImage(pressed);
    eng::MenuItemSprite* button =
        eng::MenuItemSprite::create(normal, pressed, this, eng::menuHandler(&CGameState_UpGradeItems::Click_Shengji));
    if (!button) return;
    button->setTag(item + 1);
    // The anchor at the bottom middle makes kUpgradeBottom the distance from the panel's lower
    // edge, whatever the height of the face.
    button->setAnchorPoint(eng::Vec2(0.5f, 0));
    button->setPosition(kPanelMiddleX, kUpgradeBottom);
    if (eng::Menu* menu = eng::Menu::create(button)) {
        menu->setPosition(0, 0);
        panel->addChild(menu, 0);
    }
}

void CGameState_UpGradeItems::addTabs() {
    const bool online = CCTotalManager::shared()->gameMode == MODE_ONLINE;
    // Tasks and rank lists share the third place at x = 600, and the game mode decides which of
    // them is made.
    const std::vector<Tab> tabs = {kAchievementsTab, kStatsTab, online ? kRankListsTab : kTasksTab};
    const float labelScale = tabLabelScale(tabs);
    for (const Tab& tab : tabs) {
        eng::Node* normal = tabFace(tab, labelScale);
        eng::Node* pressed = tabFace(tab, labelScale);
        // A tab whose face cannot be made is left out on its own; the others keep their places
        // because each has a fixed x.
        if (!normal || !pressed) continue;
        ButtonFactory::makePressedImage(pressed);
        eng::MenuItemSprite* item = eng::MenuItemSprite::create(
            normal, pressed, this, eng::menuHandler(&CGameState_UpGradeItems::Goto_Sub_Interface));
        if (!item) continue;
        item->setTag(tab.tag);
        item->setPosition(tab.x, kTabY);
        if (CCMyMenu* menu = CCMyMenu::createWithItem(TOUCH_PRIO_MENU, item)) {
            menu->setPosition(0, 0);
            addChild(menu, kTabZ);
        }
    }
}

// Every dialog of this screen gets the same tag, by which the confirm handlers find and close it.
// Close the open one before adding the next, or the lookup could meet the wrong dialog.
void CGameState_UpGradeItems::addDialog(int kind, int value, void (CGameState_UpGradeItems::*handler)(eng::Ref*)) {
    if (DialogLayer* dialog = DialogLayer::create(this, eng::menuHandler(handler), kind, value))
        addChild(dialog, DialogLayer::Z_DIALOG, DialogLayer::TAG_DIALOG);
}

// ---- handlers ----

void CGameState_UpGradeItems::Click_ToolInfo(eng::Ref* sender) {
    CCLayer_Dialog::ShowToolInfoDialog(tagOf(sender) - 1);
}

void CGameState_UpGradeItems::Click_Shengji(eng::Ref* sender) {
    const int item = tagOf(sender) - 1;
    // The check comes before the item is remembered and before it indexes the levels.
    if (item < 0 || item >= kItemCount) return;
    selectedItem = item;
    playEffect(SND_CLICK);
    const UpgradePrice price = ItemUpgrade::price(CCTotalManager::shared()->appSave.itemLevel[item]);
    // Without a price there is nothing to ask. This also leaves only gold and diamonds for the
    // choice of dialog below.
    if (price.currency == UpgradeCurrency::None) return;
    addDialog(price.currency == UpgradeCurrency::Gold ? DLG_UPGRADE_GOLD : DLG_UPGRADE_DIAMOND, price.amount,
              &CGameState_UpGradeItems::Shengji);
}

void CGameState_UpGradeItems::Shengji(eng::Ref*) {
    playEffect(SND_CONFIRM);
    // Removed first because a shortage dialog added further down uses the same tag.
    if (eng::Node* dialog = getChildByTag(DialogLayer::TAG_DIALOG)) dialog->removeFromParentAndCleanup(true);
    if (selectedItem < 0 || selectedItem >= kItemCount) return;
    CCTotalManager* total = CCTotalManager::shared();
    // Read before confirm, which may change the level, so the shortage dialogs name the price that
    // was asked. On a shortage the method returns without rebuilding or saving.
    const UpgradePrice price = ItemUpgrade::price(total->appSave.itemLevel[selectedItem]);
    const UpgradeResult result = ItemUpgrade::confirm(total->appSave, selectedItem);
    switch (result.outcome) {
        case UpgradeOutcome::NoGold:
            addDialog(DLG_NO_GOLD, price.amount, &CGameState_UpGradeItems::sureShengji);
            return;
        case UpgradeOutcome::NoDiamonds:
            addDialog(DLG_NO_DIAMOND, price.amount, &CGameState_UpGradeItems::sureShengji);
            return;
        case UpgradeOutcome::AtTop: return;
        case UpgradeOutcome::Upgraded: break;
    }
    rebuild();
    // The banner is added after rebuild, which would otherwise remove it together with the old
    // children.
    if (result.achievementReached) {
        if (Add_Scrool_Effect* banner = Add_Scrool_Effect::create(ACH_ITEMS_MAXED)) addChild(banner, Z_BANNER);
    }
    (void)total->SaveDataData(SAVE_PROFILE);
}

// The yes of both shortage dialogs, for gold and for diamonds.
void CGameState_UpGradeItems::sureShengji(eng::Ref*) {
    playEffect(SND_CONFIRM);
    if (eng::Node* dialog = getChildByTag(DialogLayer::TAG_DIALOG)) dialog->removeFromParentAndCleanup(true);
    ScreenRegistry::openShop();
}

void CGameState_UpGradeItems::Goto_Sub_Interface(eng::Ref* sender) {
    playEffect(SND_CLICK);
    switch (tagOf(sender)) {
        case TAB_TASKS: ScreenRegistry::pushScreen(LinkedScreen::Tasks, kFade); break;
        case TAB_ACHIEVEMENTS: ScreenRegistry::pushScreen(LinkedScreen::Achievements, kFade); break;
        case TAB_STATS: ScreenRegistry::pushScreen(LinkedScreen::Stats, kFade); break;
        // No screen is pushed here. The request goes out with the player's id and the wait layer
        // covers the time until the reply, which OnTimer looks for.
        case TAB_RANK_LISTS: {
            CCTotalManager* total = CCTotalManager::shared();
            total->userData.send(net::makeRequest(REQ_RANK_LISTS, static_cast<int32_t>(total->appSave.playerId)));
            CCLayer_Wait::ShowWait();
            break;
        }
        default: break;
    }
}

// Runs from the schedule set in build, so a rank list reply is picked up without a further touch.
// The result is dropped because this screen does nothing more with it.
void CGameState_UpGradeItems::OnTimer(float) { (void)ReplyTable::follow(DoneFlag::RankLists, kFade); }

void CGameState_UpGradeItems::backCallback(eng::Ref*) {
    playEffect(SND_CLICK);
    ProgressScreenParts::goBack();
}

void CGameState_UpGradeItems::keyBackClicked() { backCallback(this); }
