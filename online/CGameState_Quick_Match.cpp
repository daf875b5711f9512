/*
 * Shows the player's duels as a scrolling row of cards under a quick match button and keeps the
 * time left on them current. The constructor copies the duels and the player's name from the
 * server client; remaining runs parallel to matches and holds each duel's seconds left. Every
 * frame OnTimer() follows server replies, then recounts and has the table ask tableCellAtIndex()
 * for fresh cards. Touches and table callbacks hold that renewal back, so cards are not rebuilt
 * under a finger. Both kinds of press end in sendRequest().
 */
#include "online/CGameState_Quick_Match.h"

#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "net/logic/OnlineRequest.h"
#include "online/OnlineScreenParts.h"
#include "online/logic/MatchCard.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CCLayer_Wait.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/DressOutfit.h"
#include "toolkit/EffectSound.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ReplyTable.h"
#include "toolkit/ScreenRegistry.h"
#include "toolkit/ScreenScene.h"
#include "toolkit/UiStyle.h"

using OnlineScreenParts::lineLabel;

namespace {

constexpr float kQuickMatchFromTop = 88;
constexpr float kQuickMatchHeight = 128;  // the panel behind the button's face
constexpr float kTableBelowMiddle = 112;
// The card: the texts stand on a dark board in the face's left part, the figure on its right.
constexpr float kBoardLeft = 8, kBoardBottom = 8, kBoardWidth = 160, kBoardHeight = 123;
// The text column runs from 18 to 158, 10 inside the board's edges at 8 and 168.
constexpr float kTextLeft = 18;
constexpr float kTextWidth = 140;
constexpr float kHeadingY = 89, kStatusY = 67, kDetailY = 46, kDetail2Y = 27;
constexpr float kHeadingWidth = 48;
// The phase shares the heading's line: the heading takes 18 to 66, and the phase gets the
// remaining 18 + 140 - 70 = 88.
constexpr float kPhaseLeft = 70;
constexpr float kNameSize = 14, kLineSize = 18;
constexpr float kNameHeight = 0;  // one line, drawn smaller when long: the board's top edge is near
constexpr eng::Vec2 kFaceCentre(127, 71);
// 88 is the middle of the text column, 18 + 140 / 2.
constexpr eng::Vec2 kCountdownAt(88, 25);
constexpr eng::Vec2 kFigureAt(212, 20);
constexpr float kFigureScale = 0.8f;
constexpr unsigned kNoDuelsText = 1019;
constexpr float kHintWidth = 460, kHintHeight = 60;
const eng::Color3B kNameColour(255, 170, 80);  // light, on the dark board
const eng::Color3B kHeadingColour(255, 255, 255);
const eng::Color3B kPhaseColour(255, 150, 120);
const eng::Color3B kStatusColour(250, 150, 60);
const eng::Color3B kDetailColour(255, 246, 24);

CCTotalManager* total() { return CCTotalManager::shared(); }

void addLine(eng::Node* face, const std::string& text, float x, float y, float width, float size, eng::Color3B colour,
             float height = 0) {
    if (eng::Label* l = lineLabel(text, width, size, colour, false, height)) {
        l->setPosition(x, y);
        face->addChild(l);
    }
}

// Measured against the client's own now(), so all cards follow the same clock as the deadlines it
// keeps.
int32_t secondsLeft(int32_t deadline) {
    CUserData& client = total()->userData;
    return client.secondsLeft(deadline, client.now());
}

}  // namespace

eng::Scene* CGameState_Quick_Match::scene() { return sceneOf(create()); }

CGameState_Quick_Match* CGameState_Quick_Match::create() { return eng::makeAutoreleased<CGameState_Quick_Match>(); }

CGameState_Quick_Match::CGameState_Quick_Match() {
    const CUserData& client = total()->userData;
    // A copy, so that row numbers and button tags keep naming the same duels for as long as this
    // screen stands, even if the client's list is replaced.
    matches = client.matches;
    myName = net::fieldText(client.myName);
    // Has to follow the copy of matches, whose size it takes, and come before init() loads the
    // table, because tableCellAtIndex() reads remaining by index.
    countRemaining();
}

