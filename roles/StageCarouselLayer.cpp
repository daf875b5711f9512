/*
 * Keeps one angle per stage and derives each card's position, scale and depth from it. A drag
 * moves the existing cards by changing the angles; a snap, an arrow press or a change in the owned
 * stages removes the cards and builds them again, because what a card does when pressed is fixed
 * when it is built. The current stage lives in the save and is written whenever a turn settles.
 * Buying runs through the host's price questions, and the new ownership shows once the stage flags
 * are compared again.
 */
#include "roles/StageCarouselLayer.h"

#include <cstring>

#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "engine/Director.h"
#include "engine/FadeIn.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/RepeatForever.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "roles/RolePageParts.h"
#include "roles/StageCarouselHost.h"
#include "roles/logic/StageRules.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/DialogLayer.h"
#include "toolkit/EffectSound.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ScreenRegistry.h"

using namespace RolePageParts;
using PanelParts::picture;
namespace sc = StageCarousel;

namespace {

constexpr int kPricePlate = IMG_FACE_WIDE;
constexpr float kPricePlateY = 12;
// The coin's right edge stands here, 20 left of the plate's middle, and the digits start at that
// edge.
constexpr float kCoinDx = -20;  // from the plate's middle
constexpr float kGlowFade = 2;
constexpr float kArrowPressedScale = 0.95f;
constexpr float kArrowWiden = 15;
constexpr float kArrowDx = 200 + 15;  // from the window's middle
constexpr float kArrowBob = 10;
constexpr float kArrowBobTime = 0.3f;

stuAppSave_tag& save() { return CCTotalManager::shared()->appSave; }

void saveProfile() {
    // A failed save is only logged; the changed values stay in memory and play goes on with them.
    if (!CCTotalManager::shared()->SaveDataData(SAVE_PROFILE)) eng::log("role page: the profile could not be saved");
}

// The picture of a stage's card, with what a locked stage carries.
eng::Sprite* stagePicture(int stage, bool locked) {
    eng::Sprite* card = picture(IMG_STAGE_CARD0 + stage);
    // Without the card picture there is nothing to hang the other parts on; a missing lock, plate
    // or glow merely leaves that part out.
    if (!card) return nullptr;
    const eng::Size size = card->getContentSize();
    place(card, nineSlice(IMG_PANEL_INNER, size), eng::Vec2(size.width / 2, size.height / 2));
    if (!locked) return card;
    if (eng::Sprite* lock = picture(IMG_LOCK)) {
        const eng::Size l = lock->getContentSize();
        place(card, lock, eng::Vec2(size.width - l.width / 2, size.height - l.height / 2));
    }
    if (eng::Sprite* plate = picture(kPricePlate)) {
        const eng::Size p = plate->getContentSize();
        place(card, plate, eng::Vec2(size.width / 2, kPricePlateY));
        if (eng::Sprite* coin = picture(IMG_COIN)) {
            // Anchored at its right edge, the coin grows leftwards: one 30 wide covers -50 to -20
            // from the plate's middle. The price, a child of the coin, begins where the coin ends
            // whatever the coin's width.
            coin->setAnchorPoint(eng::Vec2(1, 0.5f));
            place(plate, coin, eng::Vec2(p.width / 2 + kCoinDx, p.height / 2));
            const eng::Size c = coin->getContentSize();
            place(coin, digits(StageRules::price(stage), IMG_DIGITS_COUNT), eng::Vec2(c.width, c.height / 2));
        }
    }
    if (eng::Sprite* glow = picture(IMG_STAGE_GLOW)) {
        eng::FadeIn* in = eng::FadeIn::create(kGlowFade);
        eng::ActionInterval* out = in ? in->reverse() : nullptr;
        // Two seconds of fading in and two of fading out make a four-second cycle that repeats for
        // as long as the glow stands.
        if (in && out) glow->runAction(eng::RepeatForever::create(eng::Sequence::create(in, out)));
        place(card, glow, eng::Vec2(size.width / 2, size.height / 2));
    }
    return card;
}

}  // namespace

