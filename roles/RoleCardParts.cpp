/*
 * Builds each role card from a look worked out from the save, the role and the highlighted role,
 * so the marks, lock, trial count and price come from one decision. The base, frame and price go
 * straight onto the page at positions derived from the card's middle. The figures are made
 * separately and returned without a parent, already dressed and animated, for the caller to add.
 * Missing pictures leave out their own part, and the rest of the card is still built.
 */
#include "roles/RoleCardParts.h"

#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "engine/RepeatForever.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "roles/RolePageParts.h"
#include "roles/logic/RoleRules.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/DressOutfit.h"
#include "toolkit/PanelParts.h"

using namespace RolePageParts;
using PanelParts::picture;

namespace RoleCardParts {

namespace {

constexpr float kCardX0 = 101;
constexpr float kCardStep = 200;
constexpr float kBaseY = 237;
constexpr float kFigureY = 246;
constexpr float kSelectedMarkLift = 5;  // the mark stands out of the unpressed frame's corner
constexpr float kTrialIconDx = 28;      // from the frame's middle
constexpr float kTrialIconDrop = 20;    // from the frame's top
constexpr float kPriceDx = -13;
constexpr float kPriceY = 251;
constexpr float kPriceScale = 0.85f;
constexpr float kPriceIconX = -15;
constexpr int kSelectedBaseZ = 2;
constexpr int kPriceZ = 2;

stuAppSave_tag& save() { return CCTotalManager::shared()->appSave; }

// Puts a mark on a frame image at the point given from the frame's and the mark's sizes.
void addMark(eng::Node* frame, int imageId, eng::Vec2 (*at)(eng::Size f, eng::Size m)) {
    // The position is asked for only when both nodes exist, because it is computed from their
    // sizes.
    eng::Sprite* mark = picture(imageId);
    if (frame && mark) place(frame, mark, at(frame->getContentSize(), mark->getContentSize()));
}

// The marks of a card's frame image, as the card's look asks.
void addFrameMarks(eng::Node* frame, const RoleRules::CardLook& look, bool pressedImage) {
    if (look.selectedMark) {
        if (pressedImage)
            addMark(frame, IMG_MARK_SELECTED,
                    [](eng::Size f, eng::Size m) { return eng::Vec2(f.width - m.width / 2, f.height - m.height / 2); });
        else
            addMark(frame, IMG_MARK_SELECTED, [](eng::Size f, eng::Size m) {
                // On the unpressed image the mark is moved 5 right and 5 up from the flush corner
                // place the pressed image uses.
                return eng::Vec2(f.width - m.width / 2 + kSelectedMarkLift,
                                 f.height - m.height / 2 + kSelectedMarkLift);
            });
    }
    if (look.lock)
        addMark(frame, IMG_LOCK,
                [](eng::Size f, eng::Size m) { return eng::Vec2(f.width - m.width / 2, f.height - m.height / 2); });
    // A count of 0 draws neither icon nor digits.
    if (look.trialRuns > 0) {
        eng::Sprite* icon = picture(IMG_ICON_TRIAL);
        // The digits are placed from the icon's width, so without the icon the count is left out
        // too.
        if (!icon) return;
        // On the 170 by 142 frame this is 85 + 28 = 113 across and 142 - 20 = 122 up. The digits
        // then start half an icon's width further right, at the icon's edge.
        const eng::Vec2 at(kFrameSize.width / 2 + kTrialIconDx, kFrameSize.height - kTrialIconDrop);
        place(frame, icon, at);
        place(frame, digits(look.trialRuns, IMG_DIGITS_PRICE),
              eng::Vec2(at.x + icon->getContentSize().width / 2, at.y));
    }
}

}  // namespace

// Cards stand 200 apart from 101: role 0 at 101, role 2 at 101 + 400 = 501. The figures use the
// same function, which keeps them lined up with their cards.
float cardX(int role) { return kCardX0 + kCardStep * static_cast<float>(role); }

void addCard(eng::Node* page, int r, int sel, eng::Ref* target, eng::MenuHandler wardrobe, eng::MenuHandler pick,
             int priority) {
    if (!page) return;
    const float x = cardX(r);
    const RoleRules::CardLook look = RoleRules::cardLook(save(), r, sel);
    // The base: the wardrobe button under the highlighted role, a plain plate under the others.
    if (r == sel) {
        eng::MenuItemSprite* item = ButtonFactory::labelButton(IMG_BASE_CARD, IMG_LABEL_WARDROBE, target, wardrobe);
        // The frame, 142 high around y 300, reaches down to 229 and so overlaps a base at 237.
        // Depth 2 keeps the wardrobe button in front of the frame at depth 1.
        if (CCMyMenu* menu = menuOf(item, priority, eng::Vec2(x, kBaseY))) page->addChild(menu, kSelectedBaseZ);
    } else if (eng::Sprite* base = picture(IMG_BASE_CARD)) {
        base->setPosition(x, kBaseY);
        page->addChild(base, kCardZ);
    }
    // The frame, with its marks on both images.
    eng::Scale9Sprite* normal = nineSlice(IMG_PANEL_INFO, kFrameSize);
    // The two images need separate nodes, as each gets its own marks and the selected mark sits
    // differently on them.
    eng::Scale9Sprite* pressed = nineSlice(IMG_PANEL_INFO, kFrameSize);
    if (normal && pressed) {
        addFrameMarks(normal, look, false);
        addFrameMarks(pressed, look, true);
        ButtonFactory::makePressedImage(pressed);
        if (eng::MenuItemSprite* frame =
                eng::MenuItemSprite::create(normal, pressed, target, r == sel ? wardrobe : pick)) {
            // One pick handler serves several cards, so the tag is how it can tell which role was
            // pressed.
            frame->setTag(r);
            if (CCMyMenu* menu = menuOf(frame, priority, eng::Vec2(x, kFrameY))) page->addChild(menu, kCardZ);
        }
    }
    // The price of a role not yet bought, with a diamond.
    if (look.price) {
        if (CDrawNumber* price = digits(RoleRules::price(r), IMG_DIGITS_PRICE)) {
            price->setPosition(x + kPriceDx, kPriceY);
            price->setScale(kPriceScale);
            // The diamond is a child of the number, so it moves with it and shares its 0.85 scale;
            // its offset of -15 puts it to the left.
            place(price, picture(IMG_DIAMOND), eng::Vec2(kPriceIconX, 0));
            page->addChild(price, kPriceZ);
        }
    }
}

CCSpineNode* cardFigure(int r, bool highlighted) {
    CCSpineNode* figure = CCSpineNode::create(r);
    if (!figure) return nullptr;
    figure->setPosition(cardX(r), kFigureY);
    // These two pieces are set before dress runs, so where dress changes the same piece, its
    // choice is the one that stays.
    if (r == ROLE_MONK) {
        figure->MySetSking("toushi", "player4_tstg0");
        figure->MySetSking("head", "player4_tstou0");
    }
    dress(static_cast<short>(r), figure, 0);
    figure->runAction(eng::RepeatForever::create(CCRunSpine::create(highlighted ? "run" : "standby")));
    return figure;
}

// Differs from cardFigure in passing the tried headgear on to dress, in using the standby
// animation whatever is highlighted, and in not setting the monk's extra pieces.
CCSpineNode* tryingOnFigure(int r, short head) {
    CCSpineNode* figure = CCSpineNode::create(r);
    if (!figure) return nullptr;
    figure->setPosition(cardX(r), kFigureY);
    dress(static_cast<short>(r), figure, head);
    figure->runAction(eng::RepeatForever::create(CCRunSpine::create("standby")));
    return figure;
}

void dress(short role, CCSpineNode* figure, short head) {
    if (!figure) return;
    // cardHeads may give several ids; they are put on in the order given, so a later one is
    // applied over an earlier one.
    for (int16_t id : RoleRules::cardHeads(save(), role, head)) DressHead(figure, role, id);
}

}  // namespace RoleCardParts
