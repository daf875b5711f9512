/*
 * Offers a revive for diamonds and passes the player's answer to the run layer. build lays out the
 * panel, figure, price and two buttons; init calls it first, and OnTimer calls it again after the
 * shop has closed. The layer takes the touches itself and hands them to the two menus, following
 * one finger for each. Accepting with enough diamonds plays the figure's opening and then calls
 * reviveNow, while too few bring up a question that leads to the shop. From acceptance on, the
 * reviving flag shuts out further presses.
 */
#include "run/GameState_Game_Relive.h"

#include <algorithm>

#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "engine/CallFunc.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "run/CGameLayer.h"
#include "run/logic/RevivePrice.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/DialogLayer.h"
#include "toolkit/EffectSound.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ScreenRegistry.h"
#include "toolkit/UiStyle.h"

using namespace PanelParts;

namespace {
const eng::Size kPanel(440, 300);
constexpr float kSpineDrop = 70;
// Spread is measured sideways from the window's middle and the drops downwards from it. In a
// window of 800 x 480 the buttons stand at (292, 57) and (508, 57).
constexpr float kButtonSpread = 108;
constexpr float kButtonDrop = 183;
constexpr float kPriceDrop = 100;
constexpr float kPriceScale = 0.9f;
constexpr float kIconX = -22;
constexpr float kIconGap = 2;
constexpr int kButtonPriority = 1;
constexpr int kDialogZ = 10;

ReviveCounters counters() {
    const CCTotalManager* total = CCTotalManager::shared();
    return ReviveCounters{total->runRevives, total->vsRevives};
}
}  // namespace

GameState_Game_Relive* GameState_Game_Relive::create(CGameLayer* runLayer) {
    return eng::makeAutoreleased<GameState_Game_Relive>(runLayer);
}

GameState_Game_Relive::~GameState_Game_Relive() = default;

// Worked out anew on each call, so the price shown by build and the one checked at the press
// follow the same rule and the current counters.
int32_t GameState_Game_Relive::currentPrice() {
    return RevivePrice::price(CCTotalManager::shared()->gameMode, counters());
}

bool GameState_Game_Relive::init(CGameLayer* run) {
    if (!eng::Layer::init()) return false;
    runLayer = run;
    build();
    schedule(eng::updateSelector(&GameState_Game_Relive::OnTimer), 0);
    return true;
}

void GameState_Game_Relive::build() {
    // Everything is reset because OnTimer calls this after removing all children: the old menu and
    // figure pointers must not be used again, and a finger held on an old button no longer counts.
    giveUpTracked = reviveTracked = reviving = 0;
    giveUpTouchId = reviveTouchId = -1;
    giveUpMenu = reviveMenu = nullptr;
    reviveSpine = nullptr;
    winSize = eng::Director::shared().getWinSize();
    const float w = winSize.width, h = winSize.height;

    if (eng::LayerColor* v = veil()) addChild(v);
    if (eng::Scale9Sprite* panel = frame(kPanel)) {
        panel->setAnchorPoint(eng::Vec2(0, 0.5f));
        panel->setPosition((w - kPanel.width) / 2, h / 2);
        addChild(panel);
    }
    reviveSpine = CCSpineNode::create(kSkeleton);
    if (reviveSpine) {
        reviveSpine->setPosition(w / 2, h / 2 - kSpineDrop);
        addChild(reviveSpine, 0, 0);
        if (CCRunSpine* standby = CCRunSpine::create("standby", reviveSpine)) reviveSpine->runAction(standby);
    }
    CCTotalManager* total = CCTotalManager::shared();
    // The balance this layout was built with. OnTimer compares it with the current one.
    diamondsSeen = total->appSave.diamonds;
    giveUpMenu = addButton(IMG_FACE_LEFT, IMG_LABEL_NO, eng::menuHandler(&GameState_Game_Relive::GiveUp),
                           eng::Vec2(w / 2 - kButtonSpread, h / 2 - kButtonDrop));
    const int32_t price = currentPrice();
    if (RevivePrice::showsPrice(total->gameMode, price)) addPrice(price);
    reviveMenu = addButton(IMG_FACE_RIGHT, IMG_LABEL_YES, eng::menuHandler(&GameState_Game_Relive::Play_Relive_Action),
                           eng::Vec2(w / 2 + kButtonSpread, h / 2 - kButtonDrop));
}