StageCarouselLayer* StageCarouselLayer::create(StageCarouselHost* host) {
    StageCarouselLayer* layer = eng::makeAutoreleased<StageCarouselLayer>();
    if (layer) layer->host = host;
    return layer;
}

bool StageCarouselLayer::init() {
    if (!eng::Layer::init()) return false;
    windowSize = eng::Director::shared().getWinSize();
    const stuAppSave_tag& s = save();
    // The turn starts from the saved stage, so the carousel opens with that stage's card in front.
    stageAngles = sc::initialAngles(s.currentStage);
    stageToBuy = static_cast<int16_t>(s.currentStage);
    // Remembers the flags as they are now, so followOwnedStages redraws only after a later change.
    // The save's array must be at least as large as this copy.
    std::memcpy(stageOwnedSeen, s.stageOwned, sizeof stageOwnedSeen);
    return true;
}

// Null for a stage out of range and also for a card that is not drawn at the moment, so callers
// must check.
eng::MenuItemSprite* StageCarouselLayer::getStageItem(int stage) const {
    return stage >= 0 && stage < kStageCount ? stageItems[stage] : nullptr;
}

CCMyMenu* StageCarouselLayer::getStageMenu(int stage) const {
    return stage >= 0 && stage < kStageCount ? stageMenus[stage] : nullptr;
}

eng::Rect StageCarouselLayer::getVisibleRect() const {
    const sc::Rect r = sc::touchRect(windowSize.width);
    return eng::Rect(static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
                     static_cast<float>(r.height));
}

// ---- drawing ----------------------------------------------------------------------------------

void StageCarouselLayer::Show_Stage() {
    // Read again at each drawing, since the cards and arrows are placed from the window's width.
    windowSize = eng::Director::shared().getWinSize();
    for (int s = 0; s < kStageCount; ++s) addStageCard(s);
    addArrow(sc::Arrow::Left);
    addArrow(sc::Arrow::Right);
    // Told last, when the new cards and arrows are already in place.
    if (host) host->stagesShown();
}

void StageCarouselLayer::addStageCard(int s) {
    // Cleared first, so that each early return below leaves null for a card that could not be
    // made.
    stageItems[s] = nullptr;
    stageMenus[s] = nullptr;
    stageAngles[s] = sc::normalise(stageAngles[s]);
    const bool locked = !StageRules::isOwned(save(), s);
    const bool front = sc::isFront(stageAngles[s]);
    eng::Sprite* normal = stagePicture(s, locked);
    if (!normal) return;
    eng::MenuItemSprite* item = nullptr;
    // Only a locked card in front gets a handler, the one that asks to buy it. An owned card in
    // front stays enabled but does nothing when pressed.
    if (front && locked) {
        eng::Sprite* pressed = stagePicture(s, locked);
        if (pressed) ButtonFactory::makePressedImage(pressed);
        item = eng::MenuItemSprite::create(normal, pressed, this,
                                           eng::menuHandler(&StageCarouselLayer::Click_Change_Stage));
    } else {
        item = eng::MenuItemSprite::create(normal, nullptr);
        // A menu item's touch area is its unscaled size: a card at the side or behind, drawn
        // smaller, would otherwise take the presses meant for the card in front.
        if (item && !front) item->setEnabled(false);
    }
    if (!item) return;
    // The tag carries the stage to Click_Change_Stage: stage 2 has tag 102 on its item and 202 on
    // its menu.
    item->setTag(TAG_STAGE_CARD + s);
    CCMyMenu* menu = CCMyMenu::createWithItem(TOUCH_PRIO_STAGE_CARD, item);
    if (!menu) return;
    menu->setPosition(0, 0);
    addChild(menu, 0, TAG_STAGE_MENU + s);
    stageItems[s] = item;
    stageMenus[s] = menu;
    const sc::Placement p = sc::place(stageAngles[s], windowSize.width);
    item->setPosition(static_cast<float>(p.x), static_cast<float>(p.y));
    item->setScale(static_cast<float>(p.scale));
    // Depth is set on the menu because the menu is this layer's child; position and scale are set
    // on the item inside it.
    reorderChild(menu, p.z);
}

