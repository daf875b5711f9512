/*
 * Builds one rank list at a time from a copy of the server client's records and turns a press on a
 * row into a match request. init() calls build() once and starts the per-frame OnTimer(); a tab
 * press stores the new kind in shown, drops all children and calls build() again while the timer
 * keeps running. Rows, challenge buttons and button tags share one index, so a tag leads back to
 * the record its row was drawn from. A challenge just sends the request and puts up the wait
 * layer; the answer is picked up later by OnTimer().
 */
#include "online/CGameState_GameList.h"

#include <string>

#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "net/logic/OnlineRequest.h"
#include "online/OnlineScreenParts.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CCLayer_Wait.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/EffectSound.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ReplyTable.h"
#include "toolkit/ScreenRegistry.h"
#include "toolkit/ScreenScene.h"

using namespace RankListLayout;

namespace {

// Picture ids of the tab captions, indexed by tab tag, so their order has to follow the order of
// the list kinds.
constexpr int kTabLabels[RANK_LIST_COUNT] = {7427, 7426, 7406};
// The rows stand in the middle of the list; their columns, from a row's left edge.
constexpr float kRowLeft = (kViewWidth - kRowWidth) / 2;
// With their widths the columns leave gaps of 10: the place takes 18 to 66 around its middle 42,
// the name 76 to 272, the score 282 to 382. The challenge button is centred at 432, so a wider
// score column would run towards it.
constexpr float kPlaceCentre = 42, kPlaceWidth = 48;
constexpr float kNameLeft = 76, kNameWidth = 196;
constexpr float kScoreLeft = 282, kScoreWidth = 100;
constexpr float kChallengeX = 432;
constexpr float kFontSize = 20;
constexpr float kTextHeight = 38;  // two short lines inside a row's border
// A dark board behind the list, a little larger than it, so the rows are seen to scroll inside it.
constexpr float kBoardMargin = 10;
constexpr unsigned kEmptyListText = 1018;
const eng::Color3B kHintColour(255, 246, 200);
const eng::Color3B kValueColour(150, 90, 0);
const eng::Color3B kNameColour(200, 80, 10);

CCTotalManager* total() { return CCTotalManager::shared(); }

// Returns a reference into the server client, whose lists a later reply may replace, so build()
// copies it at once. RANK_TOP and any unknown value take the default branch.
const std::vector<stuOnlineRankItem_tag>& listOf(RankListKind kind) {
    const CUserData& client = total()->userData;
    switch (kind) {
        case RANK_TOTAL: return client.totalRanks;
        case RANK_FRIENDS: return client.friendRanks;
        default: return client.topRanks;
    }
}

// Null when the face picture is missing; when just the caption picture is missing, the face comes
// back without one.
eng::Sprite* tabFace(int faceId, int labelId) {
    eng::Sprite* face = PanelParts::picture(faceId);
    if (!face) return nullptr;
    if (eng::Sprite* label = PanelParts::picture(labelId)) {
        const eng::Size s = face->getContentSize();
        label->setPosition(s.width / 2, s.height / 2);
        face->addChild(label);
    }
    return face;
}

// A name may take two lines; a number keeps to one, drawn smaller when long.
void addText(eng::Node* row, const std::string& text, float x, float width, eng::Color3B colour, bool centred,
             float height = kTextHeight) {
    if (eng::Label* l = OnlineScreenParts::lineLabel(text, width, kFontSize, colour, centred, height)) {
        l->setPosition(x, kRowHeight / 2);
        row->addChild(l);
    }
}

}  // namespace

eng::Scene* CGameState_GameList::scene() { return sceneOf(create()); }

CGameState_GameList* CGameState_GameList::create() { return eng::makeAutoreleased<CGameState_GameList>(); }

bool CGameState_GameList::init() {
    if (!eng::Layer::init()) return false;
    build();
    // Scheduled here and not in build(), which runs again for each tab press. The interval 0 asks
    // for a call every frame.
    schedule(eng::updateSelector(&CGameState_GameList::OnTimer), 0);
    return true;
}

