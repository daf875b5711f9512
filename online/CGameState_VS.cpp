/*
 * Builds the duel screen from the client's current match and then runs it from a per-frame timer.
 * The button handlers only send a request and show the wait layer; they never change scene on a
 * reply, because OnTimer picks up the done flags and acts on them. The flag `leaving` ties the two
 * sides together: once a scene change has been accepted, the handlers and the reply handling both
 * stop. The countdown is a separate tagged layer, so it can be thrown away and rebuilt without
 * touching the rest of the screen.
 */
#include "online/CGameState_VS.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "core/logic/OutfitTable.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/RepeatForever.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "net/logic/OnlineRequest.h"
#include "online/DuelRunFromClient.h"
#include "online/VsScreenParts.h"
#include "online/logic/DuelTurn.h"
#include "run/logic/RunnerOutfit.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CCLayer_Dialog.h"
#include "toolkit/CCLayer_Wait.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/DressOutfit.h"
#include "toolkit/EffectSound.h"
#include "toolkit/GameMenu_PlayerInfo.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ReplyTable.h"
#include "toolkit/RunStart.h"
#include "toolkit/ScreenRegistry.h"
#include "toolkit/ScreenScene.h"

using PanelParts::picture;
using namespace VsScreenParts;

namespace {

constexpr int kBackground = IMG_MENU_BACKGROUND;
// Indexed by the same row number as DuelTurn::Board::cell and rowY, so the order here must follow
// the order of the board's rows.
constexpr int kBoardRowImages[DuelTurn::kBoardRows] = {5206, 5205, 5236};
constexpr int kCountdownDigits = IMG_DIGITS_COUNT;
constexpr int kRoundFace = IMG_ROUND_FACE;
constexpr int kBackLabel = IMG_LABEL_BACK;

constexpr unsigned TXT_TIME_UP = 1001;
constexpr unsigned TXT_MY_TURN = 1003;
constexpr unsigned TXT_THEIR_TURN = 1004;
constexpr unsigned TXT_TIME_LEFT = 1007;

// The plates and the figures, from the window's sides.
constexpr float kPlateInset = 226;
constexpr float kPlateY = 366;
constexpr float kFigureInset = 102;
// The card picture under a figure and the skeleton itself share one x but have their own heights:
// the skeleton is placed 62 lower than the picture's point.
constexpr float kFigureBaseY = 222;
constexpr float kFigureY = 160;
// The board: row 1 8 above the middle, each next row 50 lower; the columns 110 from the middle,
// the turn label 100.
constexpr float kRow1Lift = 8;
constexpr float kRowStep = 50;
constexpr float kScoreDx = 110;
constexpr float kTurnLabelDx = 100;
constexpr float kTurnLabelSize = 18;
const eng::Color3B kTurnLabelColour(190, 30, 26);
// The turn label keeps inside its half of the board row, clear of the row's word.
constexpr float kTurnLabelWidth = 140;
// The corner buttons and the add-friend button (its bottom edge at the point).
constexpr float kCornerInset = 78;
constexpr float kCornerY = 74;
const eng::Vec2 kAddFriendAt(527, 278);
// The countdown line.
constexpr float kCountdownY = 50;
constexpr float kCountdownSize = 18;
// Light on the dark foot of the night background.
const eng::Color3B kCountdownColour(255, 255, 255);
// Width for the text left of the middle. The time-up text is centred and stands alone, so it gets
// twice this, 440.
constexpr float kCountdownTextWidth = 220;
constexpr float kCountdownGap = 6;  // between the text and the seconds

CCTotalManager* total() { return CCTotalManager::shared(); }
stuAppSave_tag& save() { return total()->appSave; }
CUserData& client() { return total()->userData; }
// A reference to the client's live record, not a copy: whatever later overwrites curMatch is seen
// by the next call. The state at entry is kept in builtMatch.
const stuOnlineMatchInfo_tag& match() { return client().curMatch; }

// Height of a board row, counted downwards from the top one: in a window 640 high, rows 0, 1 and 2
// lie at 328, 278 and 228.
float rowY(float h, int row) { return h / 2 + kRow1Lift - kRowStep * static_cast<float>(row); }

bool isFriend(int32_t id) {
    const CUserData& c = client();
    // The stored count is not taken at its word: a negative one becomes 0 before the cast to an
    // unsigned type, and one larger than the container is cut to its size, so the loop stays
    // inside the list.
    const size_t n = std::min(c.friends.size(), static_cast<size_t>(std::max(c.friendCount, 0)));
    for (size_t i = 0; i < n; ++i)
        if (c.friends[i].playerId == id) return true;
    return false;
}

}  // namespace