// Moves the standing cards without building them again, which is enough during a drag. Handlers
// and enabled states stay as they were built until the next redraw.
void StageCarouselLayer::placeCards() {
    for (int s = 0; s < kStageCount; ++s) {
        const sc::Placement p = sc::place(stageAngles[s], windowSize.width);
        // Stored before the null check, so the angle of a card without nodes keeps turning with
        // the others.
        stageAngles[s] = p.angle;
        if (!stageItems[s] || !stageMenus[s]) continue;
        stageItems[s]->setPosition(static_cast<float>(p.x), static_cast<float>(p.y));
        stageItems[s]->setScale(static_cast<float>(p.scale));
        reorderChild(stageMenus[s], p.z);
    }
}

void StageCarouselLayer::addArrow(sc::Arrow arrow) {
    eng::Sprite* normal = picture(IMG_ARROW);
    eng::Sprite* pressed = picture(IMG_ARROW);
    if (!normal || !pressed) return;
    pressed->setScale(kArrowPressedScale);
    const bool left = arrow == sc::Arrow::Left;
    eng::MenuItemSprite* item =
        eng::MenuItemSprite::create(normal, pressed, this,
                                    left ? eng::menuHandler(&StageCarouselLayer::TurnLeft_Stage)
                                         : eng::menuHandler(&StageCarouselLayer::TurnRight_Stage));
    if (!item) return;
    const eng::Size size = normal->getContentSize();
    // The touch area follows the content size, so 15 more in width makes the arrow easier to hit.
    item->setContentSize(eng::Size(size.width + kArrowWiden, size.height));
    // Both arrows use the same picture; the left one is mirrored.
    if (left) item->setScaleX(-1);
    CCMyMenu* menu = CCMyMenu::createWithItem(TOUCH_PRIO_ARROW, item);
    if (!menu) return;
    // In a window 800 wide the arrows stand at 400 - 215 = 185 and 400 + 215 = 615. Each bobs 10
    // outwards, to 175 and 625, and back, taking 0.3 seconds each way.
    const float x0 = windowSize.width / 2 + (left ? -kArrowDx : kArrowDx);
    const float y = static_cast<float>(sc::kCardY);
    menu->setPosition(x0, y);
    menu->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveTo::create(kArrowBobTime, eng::Vec2(x0 + (left ? -kArrowBob : kArrowBob), y)),
                              eng::MoveTo::create(kArrowBobTime, eng::Vec2(x0, y)))));
    addChild(menu, 0, left ? TAG_LEFT_ARROW : TAG_RIGHT_ARROW);
}

void StageCarouselLayer::Clean_Stage() {
    // Relies on the tags being consecutive: 200 to 203 are the card menus, 204 and 205 the arrows.
    // A new tag must keep this run unbroken.
    for (int tag = TAG_STAGE_MENU; tag <= TAG_RIGHT_ARROW; ++tag) removeChildByTag(tag);
    // The removed nodes may be gone by now, so the pointers are cleared; placeCards and the
    // getters then see null instead of a stale card.
    for (int s = 0; s < kStageCount; ++s) stageItems[s] = nullptr, stageMenus[s] = nullptr;
}

void StageCarouselLayer::followOwnedStages() {
    const stuAppSave_tag& s = save();
    if (std::memcmp(stageOwnedSeen, s.stageOwned, sizeof stageOwnedSeen) == 0) return;
    // Updated before the redraw, so the next call finds the flags equal and does not build the
    // cards again.
    std::memcpy(stageOwnedSeen, s.stageOwned, sizeof stageOwnedSeen);
    Clean_Stage();
    Show_Stage();
}

// ---- turning ----------------------------------------------------------------------------------

void StageCarouselLayer::adjustPosition() {
    for (int s = 0; s < kStageCount; ++s) {
        stageAngles[s] = sc::snap(stageAngles[s]);
        // After a drag the current stage is read from the angles: the card that snapped to the
        // front becomes the saved one.
        if (sc::isFront(stageAngles[s])) {
            save().currentStage = s;
            saveProfile();
        }
    }
    // The rebuild gives the card now in front its buy handler if it is locked, and disables the
    // cards that left the front.
    Clean_Stage();
    Show_Stage();
}

