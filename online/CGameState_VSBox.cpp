// The decided match on the duel screen: the player's reward box, its opening and the payout.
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
#include "online/PaidDuelsFile.h"
#include "online/RewardLine.h"
#include "online/VsScreenParts.h"
#include "online/logic/DuelPayout.h"
#include "online/logic/DuelTurn.h"
#include "toolkit/Add_Scrool_Effect.h"
#include "toolkit/CCLayer_Wait.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/EffectSound.h"
#include "toolkit/PanelParts.h"

using namespace VsScreenParts;

namespace {

constexpr int kBoxImageStep = 3;
constexpr int kBoxSkeleton = 210;  // + k
constexpr float kBoxButtonLift = 33;
// The box drops between the two name plates, clear of the score board and of the reward line.
constexpr float kBoxY = 366;
constexpr unsigned TXT_WAITING = 1009;
constexpr unsigned TXT_YOU_LOST = 1005;
constexpr unsigned TXT_YOU_WON = 1006;
// A light red: a deep red does not read on the night background.
const eng::Color3B kRewardTitleColour(255, 110, 90);
// The waiting text, and the result once both boxes are open.
constexpr float kWaitingY = 50;
constexpr float kWaitingSize = 18;
const eng::Color3B kWaitingColour(255, 246, 0);
constexpr float kWaitingWidth = 440;
// How long the reward line stands when no box is there to open.
constexpr float kLineWithoutBoxSeconds = 1.5f;

CCTotalManager* total() { return CCTotalManager::shared(); }
CUserData& client() { return total()->userData; }

}  // namespace

namespace {

int32_t myId() { return static_cast<int32_t>(total()->appSave.playerId); }
PaidDuels::Key paidKey() { return PaidDuels::keyOf(myId(), client().curMatch); }

}  // namespace

void CGameState_VS::resultStep() {
    const stuOnlineMatchInfo_tag& m = client().curMatch;
    // The win or loss is counted when the box is paid, once per match: not here, on every build.
    const int k = DuelTurn::boxOf(DuelTurn::outcome(m));
    if (k < 0) return;
    // A box the server has opened shows again only when this game pressed it and its answer never
    // came: its open is sent again, and the server answers with the same reward. One opened before
    // this game kept its record of paid duels (or with the record lost) was paid when it opened.
    if (DuelTurn::boxOpened(m) && !PaidDuelsFile::load().isAsked(paidKey())) {
        ShowDengdaiDuifang();
        return;
    }
    ShowBox(k);
}

void CGameState_VS::earlierBoxStep() {
    // A box of an earlier duel with this opponent, pressed but never paid (its answer was lost):
    // once the server has opened it, a challenge brings the next duel, so the box is offered here.
    const PaidDuels paid = PaidDuelsFile::load();
    const PaidDuels::Key* asked = paid.asked(myId(), client().curMatch.oppId);
    if (!asked || asked->box() < 0) return;
    earlierBox = true;
    ShowBox(asked->box());
}

void CGameState_VS::ShowBox(int k) {
    const float w = windowSize.width;
    // The touch area lies under the background: not seen, it takes the touches on the box.
    eng::Sprite* normal = PanelParts::picture(IMG_BOX_WIN + kBoxImageStep * k);
    eng::Sprite* pressed = PanelParts::picture(IMG_BOX_WIN + kBoxImageStep * k);
    if (eng::MenuItemSprite* item =
            normal && pressed
                ? eng::MenuItemSprite::create(normal, pressed, this, eng::menuHandler(&CGameState_VS::ClickOpenBox))
                : nullptr) {
        item->setPosition(w / 2, kBoxY + kBoxButtonLift);
        if (eng::Menu* menu = eng::Menu::create(item)) {
            menu->setPosition(0, 0);
            addChild(menu, -1, TAG_VS_BOX_BUTTON);
        }
    }
    boxSkeleton = CCSpineNode::create(kBoxSkeleton + k);
    if (!boxSkeleton) return;
    boxSkeleton->setPosition(w / 2, kBoxY);
    if (eng::Node* mark = getChildByTag(TAG_VS_MARK)) mark->setVisible(false);
    boxSkeleton->runAction(CCRunSpine::create("luoxia"));
    addChild(boxSkeleton, Z_VS, TAG_VS_BOX);
}