eng::Scene* CGameState_VS::scene() { return sceneOf(create()); }

CGameState_VS* CGameState_VS::create() { return eng::makeAutoreleased<CGameState_VS>(); }

// The order matters: secondsLeft and windowSize must be set before F5_Show_Time_Playing, which
// prints the one and places its text by the other. The timer is scheduled once the children it may
// replace have been built.
bool CGameState_VS::init() {
    if (!eng::Layer::init()) return false;
    total()->ApplyRoleFallback();
    builtMatch = match();
    secondsLeft = client().secondsLeft(match().deadline, client().now());
    myRole = 0, myWeaponId = 0, myHeadGearId = 0;
    oppRole = 0, oppWeaponId = 0, oppHeadGearId = 0;
    windowSize = eng::Director::shared().getWinSize();
    F5_Show_Time_Playing();
    InitInterface();
    schedule(eng::updateSelector(&CGameState_VS::OnTimer));
    CCSoundManager::shared()->setBackSound(CCSoundManager::IsBackSound(), BGM_MENU);
    setKeypadEnabled(true);
    return true;
}

// ---- the build --------------------------------------------------------------------------------

void CGameState_VS::Init2Role_Weapon() {
    const stuAppSave_tag& s = save();
    // The role becomes an index into roleClothes, WEAPON_COUNT and WEAPON_SLOT_IDS below, so it
    // has to pass through validRole first.
    myRole = RunnerOutfit::validRole(s.currentRole);
    const stuRoleClothes_tag& clothes = s.roleClothes[myRole];
    myWeaponId = 0;
    // The first equipped slot wins and its item id is kept, not the slot number. With no slot set
    // the id stays 0. The head gear below is found the same way, but its slot table is shared by
    // the roles.
    for (int i = 0; i < OutfitTable::WEAPON_COUNT[myRole]; ++i) {
        if (clothes.weaponEquipped[i]) {
            myWeaponId = OutfitTable::WEAPON_SLOT_IDS[myRole][i];
            break;
        }
    }
    myHeadGearId = 0;
    for (int j = 0; j < kHeadSlots; ++j) {
        if (clothes.headWorn[j]) {
            myHeadGearId = OutfitTable::HEAD_SLOT_IDS[j];
            break;
        }
    }
    oppRole = match().oppRole;
    oppWeaponId = match().oppWeaponId;
    oppHeadGearId = match().oppHeadGearId;
}

void CGameState_VS::changeSkin(int32_t role, CCSpineNode* skeleton, int16_t headGearId, int16_t weaponId) {
    if (!skeleton) return;
    DressOutfit(skeleton, static_cast<int16_t>(role), headGearId, weaponId);
}

void CGameState_VS::InitInterface() {
    const float w = windowSize.width, h = windowSize.height;
    // Must come before the addRole calls, which read the roles and item ids it fills in.
    Init2Role_Weapon();
    place(this, picture(kBackground), eng::Vec2(w / 2, h / 2), 0);
    if (GameMenu_PlayerInfo* bar = GameMenu_PlayerInfo::create()) addChild(bar, 0);
    // The size of the name array goes along because addNamePlate cannot learn it from the pointer.
    addNamePlate(save().level, client().myName, sizeof client().myName, eng::Vec2(kPlateInset, kPlateY));
    addNamePlate(match().oppLevel, match().oppName, sizeof match().oppName, eng::Vec2(w - kPlateInset, kPlateY));
    if (eng::Sprite* mark = picture(IMG_MARK_VS)) {
        place(this, mark, eng::Vec2(w / 2, kPlateY), Z_VS);
        mark->setTag(TAG_VS_MARK);
    }
    mySkeleton = addRole(myRole, myHeadGearId, myWeaponId, kFigureInset, false);
    oppSkeleton = addRole(oppRole, oppHeadGearId, oppWeaponId, w - kFigureInset, true);
    addBoard();
    addTurnLabel();
    if (match().result != MR_OPEN) resultStep();
    else
        earlierBoxStep();
    addPlayButton();
    addAddFriendButton();
    backButton =
        addButton(pictureWithLabel(kRoundFace, kBackLabel), pressedPictureWithLabel(kRoundFace, kBackLabel),
                  eng::menuHandler(&CGameState_VS::Click_GoBackto_Quick_Match), eng::Vec2(kCornerInset, kCornerY));
}

