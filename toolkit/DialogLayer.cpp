#include "toolkit/DialogLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/CCImageManager.h"
#include "core/CCResManager.h"
#include "core/CCSoundManager.h"
#include "core/logic/ImageIds.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/EffectSound.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ScreenRegistry.h"
#include "toolkit/UiStyle.h"

namespace {

struct KindLook {
    unsigned text;  // string number; 0 for the picture kinds
    int picture;    // image number shown instead of a text; 0 for none
    int currency;   // icon after the price; 0 for the kinds without a price
    int leftLabel;
    int rightLabel;
};

constexpr unsigned kExchangeTexts = 1061;  // + value

constexpr KindLook kLooks[DialogLayer::kKindCount] = {
    {501, 0, IMG_COIN, IMG_LABEL_NO, IMG_LABEL_YES},     // DLG_PRICE_GOLD
    {502, 0, 0, IMG_LABEL_NO, IMG_LABEL_YES},            // DLG_NO_GOLD
    {499, 0, IMG_DIAMOND, IMG_LABEL_NO, IMG_LABEL_YES},  // DLG_PRICE_DIAMOND
    {500, 0, 0, IMG_LABEL_NO, IMG_LABEL_YES},            // DLG_NO_DIAMOND
    {0, 5240, 0, IMG_LABEL_CANCEL, IMG_LABEL_OK},        // DLG_EXIT_GAME
    {0, 5243, 0, IMG_LABEL_CANCEL, IMG_LABEL_OK},        // DLG_QUIT_RUN
    {1034, 0, 0, IMG_LABEL_NO, IMG_LABEL_YES},           // DLG_DELETE_FRIEND
    {450, 0, IMG_COIN, IMG_LABEL_NO, IMG_LABEL_YES},     // DLG_UPGRADE_GOLD
    {450, 0, IMG_DIAMOND, IMG_LABEL_NO, IMG_LABEL_YES},  // DLG_UPGRADE_DIAMOND
    {0, 0, 0, IMG_LABEL_CANCEL, IMG_LABEL_OK},           // DLG_EXCHANGE: text 1061 + value
};

constexpr eng::Size kPanelSize(390, 98);
constexpr float kButtonDx = 108, kButtonDy = -82;
constexpr float kPriceGap = 15;
constexpr float kIconOffset = -22;
constexpr float kIconGap = 2;
constexpr float kPriceScale = 0.7f;
constexpr float kExchangeWidth = 340;
// The board holds the panel and the buttons (faces up to 150 x 60 at kButtonDy) inside its inner
// margin, with a few points to spare.
constexpr eng::Size kBoardSize(440, 210);
constexpr float kBoardDy = -32;
// The board stands on the dimming colour (a child below zero would be drawn under it), behind
// the panel, its text and the buttons.
constexpr int kBoardZ = 0;
constexpr int kContentZ = 1;

bool validKind(int kind) { return kind >= 0 && kind < DialogLayer::kKindCount; }

}  // namespace

