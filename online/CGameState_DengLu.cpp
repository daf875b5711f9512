/*
 * Builds the login reward screen: a row of day columns, a notice and an animated mark when a
 * reward is due, and a button back to the main menu. What it shows comes from the due flag and the
 * login streak in the shared appSet, which LoginRewardPanel turns into a view. init lays
 * everything out once; after that, the action run on the mark leads to Remove_Tishi, which takes
 * the notice away and may put up the streak banner.
 */
#include "online/CGameState_DengLu.h"

#include <string>

#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "core/logic/SaveIndexes.h"
#include "engine/CallFuncN.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "online/logic/LoginRewardPanel.h"
#include "toolkit/Add_Scrool_Effect.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/EffectSound.h"
#include "toolkit/GameMenu_PlayerInfo.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ScreenRegistry.h"
#include "toolkit/ScreenScene.h"
#include "toolkit/UiStyle.h"

namespace {

constexpr eng::Size kFrameSize(780, 200);
constexpr float kDayLabelUp = 54;
constexpr float kIconScale = 1.5f;
constexpr float kAmountDown = 50;
constexpr unsigned kDigitCells = 10;
constexpr float kDigitScale = 0.8f;
constexpr float kTodayMarkDown = 27;

constexpr unsigned kTitleText = 1012;
constexpr unsigned kLeadText = 1020;
constexpr unsigned kGoldText = 1021;
constexpr unsigned kDiamondText = 1022;
constexpr eng::Color3B kTitleColour(250, 2, 2);
constexpr eng::Color3B kLineColour(255, 246, 0);
constexpr float kTitleY = 90;
constexpr float kLineY = 40;
// The notice line starts 60 left of the screen's middle and grows to the right, so it is not
// centred by its width.
constexpr float kLineLeftDx = -60;
constexpr float kWordGap = 6;  // between the lead and the amount

constexpr float kBackX = 78;
constexpr float kBackY = 74;

// Can return null, in which case the callers leave that piece of text out.
eng::Label* noticeLabel(const std::string& text, eng::Color3B colour) {
    eng::Label* l = eng::Label::create(text, UiStyle::kFont, UiStyle::kFontSize);
    if (l) l->setColor(colour);
    return l;
}

}  // namespace

eng::Scene* CGameState_DengLu::scene() { return sceneOf(create()); }

CGameState_DengLu* CGameState_DengLu::create() { return eng::makeAutoreleased<CGameState_DengLu>(); }

bool CGameState_DengLu::init() {
    if (!eng::Layer::init()) return false;
    // Has to be set before the add methods below run, because they take their positions from it.
    windowSize = eng::Director::shared().getWinSize();
    const float w = windowSize.width, h = windowSize.height;
    // Each picture is tested before use, so one that cannot be made is left out and the rest of
    // the screen is still built.
    if (eng::Sprite* background = PanelParts::picture(IMG_MENU_BACKGROUND)) {
        background->setPosition(w / 2, h / 2);
        addChild(background);
    }
    if (GameMenu_PlayerInfo* bar = GameMenu_PlayerInfo::create()) addChild(bar);
    if (eng::Scale9Sprite* frame = PanelParts::frame(kFrameSize, IMG_PANEL)) {
        frame->setPosition(w / 2, h / 2);
        addChild(frame);
    }
    addColumns();
    addDueReward();
    addBackButton();
    return true;
}

void CGameState_DengLu::addColumns() {
    const float h = windowSize.height;
    const stuAppSet_tag& set = CCTotalManager::shared()->appSet;
    const LoginRewardPanel::View view = LoginRewardPanel::view(set.loginRewardDue, set.loginStreak);
    for (int i = 0; i < LoginRewardPanel::kDays; ++i) {
        const LoginRewardPanel::DayColumn& day = view.days[static_cast<size_t>(i)];
        const float x = columnX(i);
        if (eng::Sprite* column = PanelParts::picture(IMG_DAY_COLUMN)) {
            column->setPosition(x, h / 2);
            addChild(column);
        }
        // Relies on the ids of the day labels following one another from IMG_LABEL_DAY1, one for
        // each of the kDays columns.
        if (eng::Sprite* label = PanelParts::picture(IMG_LABEL_DAY1 + i)) {
            label->setPosition(x, h / 2 + kDayLabelUp);
            addChild(label);
        }
        if (eng::Sprite* icon = PanelParts::picture(day.diamonds ? IMG_DIAMOND_BIG : IMG_GOLD_PILE)) {
            icon->setPosition(x, h / 2);
            icon->setScale(kIconScale);
            addChild(icon);
        }
        addAmount(day.value, eng::Vec2(x, h / 2 - kAmountDown));
    }
    // The marks get a pass of their own, so they are added after every column, icon and amount and
    // not between them.
    for (int k = 0; k < LoginRewardPanel::kDays; ++k) {
        if (!view.days[static_cast<size_t>(k)].marked) continue;
        if (eng::Sprite* mark = PanelParts::picture(IMG_MARK_DAY)) {
            mark->setPosition(columnX(k), h / 2);
            addChild(mark);
        }
    }
}