void CGameState_GameList::build() {
    windowSize = eng::Director::shared().getWinSize();
    const float w = windowSize.width, h = windowSize.height;
    if (eng::Sprite* bg = PanelParts::picture(IMG_MENU_BACKGROUND)) {
        bg->setPosition(w / 2, h / 2);
        addChild(bg);
    }
    if (eng::Scale9Sprite* board = PanelParts::frame(
            eng::Size(kViewWidth + 2 * kBoardMargin, kViewHeight + 2 * kBoardMargin), IMG_BOARD_DARK)) {
        board->setPosition(w / 2, kListBottom + kViewHeight / 2);
        addChild(board);
    }
    rows = listOf(shownList());
    // One null slot per row, so addRow() can store by index and a row whose button could not be
    // made keeps null.
    challenges.assign(rows.size(), nullptr);
    listView = eng::ScrollView::create(eng::Size(kViewWidth, kViewHeight), eng::Layer::create());
    if (listView) {
        listView->setPosition(w / 2 - kViewWidth / 2, kListBottom);
        listView->setContentOffset(eng::Vec2(0, firstRowOffset(rows.size())));
        listView->setContentSize(eng::Size(kViewWidth, contentHeight(rows.size())));
        for (size_t i = 0; i < rows.size(); ++i) addRow(i);
        if (rows.empty()) addEmptyHint();
        listView->setDirection(eng::ScrollViewDirection::VERTICAL);
        addChild(listView);
    }
    for (int tag = 0; tag < RANK_LIST_COUNT; ++tag) addTab(tag);
    backButton = OnlineScreenParts::addBackButton(this, this, eng::menuHandler(&CGameState_GameList::backCallback));
}

// An empty list says so on its board.
void CGameState_GameList::addEmptyHint() {
    eng::Label* hint = PanelParts::fittedLabel(PanelParts::text(kEmptyListText),
                                               PanelParts::innerSize(eng::Size(kViewWidth, kViewHeight)), kHintColour);
    if (!hint) return;
    // The hint is a child of the screen and not of the scroll view, so it is placed in screen
    // coordinates and does not scroll.
    hint->setPosition(windowSize.width / 2, kListBottom + kViewHeight / 2);
    addChild(hint);
}

void CGameState_GameList::addTab(int tag) {
    tabs[tag] = nullptr;
    const int face = tag == shown ? IMG_TAB_FACE_ON : IMG_TAB_FACE;
    eng::Sprite* normal = tabFace(face, kTabLabels[tag]);
    // A second sprite of the same look, because a node can have only one parent and the item needs
    // one node for each state.
    eng::Sprite* pressed = tabFace(face, kTabLabels[tag]);
    if (!normal || !pressed) return;
    eng::MenuItemSprite* item =
        eng::MenuItemSprite::create(normal, pressed, this, eng::menuHandler(&CGameState_GameList::Click_Rank_Mode));
    if (!item) return;
    item->setTag(tag);
    // The middle tab stands at the screen's centre: tags 0, 1 and 2 give offsets of -200, 0 and
    // +200.
    const float x = windowSize.width / 2 + kTabStep * static_cast<float>(tag - 1);
    if (CCMyMenu* menu = OnlineScreenParts::menuOf(item, eng::Vec2(x, kTabY))) {
        addChild(menu);
        // Stored only once a menu holds the item, so getTab() gives null for a tab that never
        // reached the screen.
        tabs[tag] = item;
    }
}