CCMyMenu* GameState_Game_Relive::addButton(int faceId, int labelId, eng::MenuHandler handler, eng::Vec2 at) {
    eng::MenuItemSprite* item = ButtonFactory::labelButton(faceId, labelId, this, handler);
    if (!item) return nullptr;
    item->setPosition(at);
    CCMyMenu* menu = CCMyMenu::create(kButtonPriority, item);
    if (!menu) return nullptr;
    // With the menu at the origin, the item's position is also its position in this layer.
    menu->setPosition(0, 0);
    addChild(menu);
    return menu;
}

void GameState_Game_Relive::addPrice(int32_t price) {
    const float y = winSize.height / 2 - kPriceDrop;
    eng::Label* line = label(text(kPriceText), UiStyle::kInk);
    // Stays 0 when the text cannot be made, and the number then stands just right of the middle.
    float half = 0;
    if (line) {
        line->setPosition(winSize.width / 2, y);
        addChild(line);
        half = line->getContentSize().width / 2;
    }
    CDrawNumber* n = CDrawNumber::create(number(price), IMG_DIGITS_PRICE, 10, '0', CDrawNumber::ALIGN_LEFT);
    if (!n) return;
    n->setScale(kPriceScale);
    // The layout leaves 22 points before the digits for an icon of 20; a wider icon moves the
    // number right by the difference, so it still starts where the text ends.
    float iconX = kIconX;
    if (eng::Sprite* icon = picture(IMG_DIAMOND)) {
        iconX = std::min(kIconX, -icon->getContentSize().width - kIconGap);
        icon->setAnchorPoint(eng::Vec2(0, 0.5f));
        icon->setPosition(iconX, 0);
        n->addChild(icon);
    }
    // The icon is a child of the scaled number, so its extra width is scaled as well. An icon 20
    // wide gives iconX -22 and no shift; one 30 wide gives -32 and moves the number 10 * 0.9 = 9
    // points right.
    n->setPosition(winSize.width / 2 + half + 19 + (kIconX - iconX) * kPriceScale, y);
    addChild(n);
}

void GameState_Game_Relive::GiveUp(eng::Ref* sender) {
    if (runLayer) runLayer->gameJieSuan(sender);
}

void GameState_Game_Relive::Play_Relive_Action(eng::Ref*) {
    if (reviving) return;
    // The diamonds are just compared with the price here; nothing is taken from the balance in
    // this method.
    const int32_t price = currentPrice();
    if (RevivePrice::canPay(CCTotalManager::shared()->appSave.diamonds, price)) {
        // Set before the opening plays, so a second press during the animation cannot revive
        // twice.
        reviving = 1;
        CCRunSpine* open = reviveSpine ? CCRunSpine::create("open", reviveSpine) : nullptr;
        eng::CallFunc* then = eng::CallFunc::create(this, &GameState_Game_Relive::reviveNow);
        // Without the animation or the callback there is no sequence, and the revive then happens
        // directly below.
        eng::Sequence* seq = open && then ? eng::Sequence::create(open, then) : nullptr;
        if (seq) {
            reviveSpine->stopAllActions();
            reviveSpine->runAction(seq);
        } else {
            reviveNow();  // no figure to play: revive at once
        }
        return;
    }
    // One question at a time: another press while it is open changes nothing.
    if (getChildByTag(TAG_DIALOG)) return;
    if (DialogLayer* ask =
            DialogLayer::create(this, eng::menuHandler(&GameState_Game_Relive::Go_to_Shop), DLG_NO_DIAMOND, 0)) {
        ask->addBoard();  // the offer's own buttons and texts would show between the question's
        addChild(ask, kDialogZ, TAG_DIALOG);
    }
}

void GameState_Game_Relive::reviveNow() {
    if (runLayer) runLayer->gameRelive(nullptr);
}