void CGameState_VS::addNamePlate(int32_t level, const char* name, size_t nameSize, eng::Vec2 at) {
    // strnlen stops at the terminator or at the end of the field, so a name that fills its whole
    // field without a terminator is not read past its end.
    if (eng::Node* plate = namePlate(level, std::string(name, strnlen(name, nameSize)))) {
        plate->setPosition(at);
        addChild(plate, Z_VS);
    }
}

CCSpineNode* CGameState_VS::addRole(int32_t role, int16_t headGearId, int16_t weaponId, float x, bool mirrored) {
    place(this, picture(IMG_CARD_CELL), eng::Vec2(x, kFigureBaseY), Z_VS);
    // Only a role's own skeleton: another id would make a box or a banner run there.
    const int32_t shown = RunnerOutfit::validRole(role);
    CCSpineNode* skeleton = CCSpineNode::create(shown);
    if (!skeleton) return nullptr;
    changeSkin(shown, skeleton, headGearId, weaponId);
    skeleton->setPosition(x, kFigureY);
    // A negative x scale flips the figure about its own position, so the opponent faces the other
    // way without being moved.
    if (mirrored) skeleton->setScaleX(-1);
    skeleton->runAction(eng::RepeatForever::create(CCRunSpine::create("run")));
    addChild(skeleton, Z_VS);
    return skeleton;
}

void CGameState_VS::addBoard() {
    const float w = windowSize.width, h = windowSize.height;
    const DuelTurn::Board board = DuelTurn::board(match());
    for (int row = 0; row < DuelTurn::kBoardRows; ++row) {
        const float y = rowY(h, row);
        place(this, picture(kBoardRowImages[row]), eng::Vec2(w / 2, y), Z_VS);
        for (int col = 0; col < 2; ++col) {
            const int64_t value = board.cell[row][col];
            // A zero is left blank instead of being drawn, so a score of 0 looks the same as a
            // round with no score yet.
            if (value == 0) continue;
            // Column 0 goes left of the middle, column 1 right: in a window 960 wide they stand at
            // 370 and 590.
            const float x = w / 2 + (col == 0 ? -kScoreDx : kScoreDx);
            const std::string text = std::to_string(value);
            place(this, CDrawNumber::create(text, IMG_DIGITS_SMALL, 10, '0', CDrawNumber::ALIGN_CENTER),
                  eng::Vec2(x, y), Z_VS);
        }
    }
}

void CGameState_VS::addTurnLabel() {
    const DuelTurn::TurnLabel turn = DuelTurn::turnLabel(match());
    if (!turn.shown) return;
    const float w = windowSize.width;
    eng::Label* label = sizedLabel(PanelParts::text(turn.mine ? TXT_MY_TURN : TXT_THEIR_TURN), kTurnLabelSize,
                                   kTurnLabelColour, kTurnLabelWidth);
    place(this, label, eng::Vec2(w / 2 + (turn.mine ? -kTurnLabelDx : kTurnLabelDx), rowY(windowSize.height, turn.row)),
          Z_VS);
}

void CGameState_VS::addPlayButton() {
    // Chooses the request the button will send: Fresh leads to REQ_START_MATCH, any other playable
    // state to REQ_DOWNLOAD_RUN. With None no button is made and playButton stays null.
    const DuelTurn::Play play = DuelTurn::play(match());
    if (play == DuelTurn::Play::None) return;
    const int label = total()->gameMode == MODE_ONLINE ? IMG_LABEL_DUEL_GO : IMG_LABEL_GO;
    const eng::MenuHandler handler = play == DuelTurn::Play::Fresh
                                         ? eng::menuHandler(&CGameState_VS::Click_Start_Match)
                                         : eng::menuHandler(&CGameState_VS::Click_LeavetoGame);
    playButton = addButton(pictureWithLabel(kRoundFace, label), pressedPictureWithLabel(kRoundFace, label), handler,
                           eng::Vec2(windowSize.width - kCornerInset, kCornerY));
}