// The table holds plain pointers back to this object and, as a child, is released only in the base
// class's destructor, after this part of the object is gone. Cutting both pointers here keeps it
// from calling into a destroyed screen.
CGameState_Quick_Match::~CGameState_Quick_Match() {
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

bool CGameState_Quick_Match::init() {
    if (!eng::Layer::init()) return false;
    windowSize = eng::Director::shared().getWinSize();
    const float w = windowSize.width, h = windowSize.height;
    if (eng::Sprite* bg = PanelParts::picture(IMG_MENU_BACKGROUND)) {
        bg->setPosition(w / 2, h / 2);
        addChild(bg);
    }

    // Called twice, because the normal and the pressed state each need a node of their own. If the
    // face picture is missing the bare panel still serves as the button.
    auto quickFace = [] {
        eng::Scale9Sprite* panel = PanelParts::frame(eng::Size(kFaceWidth, kQuickMatchHeight));
        if (!panel) return static_cast<eng::Node*>(nullptr);
        if (eng::Sprite* face = PanelParts::picture(IMG_FACE_QUICKMATCH)) {
            face->setPosition(kFaceWidth / 2, kQuickMatchHeight / 2);
            panel->addChild(face);
        }
        return static_cast<eng::Node*>(panel);
    };
    eng::Node* normal = quickFace();
    eng::Node* pressed = quickFace();
    if (normal && pressed) {
        ButtonFactory::makePressedImage(pressed);
        eng::MenuItemSprite* item = eng::MenuItemSprite::create(
            normal, pressed, this, eng::menuHandler(&CGameState_Quick_Match::Click_Quick_Match));
        if (item) {
            item->setPosition(w / 2, h - kQuickMatchFromTop);
            if (eng::Menu* menu = eng::Menu::create(item)) {
                menu->setPosition(0, 0);
                addChild(menu);
                // Set only when the item sits in a menu, so the pointer never names a button that
                // is not on the screen.
                quickMatchButton = item;
            }
        }
    }
    backButton =
        OnlineScreenParts::addBackButton(this, this, eng::menuHandler(&CGameState_Quick_Match::backCallbackto_Multi));

    table = eng::TableView::create(this, eng::Size(w, kCellHeight));
    if (table) {
        table->setDirection(eng::ScrollViewDirection::HORIZONTAL);
        table->setPosition(0, h / 2 - kTableBelowMiddle);
        table->setDelegate(this);
        addChild(table);
        table->reloadData();
    }

    if (matches.empty()) addEmptyHint();

    schedule(eng::updateSelector(&CGameState_Quick_Match::OnTimer), 0);
    // The layer only watches touches to count fingers. As it swallows none, the table and the
    // buttons still get the same touches.
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(TOUCH_PRIO_WATCH);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

// With no duels the row would be empty: a line says how to begin one.
void CGameState_Quick_Match::addEmptyHint() {
    const eng::Size box(kHintWidth, kHintHeight);
    // The plate is larger than the hint by the inner margin on each side, so the text box fits
    // exactly inside its border.
    eng::Scale9Sprite* plate = PanelParts::frame(
        eng::Size(kHintWidth + 2 * PanelParts::kInnerMargin, kHintHeight + 2 * PanelParts::kInnerMargin));
    if (!plate) return;
    // Half a card's height above the table's lower edge, so the hint stands where the cards would
    // be.
    plate->setPosition(windowSize.width / 2, windowSize.height / 2 - kTableBelowMiddle + kFaceHeight / 2);
    if (eng::Label* hint = PanelParts::fittedLabel(PanelParts::text(kNoDuelsText), box, UiStyle::kInk)) {
        hint->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
        plate->addChild(hint);
    }
    addChild(plate);
}

// Keeps remaining the same length as matches, entry for entry; the cards rely on that when they
// index both with one number.
void CGameState_Quick_Match::countRemaining() {
    remaining.resize(matches.size());
    for (size_t i = 0; i < matches.size(); ++i) remaining[i] = secondsLeft(matches[i].deadline);
}

void CGameState_Quick_Match::sendRequest(int32_t type, int32_t target) {
    playEffect(SND_CLICK);
    CCTotalManager* t = total();
    t->userData.send(net::makeRequest(type, static_cast<int32_t>(t->appSave.playerId), target));
    CCLayer_Wait::ShowWait();
}

// A quick match names no opponent, so the target is 0.
void CGameState_Quick_Match::Click_Quick_Match(eng::Ref*) { sendRequest(REQ_QUICK_MATCH, 0); }

void CGameState_Quick_Match::GotoVS_Inteface(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    // The tag is the record's index in matches, set in tableCellAtIndex(), and not the row on the
    // table. A sender that is not a node gives -1 and is turned away by the range check.
    const int i = item ? item->getTag() : -1;
    if (i < 0 || static_cast<size_t>(i) >= matches.size()) return;
    sendRequest(REQ_MATCH_PLAYER, matches[static_cast<size_t>(i)].oppId);
}

void CGameState_Quick_Match::backCallbackto_Multi(eng::Ref*) {
    playEffect(SND_CLICK);
    eng::Director::shared().resume();
    ScreenRegistry::replaceWith(GS_ROLE_CHOOSE_ONLINE, OnlineScreenParts::kSwitchFade);
}

void CGameState_Quick_Match::keyBackClicked() { backCallbackto_Multi(this); }

void CGameState_Quick_Match::OnTimer(float) {
    (void)ReplyTable::followFirst({DoneFlag::QuickMatch, DoneFlag::MatchPlayer});
    if (fingers > 0) return;  // held: the pause counts from the finger's going up
    if (refreshPaused) {
        // The frame that ends the pause still returns without renewing. If kPauseFrames were 3,
        // three frames would be skipped and the fourth would renew the cards.
        if (++pauseFrames >= kPauseFrames) {
            refreshPaused = 0;
            pauseFrames = 0;
        }
        return;
    }
    countRemaining();
    if (!table) return;
    // The cards this renews are recycled on the way: that is no reason to pause.
    renewing = true;
    // All rows are renewed after one recount, so the cards on view show times taken in the same
    // frame.
    for (unsigned row = 0; row < matches.size(); ++row) table->updateCellAtIndex(row);
    renewing = false;
}

eng::Size CGameState_Quick_Match::cellSizeForTable(eng::TableView*) { return eng::Size(kCellWidth, kCellHeight); }

unsigned CGameState_Quick_Match::numberOfCellsInTableView(eng::TableView*) {
    return static_cast<unsigned>(matches.size());
}

eng::TableViewCell* CGameState_Quick_Match::tableCellAtIndex(eng::TableView* view, unsigned idx) {
    // Rows and records may be ordered differently, so from here on the record index i is used for
    // the duel, its seconds and the button's tag. A negative index means the row has no record.
    const int i = MatchCards::recordOfRow(matches.size(), idx);
    if (i < 0) return nullptr;
    eng::TableViewCell* cell = view->dequeueCell();
    if (!cell) cell = eng::TableViewCell::create();
    if (!cell) return nullptr;
    // A recycled cell still carries the card it showed before; without this the new card would be
    // stacked on the old one.
    cell->removeAllChildrenWithCleanup(true);
    const stuOnlineMatchInfo_tag& match = matches[static_cast<size_t>(i)];
    const int32_t seconds = remaining[static_cast<size_t>(i)];

    // Two faces from the same record and the same seconds, so the card reads the same whether
    // pressed or not.
    eng::Node* normal = cardFace(match, seconds);
    eng::Node* pressed = cardFace(match, seconds);
    if (normal && pressed) {
        ButtonFactory::makePressedImage(pressed);
        eng::MenuItemSprite* item = eng::MenuItemSprite::create(
            normal, pressed, this, eng::menuHandler(&CGameState_Quick_Match::GotoVS_Inteface));
        if (item) item->setTag(i);
        if (CCMyMenu* menu = OnlineScreenParts::menuOf(item, kFaceCentre)) cell->addChild(menu);
    }
    const MatchCard card = MatchCards::cardOf(match, seconds);
    if (card.countdown) {
        // The countdown is added to the cell and not to a face, so it is drawn once, above the
        // button in either state.
        if (CDrawNumber* number = CDrawNumber::create(MatchCards::countdownText(card), IMG_DIGITS_COUNT, 10, '0',
                                                      CDrawNumber::ALIGN_CENTER)) {
            const float width = number->getContentSize().width;
            // A number wider than the text column is shrunk to fit it: a width of 200 gives a
            // scale of 140 / 200 = 0.7.
            if (width > kTextWidth) number->setScale(kTextWidth / width);
            number->setPosition(kCountdownAt);
            cell->addChild(number);
        }
    }
    addFigure(cell, match);
    return cell;
}

// Builds one complete face and hands it over without a parent; null when the frame cannot be made.
// It reads only its arguments and myName, so repeated calls with the same values give equal faces.
eng::Node* CGameState_Quick_Match::cardFace(const stuOnlineMatchInfo_tag& match, int32_t seconds) const {
    eng::Scale9Sprite* face = PanelParts::frame(eng::Size(kFaceWidth, kFaceHeight));
    if (!face) return nullptr;
    if (eng::Scale9Sprite* board = PanelParts::frame(eng::Size(kBoardWidth, kBoardHeight), IMG_BOARD_DARK)) {
        board->setPosition(kBoardLeft + kBoardWidth / 2, kBoardBottom + kBoardHeight / 2);
        face->addChild(board);
    }
    const MatchCard card = MatchCards::cardOf(match, seconds);
    const std::string name = card.nameIsOwn ? myName : net::fieldText(match.oppName);
    // The name hangs from the board's inner top edge, clear of its border.
    if (eng::Label* l = lineLabel(name, kTextWidth, kNameSize, kNameColour, false, kNameHeight)) {
        l->setAnchorPoint(eng::Vec2(0, 1));
        l->setPosition(kTextLeft, kBoardBottom + kBoardHeight - PanelParts::kInnerMargin);
        face->addChild(l);
    }
    addLine(face, PanelParts::text(MatchCards::kHeadingText), kTextLeft, kHeadingY, kHeadingWidth, kLineSize,
            kHeadingColour);
    // The texts are looked up by the ids that cardOf() chose for the duel's state, so wording
    // rules belong there and this function only places the lines.
    addLine(face, PanelParts::text(card.phaseText), kPhaseLeft, kHeadingY, kTextLeft + kTextWidth - kPhaseLeft,
            kLineSize, kPhaseColour);
    addLine(face, PanelParts::text(card.statusText), kTextLeft, kStatusY, kTextWidth, kLineSize, kStatusColour);
    addLine(face, PanelParts::text(card.detailText), kTextLeft, kDetailY, kTextWidth, kLineSize, kDetailColour);
    if (card.detailText2)
        addLine(face, PanelParts::text(card.detailText2), kTextLeft, kDetail2Y, kTextWidth, kLineSize, kDetailColour);
    return face;
}

void CGameState_Quick_Match::addFigure(eng::Node* cell, const stuOnlineMatchInfo_tag& match) const {
    // A role the game does not have shows the first one.
    const int16_t role = match.oppRole >= ROLE_MONKEY && match.oppRole <= ROLE_BONE_DEMON
                             ? static_cast<int16_t>(match.oppRole)
                             : static_cast<int16_t>(ROLE_MONKEY);
    CCSpineNode* figure = CCSpineNode::create(role);
    if (!figure) return;
    DressOutfit(figure, role, match.oppHeadGearId, match.oppWeaponId);
    // The order matters: setScale() sets both axes, and setScaleX() then turns the x scale
    // negative to mirror the figure. Swapped, the mirroring would be lost.
    figure->setScale(kFigureScale);
    figure->setScaleX(-kFigureScale);
    figure->setPosition(kFigureAt);
    cell->addChild(figure);
}

void CGameState_Quick_Match::scrollViewDidScroll(eng::ScrollView*) { pause(); }
void CGameState_Quick_Match::tableCellTouched(eng::TableView*, eng::TableViewCell*) { pause(); }
void CGameState_Quick_Match::tableCellHighlight(eng::TableView*, eng::TableViewCell*) { pause(); }
void CGameState_Quick_Match::tableCellUnhighlight(eng::TableView*, eng::TableViewCell*) { pause(); }
void CGameState_Quick_Match::tableCellWillRecycle(eng::TableView*, eng::TableViewCell*) {
    // Renewing the cards in OnTimer() recycles cells itself. Without the flag each renewal would
    // pause the next one, and the countdowns would advance in jerks.
    if (!renewing) pause();
}

bool CGameState_Quick_Match::touchBegan(eng::Touch*) {
    // A count and not a flag: with two fingers down, lifting one leaves 1 and the cards stay held.
    ++fingers;
    pause();
    // Restarts the count, so a touch during a running pause does not inherit the frames already
    // passed.
    pauseFrames = 0;
    // Claiming the touch is what brings its end or cancel back here; otherwise the count would
    // never go down.
    return true;
}

void CGameState_Quick_Match::touchEnded(eng::Touch*) {
    // The end of a touch may arrive after onExit() has set the count to 0, and the count must not
    // fall below that.
    if (fingers > 0) --fingers;
    pause();
    pauseFrames = 0;
}

// A cancelled touch has to lower the count as well, or the cards would stay held with no finger on
// the screen.
void CGameState_Quick_Match::touchCancelled(eng::Touch* touch) { touchEnded(touch); }

void CGameState_Quick_Match::onExit() {
    // A finger still down when the screen leaves may never report its end here. A count left above
    // 0 would stop OnTimer() from renewing the cards if the screen came back.
    fingers = 0;
    eng::Layer::onExit();
}
