#include "run/GameState_LevelUp.h"

#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "run/GameState_Game_End.h"
#include "run/RunPanelParts.h"
#include "run/logic/LevelTable.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/UiStyle.h"

using namespace RunPanelParts;

namespace {
const eng::Size kPanel(440, 300);
constexpr float kMidY = 150;
constexpr int kTitle = 5305;
constexpr int kLevelWord = 5220;
constexpr int kDigits = 5153;
constexpr int kGoldIcon = 5054;
constexpr int kTimes = 5120;
constexpr int kDiamondIcon = 5067;
constexpr int kButtonFace = 5134;
constexpr int kButtonLabel = 5241;
constexpr int kGoldPerLevel = 50;

// A centred-strip number of the panel, anchored as asked.
CDrawNumber* digits(int value, eng::Vec2 anchor, eng::Vec2 at) {
    CDrawNumber* n = CDrawNumber::create(number(value), kDigits, 10, '0', CDrawNumber::ALIGN_CENTER);
    if (!n) return nullptr;
    n->setAnchorPoint(anchor);
    n->setPosition(at);
    return n;
}
}  // namespace

GameState_LevelUp* GameState_LevelUp::create(GameState_Game_End* target) {
    return eng::makeAutoreleased<GameState_LevelUp>(target);
}

bool GameState_LevelUp::init(GameState_Game_End* resultScreen) {
    if (!eng::Layer::init()) return false;
    winSize = eng::Director::shared().getWinSize();
    target = resultScreen;
    touchTracked = false;
    // The level indexes the level texts: read outside 1..25 as the nearest level.
    level = CCTotalManager::shared()->appSave.level;
    if (level < 1) level = 1;
    if (level > LevelTable::kMaxLevel) level = LevelTable::kMaxLevel;

    if (eng::LayerColor* v = veil()) addChild(v);
    eng::Scale9Sprite* panel = frame(kPanel);
    eng::Node* box = panel ? static_cast<eng::Node*>(panel) : static_cast<eng::Node*>(this);
    if (panel) {
        panel->setAnchorPoint(eng::Vec2(0, 0.5f));
        panel->setPosition((winSize.width - kPanel.width) / 2, winSize.height / 2);
        addChild(panel);
    }
    const float cx = kPanel.width / 2;

    if (eng::Sprite* title = picture(kTitle)) {
        title->setPosition(cx, kMidY + 80);
        box->addChild(title);
    }
    // The level line.
    const float levelY = kMidY + 10;
    eng::Sprite* word = picture(kLevelWord);
    const float wordX = cx - 30;
    if (word) {
        word->setPosition(wordX, levelY);
        box->addChild(word);
    }
    if (CDrawNumber* n = digits(level, eng::Vec2(0.5f, 0.5f), eng::Vec2(wordX + wholeWidth(word) + 10, levelY)))
        box->addChild(n);

    // The reward line: gold, then the diamond.
    const float rewardY = kMidY - 35;
    auto rewardPart = [&](int iconId, float iconX, int value, eng::Vec2 anchor, float gap) {
        eng::Sprite* icon = picture(iconId);
        if (icon) {
            icon->setPosition(iconX, rewardY);
            box->addChild(icon);
        }
        const float timesX = iconX + wholeWidth(icon) + 10;
        eng::Sprite* times = picture(kTimes);
        if (times) {
            times->setPosition(timesX, rewardY);
            box->addChild(times);
        }
        if (CDrawNumber* n = digits(value, anchor, eng::Vec2(timesX + wholeWidth(times) + gap, rewardY)))
            box->addChild(n);
    };
    rewardPart(kGoldIcon, cx - 90, kGoldPerLevel * level, eng::Vec2(1, 0.5f), 20);
    rewardPart(kDiamondIcon, cx + 30, 1, eng::Vec2(0.5f, 0.5f), 10);

    if (eng::Label* line = label(text(unsigned(kFirstLevelText + level)), UiStyle::kInk)) {
        line->setPosition(cx, kMidY - 80);
        box->addChild(line);
    }

    eng::MenuItemSprite* item = ButtonFactory::labelButton(kButtonFace, kButtonLabel, target,
                                                           eng::menuHandler(&GameState_Game_End::lvUpLayerRemove));
    if (item) {
        item->setPosition(winSize.width / 2, winSize.height / 2 - kPanel.height / 2);
        menu = eng::Menu::create(item);
        if (menu) {
            menu->setPosition(0, 0);
            addChild(menu, 1);
        }
    }
    playEffect(SND_ACHIEVEMENT);
    return true;
}

void GameState_LevelUp::onEnter() {
    eng::Layer::onEnter();
    eng::TouchDispatcher::shared().addTargetedDelegate(this, TOUCH_PRIO_LEVEL_UP, true);
}

void GameState_LevelUp::onExit() {
    eng::TouchDispatcher::shared().removeDelegate(this);
    touchTracked = false;
    eng::Layer::onExit();
}

bool GameState_LevelUp::touchBegan(eng::Touch* touch) {
    if (!touchTracked && menu) {
        touchTracked = menu->touchBegan(touch);
        trackedTouchId = touch->getId();
    }
    return true;
}

void GameState_LevelUp::touchMoved(eng::Touch* touch) {
    if (touchTracked && touch->getId() == trackedTouchId) menu->touchMoved(touch);
}

void GameState_LevelUp::touchEnded(eng::Touch* touch) {
    if (!touchTracked || touch->getId() != trackedTouchId) return;
    touchTracked = false;
    // The press removes this panel: both stay alive until the menu is done.
    eng::RefGuard<GameState_LevelUp> self(this);
    eng::RefGuard<eng::Menu> keep(menu);
    menu->touchEnded(touch);
}

void GameState_LevelUp::touchCancelled(eng::Touch* touch) {
    if (!touchTracked || touch->getId() != trackedTouchId) return;
    touchTracked = false;
    eng::RefGuard<eng::Menu> keep(menu);
    menu->touchCancelled(touch);
}