void CGameState_VS::addAddFriendButton() {
    if (isFriend(match().oppId)) return;
    eng::MenuItem* item =
        addButton(pictureWithLabel(IMG_BTN_ADD, IMG_LABEL_ADD), pressedPictureWithLabel(IMG_BTN_ADD, IMG_LABEL_ADD),
                  eng::menuHandler(&CGameState_VS::Click_Add_Friend), kAddFriendAt, TAG_VS_ADD_FRIEND);
    if (item) item->setAnchorPoint(eng::Vec2(0.5f, 0));
}

// Wraps one item in a menu of its own and returns the item, or null when either picture is
// missing. The tag goes on the menu, so removing the child with that tag takes the whole button
// away.
eng::MenuItem* CGameState_VS::addButton(eng::Node* normal, eng::Node* pressed, eng::MenuHandler handler, eng::Vec2 at,
                                        int tag) {
    eng::MenuItemSprite* item =
        normal && pressed ? eng::MenuItemSprite::create(normal, pressed, this, handler) : nullptr;
    if (!item) return nullptr;
    item->setPosition(at);
    eng::Menu* menu = eng::Menu::create(item);
    if (!menu) return nullptr;
    // With the menu at the origin, the item's position counts directly in the layer's coordinates.
    menu->setPosition(0, 0);
    addChild(menu, Z_VS, tag);
    return item;
}

// Adds a new countdown layer but does not remove an old one; a caller that rebuilds must remove
// the tagged child first, as OnTimer does.
void CGameState_VS::F5_Show_Time_Playing() {
    eng::Layer* line = eng::Layer::create();
    if (!line) return;
    line->setPosition(0, 0);
    addChild(line, Z_VS, TAG_VS_COUNTDOWN);
    // The line is hidden while the reward line stands, and a rebuild in that time must not bring
    // it back.
    line->setVisible(getChildByTag(TAG_VS_REWARD_LINE) == nullptr);
    // Recorded before the early return for a decided match; otherwise OnTimer would see an unbuilt
    // countdown and rebuild the empty layer on every frame.
    shownSeconds = secondsLeft;
    countdownBuilt = true;
    if (match().result != MR_OPEN) return;
    const float x = windowSize.width / 2;
    if (secondsLeft > 0) {
        eng::Label* text =
            sizedLabel(PanelParts::text(TXT_TIME_LEFT), kCountdownSize, kCountdownColour, kCountdownTextWidth);
        // Anchored at its right edge, the text ends at the middle of the window, and the digits
        // start 6 to the right of it whatever the text's length.
        if (text) text->setAnchorPoint(eng::Vec2(1, 0.5f));
        place(line, text, eng::Vec2(x, kCountdownY), 0);
        place(line,
              CDrawNumber::create(std::to_string(secondsLeft), kCountdownDigits, 10, '0', CDrawNumber::ALIGN_LEFT),
              eng::Vec2(x + kCountdownGap, kCountdownY), 0);
    } else {
        place(line,
              sizedLabel(PanelParts::text(TXT_TIME_UP), kCountdownSize, kCountdownColour, 2 * kCountdownTextWidth),
              eng::Vec2(x, kCountdownY), 0);
    }
}

// ---- buttons ----------------------------------------------------------------------------------

void CGameState_VS::sendToOpponent(int32_t requestType) {
    playEffect(SND_CLICK);
    // The request names the player first and the opponent second. Nothing is awaited here: the
    // reply shows up later as a done flag in OnTimer.
    client().send(net::makeRequest(requestType, static_cast<int32_t>(save().playerId), match().oppId));
    CCLayer_Wait::ShowWait();
}

void CGameState_VS::Click_Start_Match(eng::Ref*) {
    if (!leaving) sendToOpponent(REQ_START_MATCH);
}

void CGameState_VS::Click_LeavetoGame(eng::Ref*) {
    if (!leaving) sendToOpponent(REQ_DOWNLOAD_RUN);
}

