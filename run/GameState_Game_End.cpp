#include "run/GameState_Game_End.h"

#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "core/logic/SaveIndexes.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "run/CGameLayer.h"
#include "run/GameState_LevelUp.h"
#include "run/logic/WrapAdd.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/EffectSound.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ScreenRegistry.h"
#include "toolkit/UiStyle.h"

using namespace PanelParts;

namespace {
// The panel holds the title, the rows and, along its foot, the two buttons side by side inside
// its inner margin: taller than the rows need, standing a little below the window's middle so
// that its top stays about where the rows' panel alone would have it.
const eng::Size kPanel(420, 340);
constexpr float kPanelY = 225;
constexpr float kTitleDrop = 40;  // the title's centre below the panel's top
constexpr int kUpperFace = IMG_FACE_WIDE;
// The upper (wide) button on the left, the lower on the right, both centred on one line a little
// above the panel's inner foot (71): faces of 190 x 56 and 150 x 60, 20 points apart.
const eng::Vec2 kUpperButton(315, 105);
const eng::Vec2 kLowerButton(505, 105);
const eng::Size kRowsSize(526, 600);
const eng::Size kViewSize(526, 180);
constexpr float kViewY = 154;
constexpr float kRowStep = 30;
constexpr float kValueOffset = 320;
// The rows stand on the light panel: dark ink for the names and a deep amber for the values keep
// them readable (white and pale yellow would vanish on it).
const eng::Color3B kNameColour = UiStyle::kInk;
const eng::Color3B kValueColour(176, 96, 16);
constexpr int kGoldPerLevel = 50;
}  // namespace

GameState_Game_End* GameState_Game_End::create() { return eng::makeAutoreleased<GameState_Game_End>(); }

GameState_Game_End::~GameState_Game_End() {
    if (resultView) resultView->setDelegate(nullptr);
}

bool GameState_Game_End::init() {
    if (!eng::Layer::init()) return false;
    winSize = eng::Director::shared().getWinSize();
    CCTotalManager* total = CCTotalManager::shared();
    const bool online = total->gameMode == MODE_ONLINE;

    if (eng::LayerColor* v = veil()) addChild(v);
    if (total->levelAtRunStart != total->appSave.level) {
        if (GameState_LevelUp* levelUp = GameState_LevelUp::create(this)) addChild(levelUp, 15, TAG_LEVEL_UP);
    }
    if (eng::Scale9Sprite* panel = frame(kPanel)) {
        panel->setPosition(winSize.width / 2, kPanelY);
        addChild(panel);
        if (eng::Sprite* title = picture(IMG_TITLE_RECORDS)) {
            title->setPosition(kPanel.width / 2, kPanel.height - kTitleDrop);
            panel->addChild(title);
        }
    }
    if (online) {
        upperMenu = addButton(kUpperFace, IMG_LABEL_MAINMENU_DUEL, eng::menuHandler(&GameState_Game_End::GotoMainMenu),
                              kUpperButton);
        lowerMenu =
            addButton(IMG_FACE_RIGHT, IMG_LABEL_DUEL, eng::menuHandler(&GameState_Game_End::GotoVS), kLowerButton);
    } else {
        upperMenu =
            addButton(kUpperFace, IMG_LABEL_AGAIN, eng::menuHandler(&GameState_Game_End::RestartRun), kUpperButton);
        lowerMenu = addButton(IMG_FACE_RIGHT, IMG_LABEL_MAINMENU, eng::menuHandler(&GameState_Game_End::GotoMainMenu),
                              kLowerButton);
    }
    addRows();
    return true;
}

eng::Menu* GameState_Game_End::addButton(int faceId, int labelId, eng::MenuHandler handler, eng::Vec2 at) {
    eng::MenuItemSprite* item = ButtonFactory::labelButton(faceId, labelId, this, handler);
    if (!item) return nullptr;
    item->setPosition(at);
    eng::Menu* menu = eng::Menu::create(item);
    if (!menu) return nullptr;
    menu->setPosition(0, 0);
    addChild(menu);
    return menu;
}

void GameState_Game_End::addRows() {
    CCTotalManager* total = CCTotalManager::shared();
    const int values[kResultRows] = {total->runScore, total->runDistance, total->runGold,
                                     total->runKills, total->runJumps,    total->runItems};
    resultRows = eng::Layer::create();
    if (!resultRows) return;
    resultRows->setContentSize(kRowsSize);
    const float x = (winSize.width - kRowsSize.width) / 2 - 40;
    for (int k = 0; k < kResultRows; ++k) {
        eng::Label* name = label(text(unsigned(kFirstRowText + k)), kNameColour);
        if (!name) continue;
        const float y = kViewSize.height - name->getContentSize().height / 2 - kRowStep * k;
        name->setAnchorPoint(eng::Vec2(0, 0.5f));
        name->setPosition(x, y);
        resultRows->addChild(name);
        if (eng::Label* value = label(number(values[k]), kValueColour)) {
            value->setAnchorPoint(eng::Vec2(1, 0.5f));
            value->setPosition(x + kValueOffset, y);
            resultRows->addChild(value);
        }
    }
    resultView = eng::ScrollView::create(kViewSize, resultRows);
    if (!resultView) return;
    resultView->setContentSize(kViewSize);
    resultView->setPosition(winSize.width / 2 - kViewSize.width / 2, kViewY);
    resultView->setDirection(eng::ScrollViewDirection::VERTICAL);
    resultView->setTouchEnabled(false);
    resultView->setDelegate(this);
    addChild(resultView, 1);
}

void GameState_Game_End::GotoMainMenu(eng::Ref*) {
    playEffect(SND_CLICK);
    ScreenRegistry::replaceWith(GS_MAIN_MENU);
    CCTotalManager::shared()->liveRun = nullptr;
}

void GameState_Game_End::GotoVS(eng::Ref* sender) {
    playEffect(SND_CLICK);
    if (CGameLayer* run = CGameLayer::live()) run->gameLose(sender);
}

void GameState_Game_End::RestartRun(eng::Ref* sender) {
    if (CGameLayer* run = CGameLayer::live()) {
        run->restartGame(sender);
        return;
    }
    ScreenRegistry::replaceWith(GS_RUN);
}

void GameState_Game_End::lvUpLayerRemove(eng::Ref*) {
    playEffect(SND_CONFIRM);
    CCTotalManager* total = CCTotalManager::shared();
    stuAppSave_tag& save = total->appSave;
    // The reward of the level the panel showed.
    const auto* panel = dynamic_cast<GameState_LevelUp*>(getChildByTag(TAG_LEVEL_UP));
    const int32_t level = panel ? panel->getLevel() : save.level;
    removeChildByTag(TAG_LEVEL_UP, true);
    total->levelAtRunStart = save.level;
    const int32_t reward = kGoldPerLevel * level;
    addTo(save.gold, reward);
    addTo(save.stats[STAT_TOTAL_GOLD], reward);
    addTo(save.diamonds, 1);
    if (!total->SaveDataData(SAVE_PROFILE)) eng::log("result: the profile could not be saved");
}
