// The decided match on the duel screen: the player's reward box, its opening and the payout.
#include <algorithm>
#include <vector>

#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "engine/CallFuncN.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "net/logic/OnlineRequest.h"
#include "online/CGameState_VS.h"
#include "online/VsScreenParts.h"
#include "online/logic/DuelPayout.h"
#include "online/logic/DuelTurn.h"
#include "toolkit/Add_Scrool_Effect.h"
#include "toolkit/CCLayer_Wait.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/EffectSound.h"
#include "toolkit/PanelParts.h"
#include "toolkit/UiStyle.h"

using namespace VsScreenParts;

namespace {

constexpr int kBoxImageStep = 3;
constexpr int kBoxSkeleton = 210;  // + k
constexpr float kBoxButtonLift = 33;
constexpr unsigned TXT_WAITING = 1009;
// The reward line: the title above, the row of words and numbers below, starting 60 left of the
// middle; the row keeps clear of the back button and the window's edge.
constexpr float kRewardTitleY = 90;
constexpr float kRewardRowY = 40;
constexpr float kRewardRowStart = 60;
constexpr float kRewardRowLeftLimit = 130;
constexpr float kRewardRowRightLimit = 20;
constexpr float kRewardSize = 20;
// A light red: a deep red does not read on the night background.
const eng::Color3B kRewardTitleColour(255, 110, 90);
const eng::Color3B kRewardRowColour(255, 246, 0);
// The waiting text.
constexpr float kWaitingY = 50;
constexpr float kWaitingSize = 18;
const eng::Color3B kWaitingColour(255, 246, 0);
constexpr float kWaitingWidth = 440;
// How long the reward line stands when no box is there to open.
constexpr float kLineWithoutBoxSeconds = 1.5f;

CCTotalManager* total() { return CCTotalManager::shared(); }
CUserData& client() { return total()->userData; }

}  // namespace

void CGameState_VS::resultStep() {
    const stuOnlineMatchInfo_tag& m = client().curMatch;
    if (DuelTurn::boxOpened(m)) {
        ShowDengdaiDuifang();
        return;
    }
    // The win or loss is counted when the box is paid, once per match: not here, on every build.
    const int k = DuelTurn::boxOf(DuelTurn::outcome(m));
    if (k >= 0) ShowBox(k);
}

void CGameState_VS::ShowBox(int k) {
    const float w = windowSize.width, h = windowSize.height;
    // The touch area lies under the background: not seen, it takes the touches on the box.
    eng::Sprite* normal = PanelParts::picture(IMG_BOX_WIN + kBoxImageStep * k);
    eng::Sprite* pressed = PanelParts::picture(IMG_BOX_WIN + kBoxImageStep * k);
    if (eng::MenuItemSprite* item =
            normal && pressed
                ? eng::MenuItemSprite::create(normal, pressed, this, eng::menuHandler(&CGameState_VS::ClickOpenBox))
                : nullptr) {
        item->setPosition(w / 2, h / 2 + kBoxButtonLift);
        if (eng::Menu* menu = eng::Menu::create(item)) {
            menu->setPosition(0, 0);
            addChild(menu, -1, TAG_VS_BOX_BUTTON);
        }
    }
    boxSkeleton = CCSpineNode::create(kBoxSkeleton + k);
    if (!boxSkeleton) return;
    boxSkeleton->setPosition(w / 2, h / 2);
    boxSkeleton->runAction(CCRunSpine::create("luoxia"));
    addChild(boxSkeleton, Z_VS, TAG_VS_BOX);
}

void CGameState_VS::ClickOpenBox(eng::Ref*) {
    if (leaving || !boxSkeleton) return;
    // Once opening, the box takes no second press.
    if (boxOpening) return;
    playEffect(SND_CLICK);
    client().send(
        net::makeRequest(REQ_OPEN_BOX, static_cast<int32_t>(total()->appSave.playerId), client().curMatch.oppId));
    CCLayer_Wait::ShowWait();
}