void CGameState_VS::Click_Add_Friend(eng::Ref*) {
    if (!leaving) sendToOpponent(REQ_ADD_FRIEND);
}

void CGameState_VS::Click_GoBackto_Quick_Match(eng::Ref*) {
    if (leaving) return;
    playEffect(SND_CLICK);
    // Once the list could not be had, back leaves without it.
    if (backFailed) {
        // backFailed is set in OnTimer, after an earlier request ended without a list, so this
        // press does not ask again.
        leaveWithoutList();
        return;
    }
    client().send(net::makeRequest(REQ_MATCH_LIST, static_cast<int32_t>(save().playerId)));
    CCLayer_Wait::ShowWait();
    // Lets OnTimer tell a failed list request from a frame in which back was never pressed.
    backAsked = true;
}

void CGameState_VS::keyBackClicked() {
    if (CCLayer_Wait::IsShow()) return;
    Click_GoBackto_Quick_Match(this);
}

void CGameState_VS::leaveWithoutList() {
    eng::Director::shared().resume();
    // The main menu is tried only when the lobby could not be opened. If both fail, `leaving`
    // stays false and backFailed stays set, so OnTimer tries again on a later frame.
    leaving = ScreenRegistry::replaceWith(GS_ROLE_CHOOSE_ONLINE) || ScreenRegistry::replaceWith(GS_MAIN_MENU);
}

// ---- every frame ------------------------------------------------------------------------------

void CGameState_VS::OnTimer(float) {
    secondsLeft = client().secondsLeft(match().deadline, client().now());
    // Compares with the value on display, so the labels are rebuilt when the number of seconds
    // changes and not on each frame.
    if (!countdownBuilt || secondsLeft != shownSeconds) {
        removeChildByTag(TAG_VS_COUNTDOWN);
        F5_Show_Time_Playing();
    }
    if (leaving) return;
    CUserData& c = client();
    // One chain, so at most one reply is acted on per frame. A flag further down is not even
    // tested when an earlier branch is taken, and waits for a later frame.
    if (ReplyTable::take(DoneFlag::MatchList) != ReplyOutcome::None) {
        // The lobby, should the list not be there: back always leads somewhere.
        leaving = ReplyTable::open(DoneFlag::MatchList) || ScreenRegistry::replaceWith(GS_ROLE_CHOOSE_ONLINE);
    } else if (c.take(DoneFlag::OpenBox)) {
        openBoxAnswered();
    } else if (c.take(DoneFlag::DownloadRun)) {
        // A new turn starts with no revives counted; this has to happen before enterRun starts the
        // run.
        total()->vsRevives = 0;
        enterRun();
    } else if (c.take(DoneFlag::AddFriend)) {
        // The opponent is a friend from now on, so the button goes; its menu is found by the tag
        // given in addAddFriendButton.
        removeChildByTag(TAG_VS_ADD_FRIEND);
    } else if (ReplyTable::take(DoneFlag::StartMatch) == ReplyOutcome::Open) {
        // A notice in its place starts nothing: the player stays here with its message.
        total()->vsRevives = 0;
        enterRun();
    }
    // Checked a second time because a branch above may have just changed the scene; going on could
    // replace it again through leaveWithoutList.
    if (leaving) return;
    // The list asked for by back did not come (no server, an error, a notice): the player leaves
    // all the same, once the message has been read.
    if (backAsked && c.requestsInFlight() == 0) {
        // A list that arrived was taken further up, so no request in flight here means that back's
        // request ended without one. Clearing backAsked makes this step happen once per request.
        backAsked = false;
        backFailed = true;
    }
    if (backFailed && !CCLayer_Dialog::IsShow()) leaveWithoutList();
}

void CGameState_VS::enterRun() {
    eng::Director::shared().resume();
    // The turn is a duel run whichever screen led here (the main menu opens this screen from a
    // late reply in its own mode): only a duel run records and uploads the turn.
    total()->gameMode = MODE_ONLINE;
    // The run's data is taken from the client before the run is started. `leaving` then follows
    // the result of the start: if it fails, the screen stays and its buttons keep working.
    total()->duelRun = duelRunFromClient(client());
    leaving = RunStart::runOrTutorial(0);
}
