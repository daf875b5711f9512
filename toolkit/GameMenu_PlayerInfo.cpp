/*
 * Builds the bar in two parts with different lifetimes. init makes the values layer, then the shop
 * buttons, which are built once, and schedules OnTimer. From then on each tick removes the values
 * layer by its tag and show_Info builds a fresh one from the save record. The buttons sit at z 1
 * and 5 and the values at z 0, so a rebuilt layer, though added last, still goes behind them.
 */
#include "toolkit/GameMenu_PlayerInfo.h"

#include <algorithm>
#include <string>

#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "engine/Director.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TransitionFade.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/EffectSound.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ScreenRegistry.h"

namespace {

// The pieces of the bar share one line, this far below the window's top edge.
constexpr float kRowFromTop = 48;
constexpr int kShineSmall = 220;
constexpr int kShineLarge = 221;
// Where the experience picture's right end would stand at x scale 1; show_Info takes the picture's
// width off it to get the fixed left end.
constexpr float kExpBarRight = 152;
constexpr float kExpBarFull = 1.4f;
constexpr float kLargeValueShift = 30;
constexpr float kSignGap = 5;
// A balance stands centred on its panel and ends clear of the "+" button over the panel's right
// end: a wider one is drawn smaller, as a text is set smaller to fit its box.
constexpr float kBalanceRoom = 96;
constexpr int kMenuPriority = 1;

// Returns null with nothing added when the picture is missing, so an absent image costs only its
// own piece.
eng::Sprite* placed(int imageId, eng::Node* parent, float x, float y) {
    eng::Sprite* sprite = PanelParts::picture(imageId);
    if (!sprite) return nullptr;
    sprite->setPosition(eng::Vec2(x, y));
    parent->addChild(sprite);
    return sprite;
}

// The round frame with a currency picture centred on it.
void addCurrencyIcon(eng::Node* parent, int pictureId, float x, float y) {
    eng::Sprite* frame = placed(IMG_ICON_FRAME, parent, x, y);
    if (!frame) return;
    const eng::Size size = frame->getContentSize();
    placed(pictureId, frame, size.width / 2, size.height / 2);
}

void addShine(eng::Node* image, int skeleton) {
    CCSpineNode* shine = CCSpineNode::create(skeleton);
    if (!shine) return;
    const eng::Size size = image->getContentSize();
    shine->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    shine->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    shine->runAction(eng::RepeatForever::create(CCRunSpine::create("animation")));
    image->addChild(shine);
}

}  // namespace

GameMenu_PlayerInfo* GameMenu_PlayerInfo::create() { return eng::makeAutoreleased<GameMenu_PlayerInfo>(); }

bool GameMenu_PlayerInfo::init() {
    if (!eng::Layer::init()) return false;
    winSize = eng::Director::shared().getWinSize();
    show_Info();
    // Decided once, as the bar is made: a bar created while a shop is live has buttons without a
    // shine and stays that way.
    const bool shine = CCTotalManager::shared()->liveShop == nullptr;
    addShopButton(IMG_BTN_SHOP_ADD, 415, 1, kShineSmall, shine);
    addShopButton(IMG_BTN_SHOP_ADD, 645, 1, kShineSmall, shine);
    addShopButton(IMG_BTN_SHOP, 735, 5, kShineLarge, shine);
    schedule(eng::updateSelector(&GameMenu_PlayerInfo::OnTimer));
    return true;
}

void GameMenu_PlayerInfo::addShopButton(int imageId, float x, int z, int shineSkeleton, bool shine) {
    eng::MenuItemSprite* button =
        ButtonFactory::imageButton(imageId, this, eng::menuHandler(&GameMenu_PlayerInfo::Go_to_Shop));
    if (!button) return;
    // A node has one parent, so the normal and the selected image each need their own skeleton for
    // the shine to show in both states.
    if (shine) {
        addShine(button->getNormalImage(), shineSkeleton);
        addShine(button->getSelectedImage(), shineSkeleton);
    }
    button->setPosition(eng::Vec2(x, winSize.height - kRowFromTop));
    if (CCMyMenu* menu = CCMyMenu::createWithItem(kMenuPriority, button)) {
        // With the menu at the origin, the button's position counts in this layer's own
        // coordinates.
        menu->setPosition(eng::Vec2(0, 0));
        addChild(menu, z);
    }
}