void CGameState_VS::openBoxAnswered() {
    CUserData& c = client();
    // A notice in place of the answer leaves the match as it was: nothing opened, nothing paid,
    // and the box can be pressed again.
    if (!DuelTurn::boxOpened(c.curMatch)) {
        c.boxReward = stuOnlineBoxReward_tag();
        return;
    }
    Show_Word_Money_Diamond_Scroll();
    if (boxSkeleton) {
        boxOpening = true;
        boxSkeleton->runAction(eng::Sequence::create(CCRunSpine::create("dakai", boxSkeleton),
                                                     eng::CallFuncN::create(this, &CGameState_VS::Release_Box)));
    } else {
        runAction(eng::Sequence::create(eng::DelayTime::create(kLineWithoutBoxSeconds),
                                        eng::CallFuncN::create(this, &CGameState_VS::Release_Box)));
    }
    stuAppSave_tag& s = total()->appSave;
    const DuelPayout::Paid paid = DuelPayout::pay(s, c.curMatch, c.boxReward);
    // The banner of a tenth win or loss unrolls where the reward line stands: it comes when the
    // line has gone.
    bannerPending = paid.achievement;
    if (!total()->SaveDataData(SAVE_PROFILE)) eng::log("duel screen: the box's payout could not be saved");
}

void CGameState_VS::Show_Word_Money_Diamond_Scroll() {
    const float w = windowSize.width;
    eng::Layer* line = eng::Layer::create();
    if (!line) return;
    line->setPosition(0, 0);
    addChild(line, 0, TAG_VS_REWARD_LINE);
    place(line, sizedLabel(PanelParts::text(DuelPayout::TXT_REWARD_TITLE), kRewardSize, kRewardTitleColour, w / 2),
          eng::Vec2(w / 2, kRewardTitleY), 0);

    std::vector<eng::Label*> pieces;
    float width = 0;
    for (const DuelPayout::Piece& piece : DuelPayout::rewardLine(client().boxReward)) {
        // The words carry their own spaces after a number; a number is set off from the word before.
        const std::string text = piece.text ? PanelParts::text(piece.text) : " " + PanelParts::number(piece.number);
        eng::Label* label = eng::Label::create(text, UiStyle::kFont, kRewardSize);
        if (!label) continue;
        label->setColor(kRewardRowColour);
        label->setAnchorPoint(eng::Vec2(0, 0.5f));
        pieces.push_back(label);
        width += label->getContentSize().width;
    }
    // The row starts left of the middle; a long one moves left, and one wider than the room
    // left of the back button is drawn smaller.
    eng::Node* row = eng::Node::create();
    if (!row) return;
    const float room = w - kRewardRowLeftLimit - kRewardRowRightLimit;
    const float scale = width > room ? room / width : 1.0f;
    const float start =
        std::max(kRewardRowLeftLimit, std::min(w / 2 - kRewardRowStart, w - kRewardRowRightLimit - width * scale));
    float x = 0;
    for (eng::Label* label : pieces) {
        place(row, label, eng::Vec2(x, 0), 0);
        x += label->getContentSize().width;
    }
    row->setScale(scale);
    place(line, row, eng::Vec2(start, kRewardRowY), 0);
}

void CGameState_VS::Release_Box(eng::Node*) {
    removeChildByTag(TAG_VS_BOX);
    boxSkeleton = nullptr;
    boxOpening = false;
    if (eng::Node* area = getChildByTag(TAG_VS_BOX_BUTTON)) area->removeFromParentAndCleanup(true);
    removeChildByTag(TAG_VS_REWARD_LINE);
    ShowDengdaiDuifang();
    if (bannerPending >= 0) {
        playEffect(SND_ACHIEVEMENT);
        if (Add_Scrool_Effect* banner = Add_Scrool_Effect::create(bannerPending)) addChild(banner, Z_BANNER_RUN);
        bannerPending = -1;
    }
}

void CGameState_VS::ShowDengdaiDuifang() {
    if (waitingShown) return;
    waitingShown = true;
    place(this, sizedLabel(PanelParts::text(TXT_WAITING), kWaitingSize, kWaitingColour, kWaitingWidth),
          eng::Vec2(windowSize.width / 2, kWaitingY), Z_VS);
}
