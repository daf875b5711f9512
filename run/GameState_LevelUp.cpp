#include "run/GameState_LevelUp.h"

#include <cmath>
#include <vector>

#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "run/GameState_Game_End.h"
#include "run/logic/LevelTable.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/EffectSound.h"
#include "toolkit/PanelParts.h"
#include "toolkit/UiStyle.h"

using namespace PanelParts;

namespace {
const eng::Size kPanel(440, 300);
constexpr float kMidY = 150;
constexpr int kGoldPerLevel = 50;
constexpr float kIconGap = 6;
constexpr float kTimesGap = 4;
constexpr float kPartGap = 36;
constexpr float kLineY = kMidY - 82;
constexpr float kLineBandHeight = 48;

// The level number: its digits centred on the point.
CDrawNumber* digits(int value, eng::Vec2 at) {
    CDrawNumber* n = CDrawNumber::create(number(value), IMG_DIGITS_COUNT, 10, '0', CDrawNumber::ALIGN_CENTER);
    if (!n) return nullptr;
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

    if (eng::Sprite* title = picture(IMG_TITLE_LEVELUP)) {
        title->setPosition(cx, kMidY + 80);
        box->addChild(title);
    }
    // The level line.
    const float levelY = kMidY + 10;
    eng::Sprite* word = picture(IMG_LABEL_LEVEL);
    const float wordX = cx - 30;
    if (word) {
        word->setPosition(wordX, levelY);
        box->addChild(word);
    }
    if (CDrawNumber* n = digits(level, eng::Vec2(wordX + wholeWidth(word) + 10, levelY))) box->addChild(n);

    // The reward line: the gold part (coin, "x", 50 x L), then the diamond part (diamond, "x", 1).
    // The pieces stand side by side by their own widths and the line is centred on the panel, so
    // a four-digit reward never runs into the diamond.
    const float rewardY = kMidY - 35;
    std::vector<eng::Node*> pieces;
    std::vector<float> gaps;  // after each piece
    auto rewardPart = [&](int iconId, int value, float gapAfter) {
        if (eng::Sprite* icon = picture(iconId)) {
            pieces.push_back(icon);
            gaps.push_back(kIconGap);
        }
        if (eng::Sprite* times = picture(IMG_SIGN_TIMES)) {
            pieces.push_back(times);
            gaps.push_back(kTimesGap);
        }
        CDrawNumber* n = CDrawNumber::create(number(value), IMG_DIGITS_COUNT, 10, '0', CDrawNumber::ALIGN_LEFT);
        if (n) {
            pieces.push_back(n);
            gaps.push_back(gapAfter);
        }
    };
    rewardPart(IMG_COIN, kGoldPerLevel * level, kPartGap);
    rewardPart(IMG_DIAMOND, 1, 0);
    float width = 0;
    for (size_t i = 0; i < pieces.size(); ++i) width += pieces[i]->getContentSize().width + gaps[i];
    float x = cx - width / 2;
    for (size_t i = 0; i < pieces.size(); ++i) {
        eng::Node* p = pieces[i];
        // Pictures by their left edge's middle; digits are already centred on their origin's line.
        p->setAnchorPoint(dynamic_cast<CDrawNumber*>(p) ? eng::Vec2(0, 0) : eng::Vec2(0, 0.5f));
        p->setPosition(std::floor(x), rewardY);
        box->addChild(p);
        x += p->getContentSize().width + gaps[i];
    }

    // The level's text in the band between the reward line and the button's edge.
    const eng::Size lineBox(innerSize(kPanel).width, kLineBandHeight);
    if (eng::Label* line = fittedLabel(text(unsigned(kFirstLevelText + level)), lineBox, UiStyle::kInk)) {
        line->setPosition(cx, kLineY);
        box->addChild(line);
    }

    eng::MenuItemSprite* item = ButtonFactory::labelButton(IMG_FACE_RIGHT, IMG_LABEL_OK, target,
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