DialogLayer* DialogLayer::create(eng::Ref* target, eng::MenuHandler handler, int kind, int value) {
    DialogLayer* dialog = new DialogLayer();
    if (!dialog->init(target, handler, kind, value)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool DialogLayer::init(eng::Ref* target, eng::MenuHandler handler, int kind_, int value) {
    if (!validKind(kind_)) return false;
    if (!initWithColor(eng::Color4B(0, 0, 0, kDimOpacity))) return false;
    initDialog(target, handler, kind_, value);
    return true;
}

DialogLayer::~DialogLayer() = default;

void DialogLayer::initDialog(eng::Ref* target, eng::MenuHandler handler, int kind_, int value) {
    winSize = eng::Director::shared().getWinSize();
    kind = kind_;
    const float W = winSize.width, H = winSize.height;
    if (eng::Scale9Sprite* panel = PanelParts::frame(kPanelSize)) {
        panel->setPosition(eng::Vec2(W / 2, H / 2));
        addChild(panel, kContentZ);
    }
    addContent(value);

    const KindLook& look = kLooks[kind];
    eng::MenuItemSprite* left = ButtonFactory::labelButton(IMG_FACE_LEFT, look.leftLabel, this,
                                                           eng::menuHandler(&DialogLayer::cancelMenuItemCallback));
    eng::MenuItemSprite* right = ButtonFactory::labelButton(IMG_FACE_RIGHT, look.rightLabel, target, handler);
    if (left) left->setPosition(eng::Vec2(W / 2 - kButtonDx, H / 2 + kButtonDy));
    if (right) right->setPosition(eng::Vec2(W / 2 + kButtonDx, H / 2 + kButtonDy));
    menu = eng::Menu::create(left, right);
    if (menu) {
        // The dialog hands its touches to the menu itself.
        menu->setTouchEnabled(false);
        menu->setPosition(eng::Vec2(0, 0));
        addChild(menu, kContentZ);
    }
}

void DialogLayer::addContent(int value) {
    const float W = winSize.width, H = winSize.height;
    const KindLook& look = kLooks[kind];
    if (look.picture) {
        if (eng::Sprite* picture = PanelParts::picture(look.picture)) {
            picture->setPosition(eng::Vec2(W / 2, H / 2));
            addChild(picture, kContentZ);
        }
        return;
    }
    const eng::Size inner = PanelParts::innerSize(kPanelSize);
    if (kind == DLG_EXCHANGE) {
        const std::string text = PanelParts::text(kExchangeTexts + static_cast<unsigned>(value));
        if (eng::Label* label = PanelParts::fittedLabel(text, eng::Size(kExchangeWidth, inner.height), UiStyle::kInk)) {
            label->setPosition(eng::Vec2(W / 2, H / 2));
            addChild(label, kContentZ);
        }
        return;
    }
    // The text takes the panel's inner width; the price kinds leave room for the price at its
    // right, and their text ends next to the price.
    float iconX = 0;
    CDrawNumber* price = look.currency ? makePrice(value, iconX) : nullptr;
    const float priceRoom = price ? kPriceGap + kPriceScale * (price->getContentSize().width - iconX) : 0.0f;
    // A short text keeps its own width, so that text and price stand together in the middle.
    float textWidth = inner.width - priceRoom;
    if (price)
        if (eng::Label* line = PanelParts::label(PanelParts::text(look.text), UiStyle::kInk))
            textWidth = std::min(textWidth, std::ceil(line->getContentSize().width));
    const eng::Size box(textWidth, inner.height);
    eng::Label* label = PanelParts::fittedLabel(PanelParts::text(look.text), box, UiStyle::kInk,
                                                price ? eng::TextHAlignment::RIGHT : eng::TextHAlignment::CENTER);
    const float x = std::floor((W - box.width - priceRoom) / 2);
    if (label) {
        label->setAnchorPoint(eng::Vec2(0, 0.5f));
        label->setPosition(eng::Vec2(x, H / 2));
        addChild(label, kContentZ);
    }
    if (!price) return;
    // Scaled about its origin: the icon starts a gap after the text, the digits end at the
    // inner margin.
    price->setScale(kPriceScale);
    price->setPosition(eng::Vec2(x + box.width + kPriceGap - kPriceScale * iconX, H / 2));
    addChild(price, kContentZ);
}

CDrawNumber* DialogLayer::makePrice(int value, float& iconX) {
    CDrawNumber* number =
        CDrawNumber::create(std::to_string(value), IMG_DIGITS_PRICE, 10, '0', CDrawNumber::ALIGN_LEFT);
    iconX = 0;
    if (!number) return nullptr;
    if (eng::Sprite* icon = PanelParts::picture(kLooks[kind].currency)) {
        // The layout leaves 22 points before the digits for an icon of 20; a wider one is moved
        // left so that it ends as far before the digits.
        iconX = std::min(kIconOffset, -icon->getContentSize().width - kIconGap);
        icon->setAnchorPoint(eng::Vec2(0, 0.5f));
        icon->setPosition(eng::Vec2(iconX, 0));
        number->addChild(icon);
    }
    return number;
}

void DialogLayer::addBoard() {
    if (board) return;
    board = PanelParts::frame(kBoardSize);
    if (!board) return;
    board->setPosition(eng::Vec2(std::trunc(winSize.width / 2), std::trunc(winSize.height / 2 + kBoardDy)));
    addChild(board, kBoardZ);
}

void DialogLayer::cancelMenuItemCallback(eng::Ref*) {
    eng::RefGuard<DialogLayer> keep(this);
    playEffect(SND_CANCEL);
    removeFromParentAndCleanup(true);
    if (kind == DLG_EXIT_GAME) {
        playEffect(SND_CLICK);
        eng::Director::shared().resume();
        ScreenRegistry::replaceWith(GS_MAIN_MENU);
    }
}

void DialogLayer::okMenuItemCallback(eng::Ref*) {
    playEffect(SND_CONFIRM);
    removeFromParentAndCleanup(true);
}
