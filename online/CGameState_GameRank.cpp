/*
 * Sends a typed name to the server and turns the answer into a result line with a challenge button
 * or a passing notice. Search_Name() empties the client's foundPerson, sends the request and shows
 * the wait layer; OnTimer() later takes the search's done flag and chooses between
 * show_the_person() and show_no_this_person() by what foundPerson then holds. Both start with
 * removeResultLine(), so at most one line stands. The line works from shownPerson, a copy, so
 * emptying foundPerson for a new search leaves the old line and its button working until the
 * answer comes.
 */
#include "online/CGameState_GameRank.h"

#include <string>

#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "engine/CallFuncN.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FadeOut.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "net/logic/OnlineRequest.h"
#include "online/logic/SearchRules.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CCLayer_Wait.h"
#include "toolkit/CCMyEditBox.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/EffectSound.h"
#include "toolkit/GameMenu_PlayerInfo.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ReplyTable.h"
#include "toolkit/ScreenRegistry.h"
#include "toolkit/ScreenScene.h"
#include "toolkit/UiStyle.h"

namespace {

constexpr unsigned kNotFoundText = 1041;

constexpr eng::Size kNameBoxSize(330, 50);
constexpr eng::Size kSearchFrameSize(84, 58);
constexpr float kSearchFromRight = 75;
constexpr const char* kNameFont = "fonts/Paint Boy.ttf";
constexpr float kNameFontSize = 25;
constexpr eng::Color3B kNameColour(255, 0, 0);
// The placeholder in a soft brown: white would not show on the box's cream face.
constexpr eng::Color3B kPlaceholderColour(128, 96, 64);
constexpr const char* kPlaceholder = "Name:";

constexpr eng::Size kResultSize(474, 58);
constexpr float kChallengeDx = 170;
// The level's and the name's boxes on the result line, left-aligned: the level from the frame's
// inner edge, the name from just after it to the challenge button, so a long name is set smaller,
// never cut off or over the button.
constexpr float kLevelBoxLeftDx = -221;
// Offsets here count from the screen's middle. The level box ends at -221 + 64 = -157, 7 before
// the name box, which runs from -150 to 120 and so is 270 wide.
constexpr float kLevelBoxWidth = 64;
constexpr float kNameBoxLeftDx = -150;
constexpr float kNameBoxRightDx = 120;
// The frame is 58 high, which leaves 16 above and 16 below the text.
constexpr float kResultTextHeight = 26;  // the frame's height less its text margins

constexpr eng::Size kNoticeSize(332, 88);

constexpr float kBackX = 78;
constexpr float kBackY = 74;

int32_t ownId() { return static_cast<int32_t>(CCTotalManager::shared()->appSave.playerId); }

}  // namespace

CGameState_GameRank::CGameState_GameRank() {
    // A screen never shows the answer of an earlier visit.
    CCTotalManager::shared()->userData.foundPerson = stuOnlinePersonInfo_tag();
}

eng::Scene* CGameState_GameRank::scene() { return sceneOf(create()); }

CGameState_GameRank* CGameState_GameRank::create() { return eng::makeAutoreleased<CGameState_GameRank>(); }

bool CGameState_GameRank::init() {
    if (!eng::Layer::init()) return false;
    windowSize = eng::Director::shared().getWinSize();
    if (eng::Sprite* background = PanelParts::picture(IMG_MENU_BACKGROUND)) {
        background->setPosition(windowSize.width / 2, windowSize.height / 2);
        addChild(background);
    }
    if (GameMenu_PlayerInfo* bar = GameMenu_PlayerInfo::create()) addChild(bar);
    addNameRow();
    addBackButton();
    // Answers are polled, not delivered by a callback: without this timer neither a search nor a
    // challenge would lead to anything on the screen.
    schedule(eng::updateSelector(&CGameState_GameRank::OnTimer));
    // Without this the layer would not be told of the back key, and keyBackClicked() would not
    // run.
    setKeypadEnabled(true);
    return true;
}