void GameState_Game_Relive::Go_to_Shop(eng::Ref*) {
    playEffect(SND_CLICK);
    if (CCTotalManager::shared()->liveShop) return;
    // The question stays open behind the shop. OnTimer removes it when the balance changes or when
    // the closed shop makes it rebuild the layer.
    if (ScreenRegistry::openShop()) return;
    // No shop to go to: the question is closed and the offer stays, so the player can give up.
    removeChildByTag(TAG_DIALOG);
}

void GameState_Game_Relive::OnTimer(float) {
    stuAppSave_tag& save = CCTotalManager::shared()->appSave;
    if (save.shopClosed == 1) {
        // The old children go before build adds new ones, or the two sets would lie on top of each
        // other. Clearing the flag afterwards makes one closing cause one rebuild.
        removeAllChildrenWithCleanup(true);
        build();
        save.shopClosed = 0;
    }
    if (save.diamonds != diamondsSeen) removeChildByTag(TAG_DIALOG);
}

// ---- touches ----------------------------------------------------------------------------------

void GameState_Game_Relive::onEnter() {
    eng::Layer::onEnter();
    // Paired with the removal in onExit, so the dispatcher holds this layer just while it is on
    // stage.
    eng::TouchDispatcher::shared().addTargetedDelegate(this, TOUCH_PRIO_MODAL, true);
}

void GameState_Game_Relive::onExit() {
    eng::TouchDispatcher::shared().removeDelegate(this);
    // A finger still down when the layer leaves will not report its end here, so neither button
    // may stay held.
    giveUpTracked = reviveTracked = 0;
    eng::Layer::onExit();
}

bool GameState_Game_Relive::touchBegan(eng::Touch* touch) {
    // Touches are still claimed while the revive plays, but they reach no button, and a press
    // already begun is dropped.
    if (reviving) {
        giveUpTracked = reviveTracked = 0;
        return true;
    }
    if (giveUpMenu && !giveUpTracked) {
        giveUpTracked = giveUpMenu->touchBegan(touch) ? 1 : 0;
        if (giveUpTracked) giveUpTouchId = touch->getId();
    }
    // One finger can hold one button, and a second finger may hold the other. A finger that
    // giveUpMenu has just taken is therefore not offered to reviveMenu.
    if (reviveMenu && !reviveTracked && !(giveUpTracked && giveUpTouchId == touch->getId())) {
        reviveTracked = reviveMenu->touchBegan(touch) ? 1 : 0;
        if (reviveTracked) reviveTouchId = touch->getId();
    }
    // Claims the touch even when it hit no button, so it does not go on to what lies below.
    return true;
}

void GameState_Game_Relive::touchMoved(eng::Touch* touch) {
    // The flag is set just after its menu has accepted a touch, so the pointer needs no further
    // test here.
    if (giveUpTracked && touch->getId() == giveUpTouchId) giveUpMenu->touchMoved(touch);
    if (reviveTracked && touch->getId() == reviveTouchId) reviveMenu->touchMoved(touch);
}

void GameState_Game_Relive::touchEnded(eng::Touch* touch) { releaseTouches(touch, false); }

void GameState_Game_Relive::touchCancelled(eng::Touch* touch) { releaseTouches(touch, true); }

void GameState_Game_Relive::releaseTouches(eng::Touch* touch, bool cancelled) {
    // A press may settle the run and take this offer away: keep everything alive until done.
    eng::RefGuard<GameState_Game_Relive> self(this);
    // tracked is a reference, so clearing it changes the layer's own flag. id and menu are copies
    // and keep their values if a handler changes the members during the loop.
    struct Held {
        uint8_t& tracked;
        int id;
        CCMyMenu* menu;
    };
    Held held[2] = {{giveUpTracked, giveUpTouchId, giveUpMenu}, {reviveTracked, reviveTouchId, reviveMenu}};
    for (Held& h : held) {
        if (!h.tracked || touch->getId() != h.id || !h.menu) continue;
        // Cleared before the menu is told, because its handler may rebuild or remove things; the
        // press is then already over for this layer.
        h.tracked = 0;
        // The handler may lead to the removal of this menu while its touchEnded is still running,
        // so it is held until the call returns.
        eng::RefGuard<CCMyMenu> keep(h.menu);
        if (cancelled) h.menu->touchCancelled(touch);
        else
            h.menu->touchEnded(touch);
    }
}