void CGameState_GameList::addRow(size_t i) {
    const stuOnlineRankItem_tag& item = rows[i];
    const float y = rowBottom(rows.size(), i);
    if (eng::Scale9Sprite* frame = PanelParts::frame(eng::Size(kRowWidth, kRowHeight), IMG_ROW_INNER)) {
        frame->setPosition(kRowLeft, y);
        listView->addChild(frame);
        // The texts are children of the frame, so their x counts from the row's own left edge.
        // Height 0 keeps a number to one line, while the name below takes the default two-line
        // height.
        addText(frame, PanelParts::number(item.leftValue), kPlaceCentre, kPlaceWidth, kValueColour, true, 0);
        addText(frame, net::fieldText(item.name), kNameLeft, kNameWidth, kNameColour, false);
        addText(frame, PanelParts::number(item.rightValue), kScoreLeft, kScoreWidth, kValueColour, false, 0);
    }
    // Indexed by shown, so the order must be that of the list kinds. A handler standing for
    // another kind would have its press dropped by the check in challenge().
    const eng::MenuHandler handlers[RANK_LIST_COUNT] = {eng::menuHandler(&CGameState_GameList::MatchZuiGaoPaihang),
                                                        eng::menuHandler(&CGameState_GameList::MatchZongPaihang),
                                                        eng::menuHandler(&CGameState_GameList::MatchHaoYouPaihang)};
    eng::MenuItemSprite* button =
        ButtonFactory::labelButton(IMG_BTN_CHALLENGE, IMG_LABEL_CHALLENGE, this, handlers[shown]);
    if (!button) return;
    // Row 3 gets tag 103, which challenge() turns back into index 3.
    button->setTag(TAG_CHALLENGE + static_cast<int>(i));
    CCMyMenu* menu = OnlineScreenParts::menuOf(button, eng::Vec2(kRowLeft + kChallengeX, y + kRowHeight / 2));
    if (!menu) return;
    // The rectangle is the list's window in this screen's coordinates, while the menu itself is
    // placed in the coordinates of the scrolled content.
    const eng::Vec2 origin = listView->getPosition();
    menu->setVisibleRect(eng::Rect(origin.x, origin.y, kViewWidth, kViewHeight));
    listView->addChild(menu);
    challenges[i] = button;
}

void CGameState_GameList::Click_Rank_Mode(eng::Ref* sender) {
    auto* tab = dynamic_cast<eng::Node*>(sender);
    // The tag is read before the children go, since the pressed tab is one of them. A sender that
    // is not a node counts as RANK_TOP.
    shown = static_cast<int16_t>(kindOfTab(tab ? tab->getTag() : RANK_TOP));
    removeAllChildrenWithCleanup(true);
    // These pointers own nothing, so they are cleared together with the nodes they named, before
    // build() fills them again.
    listView = nullptr;
    for (eng::MenuItem*& t : tabs) t = nullptr;
    challenges.clear();
    backButton = nullptr;
    build();
}

// Shared by the three handlers, each passing the kind it stands for. A press is ignored when that
// kind is not the one shown or when the tag names no row: with 5 rows only tags 100 to 104 pass.
void CGameState_GameList::challenge(eng::Ref* sender, RankListKind list) {
    auto* button = dynamic_cast<eng::Node*>(sender);
    if (!button || list != shownList()) return;
    const int i = button->getTag() - TAG_CHALLENGE;
    if (i < 0 || static_cast<size_t>(i) >= rows.size()) return;
    CCTotalManager* t = total();
    t->userData.send(net::makeRequest(REQ_MATCH_PLAYER, static_cast<int32_t>(t->appSave.playerId),
                                      rows[static_cast<size_t>(i)].playerId));
    CCLayer_Wait::ShowWait();
}

void CGameState_GameList::MatchZuiGaoPaihang(eng::Ref* sender) { challenge(sender, RANK_TOP); }
void CGameState_GameList::MatchZongPaihang(eng::Ref* sender) { challenge(sender, RANK_TOTAL); }
void CGameState_GameList::MatchHaoYouPaihang(eng::Ref* sender) { challenge(sender, RANK_FRIENDS); }

void CGameState_GameList::OnTimer(float) { (void)ReplyTable::follow(DoneFlag::MatchPlayer); }

void CGameState_GameList::backCallback(eng::Ref*) {
    playEffect(SND_CLICK);
    // Lifts a pause of the director, if there is one, so the next screen and its fade can run.
    eng::Director::shared().resume();
    ScreenRegistry::replaceWith(LinkedScreen::UpgradeItems, OnlineScreenParts::kSwitchFade);
}
