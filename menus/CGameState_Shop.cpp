#include "menus/CGameState_Shop.h"

#include "core/CCImageManager.h"
#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/SingleTon.h"
#include "core/logic/ImageIds.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "menus/logic/DiamondExchange.h"
#include "menus/logic/MenuSink.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CCLayer_Dialog.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/DialogLayer.h"
#include "toolkit/DialogMsgType.h"
#include "toolkit/EffectSound.h"
#include "toolkit/GameMenu_PlayerInfo.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ScreenRegistry.h"

using PanelParts::number;
using PanelParts::picture;

static_assert(DiamondExchange::kTooFewMessage == MSG_SHOP_SHORT);
static_assert(DiamondExchange::kOffers[0].message == MSG_SHOP_EXCHANGED_10);
static_assert(DiamondExchange::kOffers[1].message == MSG_SHOP_EXCHANGED_50);
static_assert(DiamondExchange::kOffers[2].message == MSG_SHOP_EXCHANGED_100);
static_assert(DiamondExchange::kOffers[3].message == MSG_SHOP_EXCHANGED_200);

namespace {

constexpr int kCard = IMG_FACE_WIDE;
constexpr int kBackFace = IMG_ROUND_FACE;
constexpr int kBackLabel = IMG_LABEL_BACK;

// The row of cards: centres at x = 120 + 190 k, h / 2 - 25 high.
constexpr float kFirstCardX = 120;
constexpr float kCardStep = 190;
constexpr float kRowDrop = 25;
const eng::Size kCardSize(145, 76);
// The gold on a card: the icon's place in the card, the amount after it.
constexpr float kGoldIconScale = 0.9f;
constexpr float kGoldAmountScale = 0.8f;
const eng::Vec2 kLoneGoldAt(40, 38);  // the card without a badge
const eng::Vec2 kGoldAt(40, 54);
const eng::Vec2 kWideGoldAt(35, 54);  // the last card's amount has six digits
// The bonus badge in the card, with a small coin and the bonus.
const eng::Vec2 kBadgeAt(40, 28);
constexpr float kBadgeIconX = 47;
constexpr float kBadgeIconScale = 0.5f;
constexpr float kBadgeAmountX = 51;
constexpr float kBadgeAmountScale = 0.7f;
// The buy button below the card, drawn at 0.8 (0.75 while pressed).
const eng::Vec2 kBuyButtonShift(15, -44);
constexpr float kBuyScale = 0.8f;
constexpr float kBuyPressedScale = 0.75f;
constexpr float kBuyPressedShift = 1.0f / 40;
constexpr float kBuyIconX = 30;
constexpr int32_t kShortCostLimit = 50;  // costs up to this start 10 left of the middle, others 20
constexpr float kShortCostInset = 10;
constexpr float kLongCostInset = 20;
const eng::Vec2 kBackAt(78, 74);

// Where card k's gold icon sits in the card.
eng::Vec2 goldIconPlace(int k) {
    if (DiamondExchange::kOffers[k].bonus == 0) return kLoneGoldAt;
    return k == DiamondExchange::kOfferCount - 1 ? kWideGoldAt : kGoldAt;
}

CDrawNumber* priceDigits(int32_t value) {
    return CDrawNumber::create(number(value), IMG_DIGITS_PRICE, 10, '0', CDrawNumber::ALIGN_LEFT);
}

// Adds child to parent at a point and scale; nothing for a missing child.
void place(eng::Node* parent, eng::Node* child, eng::Vec2 at, float scale = 1) {
    if (!child) return;
    child->setPosition(at);
    child->setScale(scale);
    parent->addChild(child);
}

// The face of a buy button: the base with a cap at each end, the cost and a diamond.
eng::Sprite* buyFace(int32_t cost) {
    eng::Sprite* base = picture(IMG_BASE_BUTTON);
    if (!base) return nullptr;
    const eng::Size s = base->getContentSize();
    place(base, picture(IMG_BASE_CAP), eng::Vec2(0, s.height / 2));
    place(base, picture(IMG_BASE_CAP), eng::Vec2(s.width, s.height / 2));
    const float inset = cost <= kShortCostLimit ? kShortCostInset : kLongCostInset;
    place(base, priceDigits(cost), eng::Vec2(s.width / 2 - inset, s.height / 2));
    place(base, picture(IMG_DIAMOND), eng::Vec2(kBuyIconX, s.height / 2));
    return base;
}

// Saves the save record whenever the exchange asks; the shop, like every caller, goes on when the
// write fails (the profile logs it).
struct ProfileSaver : MenuSink {
    void saveProfile() override { (void)CCTotalManager::shared()->SaveDataData(SAVE_PROFILE); }
};

}  // namespace

eng::Scene* CGameState_Shop::scene() {
    CGameState_Shop* shop = create();
    eng::Scene* s = shop ? eng::Scene::create() : nullptr;
    if (s) s->addChild(shop);
    return s;
}

CGameState_Shop* CGameState_Shop::create() { return eng::makeAutoreleased<CGameState_Shop>(); }

CGameState_Shop::CGameState_Shop() {
    CCTotalManager::shared()->liveShop = this;
    exchangeTag = DiamondExchange::kNoTag;
}

CGameState_Shop::~CGameState_Shop() {
    if (SingleTon<CCTotalManager>::exists() && CCTotalManager::shared()->liveShop == this)
        CCTotalManager::shared()->liveShop = nullptr;
    // Let go of the shop's pictures first, so its sheets are among what nothing uses any more.
    removeAllChildrenWithCleanup(true);
    CCImageManager::shared()->CleanMem();
}