void CGameState_GameRank::addNameRow() {
    const float w = windowSize.width;
    // When the box cannot be made the screen still opens, and Search_Name() then works from an
    // empty string.
    if (CCMyEditBox* box = CCMyEditBox::create(eng::EditBox::kDefaultTouchPriority, kNameBoxSize, IMG_ROW_INNER)) {
        box->setPosition(eng::Vec2(w / 2, kNameBoxY));
        box->setFont(kNameFont, kNameFontSize);
        box->setFontColor(kNameColour);
        box->setPlaceHolder(kPlaceholder);
        box->setPlaceholderFontColor(kPlaceholderColour);
        box->setMaxLength(SearchRules::kNameCharacters);
        box->setReturnType(eng::EditBoxReturnType::DONE);
        addChild(box);
        nameBox = box;
    }
    if (eng::Scale9Sprite* frame = PanelParts::frame(kSearchFrameSize, IMG_ROW_FRAME)) {
        frame->setPosition(w - kSearchFromRight, kNameBoxY);
        addChild(frame);
    }
    searchButton =
        ButtonFactory::imageButton(IMG_BTN_SEARCH, this, eng::menuHandler(&CGameState_GameRank::Search_Name));
    if (!searchButton) return;
    searchButton->setPosition(w - kSearchFromRight, kNameBoxY);
    if (CCMyMenu* menu = CCMyMenu::createWithItem(TOUCH_PRIO_MENU, searchButton)) {
        // With its menu at the origin the button's position is in screen coordinates, which puts
        // it on the centre of the frame added above. The frame is added first so that it lies
        // behind the button.
        menu->setPosition(0, 0);
        addChild(menu);
    } else {
        // With no menu to hold it, the button is not kept alive, so the pointer must not outlast
        // this call.
        searchButton = nullptr;
    }
}

void CGameState_GameRank::addBackButton() {
    eng::MenuItemSprite* back = ButtonFactory::labelButton(IMG_ROUND_FACE, IMG_LABEL_BACK, this,
                                                           eng::menuHandler(&CGameState_GameRank::backCallback));
    if (!back) return;
    back->setPosition(kBackX, kBackY);
    if (eng::Menu* menu = eng::Menu::create(back)) {
        menu->setPosition(0, 0);
        addChild(menu);
    }
}

// ---- searching ----

void CGameState_GameRank::Search_Name(eng::Ref*) {
    playEffect(SND_CLICK);
    CUserData& client = CCTotalManager::shared()->userData;
    // An answer that names nobody (a notice, say) must not bring back the person of an earlier one.
    client.foundPerson = stuOnlinePersonInfo_tag();
    OnlineRequest search = net::makeRequest(REQ_SEARCH_NAME, ownId());
    search.text = SearchRules::searchedName(nameBox ? nameBox->getText() : std::string());
    client.send(search);
    CCLayer_Wait::ShowWait();
}

void CGameState_GameRank::OnTimer(float) {
    CUserData& client = CCTotalManager::shared()->userData;
    // A frame that handles a search answer does nothing else; a duel's answer is followed on a
    // frame that has no search answer waiting.
    if (client.take(DoneFlag::SearchName)) {
        // An answer that names nobody leaves foundPerson as Search_Name() emptied it, and the
        // player's own record does not count as a hit either. Both end in the notice.
        if (SearchRules::isHit(client.foundPerson, ownId())) show_the_person();
        else
            show_no_this_person();
    } else {
        (void)ReplyTable::follow(DoneFlag::MatchPlayer);
    }
}

// Can be called with no line shown, as the pointers are null then. Blanking shownPerson sets its
// id to 0, which turns MatchPerson() into a no-op, and the cleared button makes
// getChallengeButton() report that nobody is shown.
void CGameState_GameRank::removeResultLine() {
    removeChildByTag(TAG_LEVEL);
    removeChildByTag(TAG_NAME);
    if (resultFrame) resultFrame->removeFromParentAndCleanup(true);
    // The challenge button goes with the menu that holds it, which is why its pointer is cleared
    // below without a removal of its own.
    if (challengeMenu) challengeMenu->removeFromParentAndCleanup(true);
    resultFrame = nullptr;
    challengeMenu = nullptr;
    challengeButton = nullptr;
    shownPerson = stuOnlinePersonInfo_tag();
}