void StageCarouselLayer::turnBy(sc::Arrow arrow) {
    playEffect(SND_CONFIRM);
    sc::turn(stageAngles, arrow);
    placeCards();
    // Here the current stage is stepped from the saved one, not read from the angles, so
    // stageAfter and turn must agree on the direction of each arrow.
    save().currentStage = sc::stageAfter(save().currentStage, arrow);
    saveProfile();
    Clean_Stage();
    Show_Stage();
}

void StageCarouselLayer::TurnLeft_Stage(eng::Ref*) { turnBy(sc::Arrow::Left); }

void StageCarouselLayer::TurnRight_Stage(eng::Ref*) { turnBy(sc::Arrow::Right); }

void StageCarouselLayer::beginDrag(eng::Touch* touch) {
    // -1 means no finger is followed. Any id from 0 up keeps a second finger from restarting the
    // drag.
    if (dragTouchId >= 0) return;
    dragTouchId = touch->getId();
    const eng::Vec2 at = touch->getLocation();
    drag.begin(sc::Point{at.x, at.y}, sc::touchRect(windowSize.width));
}

void StageCarouselLayer::moveDrag(eng::Touch* touch) {
    if (touch->getId() != dragTouchId) return;
    const eng::Vec2 at = touch->getLocation();
    const double step = drag.move(sc::Point{at.x, at.y}, sc::touchRect(windowSize.width));
    // A zero step moves nothing, so the cards need not be placed again.
    if (step == 0) return;
    // The same step goes to every angle, which keeps the spacing between the cards.
    for (double& a : stageAngles) a += step;
    placeCards();
}

void StageCarouselLayer::endDrag(eng::Touch* touch) {
    if (touch->getId() != dragTouchId) return;
    // The finger is released whether or not the cards snap, so a new drag can begin either way.
    dragTouchId = -1;
    if (drag.snapsAtEnd()) adjustPosition();
}

// ---- buying a stage ---------------------------------------------------------------------------

void StageCarouselLayer::Click_Change_Stage(eng::Ref* sender) {
    auto* card = dynamic_cast<eng::Node*>(sender);
    if (!card) return;
    // Kept in a member because Buy_Stage comes from the dialog's confirm and does not learn the
    // stage from its sender. A card tagged 102 gives stage 2.
    stageToBuy = static_cast<int16_t>(card->getTag() - TAG_STAGE_CARD);
    playEffect(SND_CLICK);
    if (host)
        host->askPrice(this, eng::menuHandler(&StageCarouselLayer::Buy_Stage), DLG_PRICE_GOLD,
                       StageRules::price(stageToBuy));
}

void StageCarouselLayer::Buy_Stage(eng::Ref*) {
    playEffect(SND_CONFIRM);
    // The answered question is closed before another may be opened; closing afterwards could take
    // away the new one.
    if (host) host->closePrice();
    switch (StageRules::buy(save(), stageToBuy)) {
        case StageRules::Purchase::Bought:
            // The cards are drawn again on the next frame, when the page sees the new flags.
            saveProfile();
            break;
        case StageRules::Purchase::TooLittleGold:
            // This question is not about a price, so its value is 0; confirming it leads to
            // sure_Buy_Stage.
            if (host) host->askPrice(this, eng::menuHandler(&StageCarouselLayer::sure_Buy_Stage), DLG_NO_GOLD, 0);
            break;
        // Nothing is bought or saved, and the question is already closed.
        case StageRules::Purchase::NotForSale: break;
    }
}

// Buys nothing itself: it closes the question and opens the shop. The player has to press the
// stage card again to buy the stage.
void StageCarouselLayer::sure_Buy_Stage(eng::Ref*) {
    playEffect(SND_CONFIRM);
    if (host) host->closePrice();
    ScreenRegistry::openShop();
}