// exp is the total over all levels, so the needs of the levels already passed come off first. At
// level 3 with exp 150, reached is 20 + 70 = 90 and the level needs 120, which gives 1.4 x 60 /
// 120 = 0.7.
float GameMenu_PlayerInfo::expBarScale(int level, int exp) {
    constexpr int kLevels = static_cast<int>(sizeof LEVEL_EXP / sizeof LEVEL_EXP[0]);
    if (level >= kLevels) return 1;
    // A level of 0 or below counts as 1, which keeps the index level - 1 from going negative.
    level = std::max(level, 1);
    int reached = 0;
    for (int i = 0; i < level - 1; ++i) reached += LEVEL_EXP[i];
    const float scale = kExpBarFull * static_cast<float>(exp - reached) / static_cast<float>(LEVEL_EXP[level - 1]);
    // An exp below the level's start would give a negative scale and mirror the bar; one past the
    // level's need would stretch it beyond full.
    return std::clamp(scale, 0.0f, kExpBarFull);
}

void GameMenu_PlayerInfo::addBalance(eng::Node* values, int amount, float x, float y) {
    const bool large = amount >= kLargeValue;
    CDrawNumber* number = CDrawNumber::create(large ? std::string("1") : std::to_string(amount), IMG_DIGITS_COUNT, 10,
                                              '0', CDrawNumber::ALIGN_CENTER);
    if (!number) return;
    if (large) {
        // The sign follows the glyphs 5 points after their end, on their centre line.
        const float glyphsEnd = static_cast<float>(number->textStartX(1) + number->step());
        if (eng::Sprite* sign = PanelParts::picture(IMG_SIGN_MILLION)) {
            sign->setAnchorPoint(eng::Vec2(0, 0.5f));
            // As a child of the number the sign moves along with it, so it can be placed before
            // the number has its own position.
            sign->setPosition(eng::Vec2(glyphsEnd + kSignGap, 0));
            number->addChild(sign);
        }
        // The digit moves left to make up for the sign hanging on its right.
        x -= kLargeValueShift;
    } else if (const float width = number->getContentSize().width; width > kBalanceRoom) {
        // A number 120 wide is scaled by 96 / 120 = 0.8; one of 96 or less keeps its size.
        number->setScale(kBalanceRoom / width);
    }
    number->setPosition(eng::Vec2(x, y));
    values->addChild(number);
}

void GameMenu_PlayerInfo::show_Info() {
    eng::Layer* values = eng::Layer::create();
    if (!values) return;
    const stuAppSave_tag& save = CCTotalManager::shared()->appSave;
    const float y = winSize.height - kRowFromTop;

    // Pieces of equal z draw in the order they are added, so each frame comes before the bar, icon
    // and number that stand over it.
    placed(IMG_BAR_FRAME, values, 144, y);
    if (eng::Sprite* bar = PanelParts::picture(IMG_BAR_EXP)) {
        // Anchored at its left edge, the bar grows to the right only. A picture 100 wide starts at
        // 152 - 100 = 52 at any scale.
        bar->setAnchorPoint(eng::Vec2(0, 0.5f));
        bar->setPosition(eng::Vec2(kExpBarRight - bar->getContentSize().width, y));
        bar->setScaleX(expBarScale(save.level, save.exp));
        values->addChild(bar);
    }
    placed(IMG_ICON_LEVEL, values, 55, y);
    if (CDrawNumber* level =
            CDrawNumber::create(std::to_string(save.level), IMG_DIGITS_LEVEL, 10, '0', CDrawNumber::ALIGN_CENTER)) {
        level->setPosition(eng::Vec2(55, y));
        values->addChild(level);
    }
    placed(IMG_BAR_FRAME, values, 344, y);
    addCurrencyIcon(values, IMG_COIN, 255, y);
    addBalance(values, save.gold, 344, y);
    placed(IMG_BAR_FRAME, values, 574, y);
    addCurrencyIcon(values, IMG_DIAMOND, 485, y);
    addBalance(values, save.diamonds, 574, y);

    addChild(values, 0, kValuesTag);
}

void GameMenu_PlayerInfo::OnTimer(float) {
    // Without the removal the layers would pile up, one for each tick, under the same tag.
    removeChildByTag(kValuesTag, true);
    show_Info();
}

void GameMenu_PlayerInfo::Go_to_Shop(eng::Ref*) {
    playEffect(SND_CLICK);
    ScreenRegistry::openShop();
}