bool CGameState_Shop::init() {
    if (!eng::Layer::init()) return false;
    winSize = eng::Director::shared().getWinSize();
    if (eng::Sprite* background = picture(IMG_MENU_BACKGROUND)) {
        background->setPosition(winSize.width / 2, winSize.height / 2);
        addChild(background, 0);
    }
    if (GameMenu_PlayerInfo* bar = GameMenu_PlayerInfo::create()) addChild(bar, 0);
    for (int k = 0; k < DiamondExchange::kOfferCount; ++k) addCard(k);
    addBackButton();
    setKeypadEnabled(true);
    return true;
}

void CGameState_Shop::addCard(int k) {
    const ExchangeOffer& offer = DiamondExchange::kOffers[k];
    const float x = kFirstCardX + kCardStep * static_cast<float>(k);
    const float y = winSize.height / 2 - kRowDrop;
    eng::SpriteFrame* frame = CCImageManager::shared()->GetCCFrameById(kCard);
    if (eng::Scale9Sprite* card = frame ? eng::Scale9Sprite::createWithSpriteFrame(frame) : nullptr) {
        card->setPreferredSize(kCardSize);
        card->setPosition(x, y);
        if (eng::Sprite* coin = picture(IMG_COIN)) {
            const eng::Size c = coin->getContentSize();
            place(coin, priceDigits(offer.cardGold), eng::Vec2(c.width, c.height / 2), kGoldAmountScale);
            place(card, coin, goldIconPlace(k), kGoldIconScale);
        }
        if (offer.bonus != 0) {
            if (eng::Sprite* badge = picture(IMG_BADGE_BONUS)) {
                const float mid = badge->getContentSize().height / 2;
                place(badge, picture(IMG_COIN), eng::Vec2(kBadgeIconX, mid), kBadgeIconScale);
                place(badge, priceDigits(offer.bonus), eng::Vec2(kBadgeAmountX, mid), kBadgeAmountScale);
                place(card, badge, kBadgeAt);
            }
        }
        addChild(card, 0);
    }
    addBuyButton(k, x, y);
}

void CGameState_Shop::addBuyButton(int k, float x, float y) {
    const ExchangeOffer& offer = DiamondExchange::kOffers[k];
    eng::Sprite* normal = buyFace(offer.diamonds);
    eng::Sprite* pressed = buyFace(offer.diamonds);
    if (!normal || !pressed) {
        eng::log("shop: offer %d has no button picture", offer.tag);
        return;
    }
    normal->setScale(kBuyScale);
    const eng::Size s = pressed->getContentSize();
    pressed->setScale(kBuyPressedScale);
    pressed->setPosition(s.width * kBuyPressedShift, s.height * kBuyPressedShift);
    eng::MenuItemSprite* item =
        eng::MenuItemSprite::create(normal, pressed, this, eng::menuHandler(&CGameState_Shop::sure_UseMoney));
    if (!item) return;
    item->setTag(offer.tag);
    item->setPosition(eng::Vec2(x, y) + kBuyButtonShift);
    if (CCMyMenu* menu = CCMyMenu::createWithItem(TOUCH_PRIO_MENU, item)) {
        menu->setPosition(0, 0);
        addChild(menu, 0);
        buyButtons[k] = item;
    }
}

void CGameState_Shop::addBackButton() {
    eng::MenuItemSprite* back =
        ButtonFactory::labelButton(kBackFace, kBackLabel, this, eng::menuHandler(&CGameState_Shop::backCallback));
    if (!back) {
        eng::log("shop: no back button picture; the back key still leaves");
        return;
    }
    back->setPosition(kBackAt);
    if (CCMyMenu* menu = CCMyMenu::createWithItem(TOUCH_PRIO_MENU, back)) {
        menu->setPosition(0, 0);
        addChild(menu, 0);
        backButton = back;
    }
}

eng::MenuItem* CGameState_Shop::getBuyButton(int k) const {
    return k >= 0 && k < DiamondExchange::kOfferCount ? buyButtons[k] : nullptr;
}

// ---- handlers ----

void CGameState_Shop::sure_UseMoney(eng::Ref* sender) {
    auto* button = dynamic_cast<eng::Node*>(sender);
    if (!button || !DiamondExchange::offerForTag(button->getTag()) || getChildByTag(TAG_DIALOG)) return;
    exchangeTag = static_cast<int16_t>(button->getTag());
    DialogLayer* ask = DialogLayer::create(this, eng::menuHandler(&CGameState_Shop::UseDiamond), DLG_EXCHANGE,
                                           DiamondExchange::dialogValue(exchangeTag));
    if (ask) addChild(ask, Z_DIALOG, TAG_DIALOG);
}

void CGameState_Shop::UseDiamond(eng::Ref*) {
    playEffect(SND_CLICK);
    removeChildByTag(TAG_DIALOG, true);
    ProfileSaver saver;
    const ExchangeOutcome outcome = DiamondExchange::exchange(CCTotalManager::shared()->appSave, exchangeTag, saver);
    if (outcome.message != 0) CCLayer_Dialog::ShowDialog(outcome.message);
}

void CGameState_Shop::backCallback(eng::Ref*) {
    if (leaving) return;
    leaving = true;
    playEffect(SND_CLICK);
    CCTotalManager::shared()->appSave.shopClosed = 1;
    // With nothing below to go back to, the main menu, so back never leaves the player here.
    if (!ScreenRegistry::goBack(GS_MAIN_MENU)) leaving = false;
}

void CGameState_Shop::keyBackClicked() { backCallback(this); }