void CGameState_GameRank::show_the_person() {
    removeResultLine();
    const float w = windowSize.width;
    // Copied only after removeResultLine(), which blanks shownPerson; in the other order the
    // person just found would be lost.
    shownPerson = CCTotalManager::shared()->userData.foundPerson;
    if (eng::Scale9Sprite* frame = PanelParts::frame(kResultSize, IMG_ROW_INNER)) {
        frame->setPosition(w / 2, kResultY);
        addChild(frame);
        resultFrame = frame;
    }
    // The two labels have no member pointers: their tags are the only way removeResultLine() finds
    // them again.
    if (eng::Label* level =
            PanelParts::fittedLabel(SearchRules::levelText(shownPerson), eng::Size(kLevelBoxWidth, kResultTextHeight),
                                    UiStyle::kInk, eng::TextHAlignment::LEFT)) {
        // Placed at the middle of its box, -221 + 32 = -189 from the screen's middle. The name's
        // box below has its middle at (-150 + 120) / 2 = -15.
        level->setPosition(w / 2 + kLevelBoxLeftDx + kLevelBoxWidth / 2, kResultY);
        addChild(level, 0, TAG_LEVEL);
    }
    const eng::Size nameBoxSize(kNameBoxRightDx - kNameBoxLeftDx, kResultTextHeight);
    if (eng::Label* name = PanelParts::fittedLabel(SearchRules::nameText(shownPerson), nameBoxSize, UiStyle::kInk,
                                                   eng::TextHAlignment::LEFT)) {
        name->setPosition(w / 2 + (kNameBoxLeftDx + kNameBoxRightDx) / 2, kResultY);
        addChild(name, 0, TAG_NAME);
    }
    challengeButton = ButtonFactory::labelButton(IMG_BTN_CHALLENGE, IMG_LABEL_CHALLENGE, this,
                                                 eng::menuHandler(&CGameState_GameRank::MatchPerson));
    // The line then stays up with level and name but offers no challenge.
    if (!challengeButton) return;
    challengeButton->setPosition(w / 2 + kChallengeDx, kResultY);
    if (CCMyMenu* menu = CCMyMenu::createWithItem(TOUCH_PRIO_MENU, challengeButton)) {
        menu->setPosition(0, 0);
        addChild(menu);
        challengeMenu = menu;
    } else {
        challengeButton = nullptr;
    }
}

void CGameState_GameRank::show_no_this_person() {
    // The line of an earlier answer goes too: its challenge would name a player no longer shown.
    removeResultLine();
    // A second failed search within the two seconds replaces the notice, so there is one at a time
    // and the new one gets its full time.
    removeChildByTag(TAG_NOT_FOUND);
    eng::Scale9Sprite* notice = PanelParts::frame(kNoticeSize, IMG_FRAME_NOTICE);
    if (!notice) return;
    notice->setPosition(windowSize.width / 2, windowSize.height / 2);
    if (eng::Label* text = PanelParts::fittedLabel(PanelParts::text(kNotFoundText), PanelParts::innerSize(kNoticeSize),
                                                   UiStyle::kInk)) {
        text->setPosition(kNoticeSize.width / 2, kNoticeSize.height / 2);
        // The fade lasts exactly as long as the notice stands, so the text has faded out when the
        // frame is taken away.
        text->runAction(eng::FadeOut::create(kNoticeSeconds));
        notice->addChild(text);
    }
    addChild(notice, Z_NOTICE, TAG_NOT_FOUND);
    // The removal runs on the notice itself, so a newer notice is never taken by an older timer.
    notice->runAction(eng::Sequence::create(eng::DelayTime::create(kNoticeSeconds),
                                            eng::CallFuncN::create(this, &CGameState_GameRank::Remove_no_this_person)));
}

// Run by the notice's own sequence, which passes the notice as node; removing it also removes the
// text inside.
void CGameState_GameRank::Remove_no_this_person(eng::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

// ---- challenging and leaving ----

void CGameState_GameRank::MatchPerson(eng::Ref*) {
    // Id 0 means that no player is on the line, so there is nobody to name in the request.
    if (shownPerson.playerId == 0) return;
    CCTotalManager::shared()->userData.send(net::makeRequest(REQ_MATCH_PLAYER, ownId(), shownPerson.playerId));
    CCLayer_Wait::ShowWait();
}

void CGameState_GameRank::backCallback(eng::Ref*) {
    playEffect(SND_CLICK);
    // Lifts any pause of the director before the lobby fades in.
    eng::Director::shared().resume();
    ScreenRegistry::replaceWith(GS_ROLE_CHOOSE_ONLINE, kBackFade);
}

// The back key takes the same way out as the button; the sender is not looked at.
void CGameState_GameRank::keyBackClicked() { backCallback(this); }