void CGameState_DengLu::addAmount(int value, eng::Vec2 at) {
    // The sign and the digits centred together on the column, the digits set a little smaller so
    // that three of them stay inside it.
    eng::Sprite* prefix = PanelParts::picture(IMG_SIGN_TIMES);
    CDrawNumber* amount =
        CDrawNumber::create(PanelParts::number(value), IMG_DIGITS_COUNT, kDigitCells, '0', CDrawNumber::ALIGN_LEFT);
    const float prefixWidth = PanelParts::wholeWidth(prefix);
    // The digits are drawn scaled, so their width is scaled too before centring. A sign 20 wide
    // and digits 50 wide count as 20 + 40 = 60: the sign starts 30 left of the column's middle and
    // the digits 10 left of it. Without an amount the width is 0 and the sign is centred alone.
    const float digitsWidth = amount ? amount->getContentSize().width * kDigitScale : 0;
    const float left = at.x - (prefixWidth + digitsWidth) / 2;
    if (prefix) {
        // Anchoring at the middle of the left edge makes the x given below the sign's left side,
        // which the centring sum assumes.
        prefix->setAnchorPoint(eng::Vec2(0, 0.5f));
        prefix->setPosition(left, at.y);
        addChild(prefix);
    }
    if (amount) {
        amount->setScale(kDigitScale);
        amount->setPosition(left + prefixWidth, at.y);
        addChild(amount);
    }
}

void CGameState_DengLu::addDueReward() {
    const stuAppSet_tag& set = CCTotalManager::shared()->appSet;
    const LoginRewardPanel::View view = LoginRewardPanel::view(set.loginRewardDue, set.loginStreak);
    // With nothing due there is no notice and no mark, and so no action that would call
    // Remove_Tishi.
    if (!view.due) return;
    Show_Get_Money_Diamond(view.dueDiamonds ? 1 : 0, static_cast<unsigned short>(view.dueValue));
    CCSpineNode* mark = CCSpineNode::create(kTodayMarkSkeleton);
    if (!mark) return;
    mark->setPosition(columnX(view.today), windowSize.height / 2 - kTodayMarkDown);
    // The mark plays once while the same animation, a hold and the notice's end run beside it.
    mark->runAction(CCRunSpine::create("normal", mark));
    // The steps run in turn, so the notice stays for the length of the animation plus
    // kMarkHoldSeconds. The callback hangs on the mark's action and not on the notice it removes.
    mark->runAction(eng::Sequence::create(CCRunSpine::create("normal", mark), eng::DelayTime::create(kMarkHoldSeconds),
                                          eng::CallFuncN::create(this, &CGameState_DengLu::Remove_Tishi)));
    addChild(mark);
    todayMark = mark;
}

// A nonzero isDiamond picks the diamond unit, zero the gold one. All labels go into one layer, so
// removing that layer clears the whole notice.
void CGameState_DengLu::Show_Get_Money_Diamond(unsigned short isDiamond, unsigned short value) {
    const float w = windowSize.width;
    eng::Layer* notice = eng::Layer::create();
    if (!notice) return;
    if (eng::Label* title = noticeLabel(PanelParts::text(kTitleText), kTitleColour)) {
        title->setPosition(w / 2, kTitleY);
        notice->addChild(title);
    }
    // The lead, the amount and the unit end to end on one line.
    float x = w / 2 + kLineLeftDx;
    const std::string parts[3] = {PanelParts::text(kLeadText), PanelParts::number(value),
                                  PanelParts::text(isDiamond ? kDiamondText : kGoldText)};
    for (size_t i = 0; i < 3; ++i) {
        eng::Label* label = noticeLabel(parts[i], kLineColour);
        if (!label) continue;
        label->setAnchorPoint(eng::Vec2(0, 0.5f));
        label->setPosition(x, kLineY);
        notice->addChild(label);
        // Each label moves x on by its own width, with the gap only after the lead. A lead 50 wide
        // and an amount 30 wide put the amount at w / 2 - 4 and the unit at w / 2 + 26. A label
        // that could not be made takes no room.
        x += label->getContentSize().width + (i == 0 ? kWordGap : 0);
    }
    // The tag is how Remove_Tishi finds the layer again, as no pointer to it is kept.
    addChild(notice, 0, TAG_NOTICE);
}

// Called at the end of the mark's sequence; the node passed in is not needed. The notice goes
// first, whether or not a banner follows.
void CGameState_DengLu::Remove_Tishi(eng::Node*) {
    removeChildByTag(TAG_NOTICE);
    CCTotalManager* total = CCTotalManager::shared();
    const bool reached = total->appSave.honors[ACH_LOGIN_7_DAYS] != 0;
    // Returning here leaves streakNoticePending as it was. Past this point it is cleared, even if
    // the banner could not be created, so the same pending notice is not used twice.
    if (!LoginRewardPanel::showsStreakBanner(total->appSet.loginStreak, total->streakNoticePending != 0, reached))
        return;
    if (Add_Scrool_Effect* banner = Add_Scrool_Effect::create(kStreakAchievement)) addChild(banner, Z_BANNER);
    total->streakNoticePending = 0;
}

void CGameState_DengLu::addBackButton() {
    eng::MenuItemSprite* back = ButtonFactory::labelButton(IMG_ROUND_FACE, IMG_LABEL_BACK, this,
                                                           eng::menuHandler(&CGameState_DengLu::backCallback));
    if (!back) return;
    back->setPosition(kBackX, kBackY);
    if (CCMyMenu* menu = CCMyMenu::createWithItem(TOUCH_PRIO_MENU, back)) {
        // With the menu at the origin, the button's own position serves as its place on the
        // screen.
        menu->setPosition(0, 0);
        addChild(menu);
    }
}

void CGameState_DengLu::backCallback(eng::Ref*) {
    playEffect(SND_CLICK);
    // The director is resumed before the change of screen, so the main menu is not entered while
    // it is paused.
    eng::Director::shared().resume();
    ScreenRegistry::replaceWith(GS_MAIN_MENU);
}
