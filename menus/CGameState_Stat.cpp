/*
 * Builds the records screen once in init and then lets it react to touches. The rows are made from
 * the profile at that moment, so figures that change later show up only on a newly created screen.
 * The rows live in listContent, which the scroll view moves; touchesEnded passes to
 * adjustScrollView, which picks the resting place from the current offset. Both ways back end in
 * backCallback.
 */
#include "menus/CGameState_Stat.h"

#include <string>

#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "menus/ProgressScreenParts.h"
#include "menus/logic/StatRows.h"
#include "menus/logic/StatSnap.h"
#include "toolkit/EffectSound.h"
#include "toolkit/GameMenu_PlayerInfo.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ScreenScene.h"
#include "toolkit/UiStyle.h"

namespace {

constexpr eng::Size kPanelSize(500, 250);
constexpr float kPanelBelowMiddle = 27;
constexpr float kRowsLeftOfList = 60;  // the labels start this far left of the list's centred edge
constexpr eng::Color3B kValueColour(247, 223, 99);
// A dark board inside the panel, under the light texts of the rows.
constexpr eng::Size kBoardInset(24, 24);

eng::Label* rowLabel(const std::string& text) { return eng::Label::create(text, UiStyle::kFont, UiStyle::kFontSize); }

// The board is a child of the panel, so its place is in the panel's coordinates: 476 by 226 points
// in a 500 by 250 panel leaves a rim of 12 on each side.
void addBoard(eng::Node* panel) {
    eng::Scale9Sprite* board = PanelParts::frame(
        eng::Size(kPanelSize.width - kBoardInset.width, kPanelSize.height - kBoardInset.height), IMG_BOARD_DARK);
    if (!board) return;
    board->setPosition(kPanelSize.width / 2, kPanelSize.height / 2);
    panel->addChild(board);
}

}  // namespace

eng::Scene* CGameState_Stat::scene() { return sceneOf(create()); }

CGameState_Stat* CGameState_Stat::create() { return eng::makeAutoreleased<CGameState_Stat>(); }

bool CGameState_Stat::init() {
    if (!eng::Layer::init()) return false;
    winSize = eng::Director::shared().getWinSize();
    const float w = winSize.width, h = winSize.height;
    ProgressScreenParts::addBackground(this, winSize);
    if (GameMenu_PlayerInfo* bar = GameMenu_PlayerInfo::create()) addChild(bar);
    if (eng::Scale9Sprite* panel = PanelParts::frame(kPanelSize, kPanelFrame)) {
        panel->setPosition(w / 2, h / 2 - kPanelBelowMiddle);
        addChild(panel);
        addBoard(panel);
    }
    ProgressScreenParts::addTitle(this, winSize, IMG_TITLE_RECORDS);
    ProgressScreenParts::addBackButton(this, this, eng::menuHandler(&CGameState_Stat::backCallback));

    listContent = eng::Layer::create();
    listView = listContent ? eng::ScrollView::create(eng::Size(kListWidth, kListHeight), listContent) : nullptr;
    if (listView) {
        listView->setContentSize(eng::Size(kListWidth, kContentHeight));
        listView->setPosition(w / 2 - kListWidth / 2, kListBottom);
        listView->setDirection(eng::ScrollViewDirection::VERTICAL);
        // addRows writes into listContent without testing it, so it may run only in this branch,
        // where the content is known to exist.
        addRows();
        addChild(listView, 1);
    } else {
        // Without a scroll view nothing on the screen holds the content layer, so the pointer is
        // dropped rather than handed out by getListContent.
        listContent = nullptr;
    }
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

void CGameState_Stat::addRows() {
    // Used in the container's coordinates. In a window 800 wide x is 137 - 60 = 77, and the
    // values, anchored at their right edge, end at 77 + 360 = 437.
    const float x = (winSize.width - kListWidth) / 2 - kRowsLeftOfList;
    const auto rows = StatRows::rows(CCTotalManager::shared()->appSave);
    for (int i = 0; i < StatRows::kRowCount; ++i) {
        const StatRow& row = rows[size_t(i)];
        eng::Label* label = rowLabel(PanelParts::text(row.labelTextId));
        if (!label) continue;
        // The first row's top edge lies at kListHeight and each next row is 30 lower. A label 24
        // high gives 168 for row 0 and -42 for row 7: later rows lie below the container's origin
        // and are reached by scrolling.
        const float y = kListHeight - label->getContentSize().height / 2 - kRowStep * static_cast<float>(i);
        label->setAnchorPoint(eng::Vec2(0, 0.5f));
        label->setPosition(x, y);
        listContent->addChild(label);
        const std::string value = row.valueTextId ? PanelParts::text(row.valueTextId) : std::to_string(row.value);
        if (eng::Label* shown = rowLabel(value)) {
            shown->setColor(kValueColour);
            shown->setAnchorPoint(eng::Vec2(1, 0.5f));
            shown->setPosition(x + kValueDx, y);
            listContent->addChild(shown);
        }
    }
}

void CGameState_Stat::touchesEnded(const eng::TouchList&) { adjustScrollView(); }

void CGameState_Stat::adjustScrollView() {
    playEffect(SND_SCROLL_SNAP);
    if (!listView) return;
    // The list's own motion has to stop before the glide starts, or the two would both move the
    // content.
    listView->unscheduleAllSelectors();
    const StatSnapMove move = StatSnap::fromOffset(listView->getContentOffset().y);
    listView->setContentOffsetInDuration(eng::Vec2(0, static_cast<float>(move.target)), move.seconds);
}

void CGameState_Stat::backCallback(eng::Ref*) {
    playEffect(SND_CLICK);
    ProgressScreenParts::goBack();
}

void CGameState_Stat::keyBackClicked() { backCallback(this); }