void CGameState_VS::ClickOpenBox(eng::Ref*) {
    if (leaving || !boxSkeleton) return;
    // Once opening, the box takes no second press.
    if (boxOpening) return;
    playEffect(SND_CLICK);
    // Kept as pressed until paid, so that an answer lost on the way is not a box lost.
    if (!earlierBox) {
        PaidDuels paid = PaidDuelsFile::load();
        paid.ask(paidKey());
        (void)PaidDuelsFile::save(paid);
    }
    client().send(net::makeRequest(REQ_OPEN_BOX, myId(), client().curMatch.oppId));
    CCLayer_Wait::ShowWait();
}

void CGameState_VS::openBoxAnswered() {
    CUserData& c = client();
    PaidDuels paidDuels = PaidDuelsFile::load();
    const int32_t oppId = c.curMatch.oppId;
    // A notice in place of the answer leaves the match as it was: nothing opened, nothing paid,
    // and the box can be pressed again; the server has no box of the pair to give, so a box
    // pressed before is not offered again.
    if (!DuelTurn::boxOpened(c.curMatch)) {
        c.boxReward = stuOnlineBoxReward_tag();
        paidDuels.forgetAsked(myId(), oppId);
        (void)PaidDuelsFile::save(paidDuels);
        if (earlierBox) Release_Box(nullptr);
        return;
    }
    // Each decided match is paid once, whatever answers come for it (an open sent again, the
    // same answer twice): one already paid only puts the box away.
    const PaidDuels::Key key = paidKey();
    if (paidDuels.contains(key)) {
        c.boxReward = stuOnlineBoxReward_tag();
        paidDuels.forgetAsked(myId(), oppId);
        (void)PaidDuelsFile::save(paidDuels);
        if (earlierBox) c.curMatch = builtMatch;
        if (!boxOpening) Release_Box(nullptr);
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
    paidDuels.add(key);
    (void)PaidDuelsFile::save(paidDuels);
    // The screen stands for the duel it was built for: the answer about an earlier one leaves it so.
    if (earlierBox) c.curMatch = builtMatch;
}

void CGameState_VS::Show_Word_Money_Diamond_Scroll() {
    if (eng::Layer* line =
            RewardLine::create(DuelPayout::words(client().boxReward), windowSize.width, kRewardTitleColour))
        addChild(line, 0, TAG_VS_REWARD_LINE);
    // An open duel's countdown stands where the line does: it waits until the line has gone.
    if (eng::Node* countdown = getChildByTag(TAG_VS_COUNTDOWN)) countdown->setVisible(false);
}

void CGameState_VS::Release_Box(eng::Node*) {
    removeChildByTag(TAG_VS_BOX);
    boxSkeleton = nullptr;
    if (eng::Node* mark = getChildByTag(TAG_VS_MARK)) mark->setVisible(true);
    boxOpening = false;
    if (eng::Node* area = getChildByTag(TAG_VS_BOX_BUTTON)) area->removeFromParentAndCleanup(true);
    removeChildByTag(TAG_VS_REWARD_LINE);
    if (eng::Node* countdown = getChildByTag(TAG_VS_COUNTDOWN)) countdown->setVisible(true);
    // An earlier duel's box goes from an open duel's screen without a word: the duel shown goes on.
    if (!earlierBox) ShowDengdaiDuifang();
    if (bannerPending >= 0) {
        playEffect(SND_ACHIEVEMENT);
        if (Add_Scrool_Effect* banner = Add_Scrool_Effect::create(bannerPending)) addChild(banner, Z_BANNER_RUN);
        bannerPending = -1;
    }
}

void CGameState_VS::ShowDengdaiDuifang() {
    if (waitingShown) return;
    waitingShown = true;
    // Once both boxes are open nobody is waited for: the line says how the duel ended.
    const stuOnlineMatchInfo_tag& m = client().curMatch;
    const bool bothOpen = m.boxOpened[0] != 0 && m.boxOpened[1] != 0;
    const bool won = DuelTurn::outcome(m) == DuelTurn::Outcome::Won;
    const unsigned text = bothOpen ? (won ? TXT_YOU_WON : TXT_YOU_LOST) : TXT_WAITING;
    place(this, sizedLabel(PanelParts::text(text), kWaitingSize, kWaitingColour, kWaitingWidth),
          eng::Vec2(windowSize.width / 2, kWaitingY), Z_VS);
}
