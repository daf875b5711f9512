/*
 * Builds a modal message window over a host and takes it down again by tag. Opening first clears
 * whatever the two tags hold, then adds a full-window backdrop and the box itself, whose init lays
 * out the field and the two buttons. The box sends nothing: presses go to the handlers' target,
 * which can read the text and the recipient back from the box.
 */
#include "online/OnlineMessageBox.h"

#include "core/logic/ImageIds.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "online/OnlineScreenParts.h"
#include "toolkit/CCMyEditBox.h"
#include "toolkit/PanelParts.h"

namespace {

constexpr const char* kFieldFont = "fonts/Paint Boy.ttf";
constexpr float kFieldFontSize = 25;
constexpr float kFieldSideMargin = 50;  // each side of the window
constexpr float kFieldHeight = 60;
constexpr float kButtonsApart = 90;  // each button from the window's middle
// Both buttons at one size: the wooden face is far wider than the send face.
const eng::Size kButtonSize(120, 48);

// Looks the tag up again after each removal, so several children sharing it all go, and none at
// all is fine. The tag must therefore belong to these pieces alone on the host.
void removeTagged(eng::Node* host, int tag) {
    while (eng::Node* child = host->getChildByTag(tag)) child->removeFromParentAndCleanup(true);
}

}  // namespace

OnlineMessageBox* OnlineMessageBox::open(eng::Node* host, int32_t recipient, const Handlers& handlers, int boxTag,
                                         int catcherTag, int z) {
    if (!host) return nullptr;
    // Must come before the new pieces are added: they carry the same tags and would be removed
    // too.
    close(host, boxTag, catcherTag);
    const eng::Size win = eng::Director::shared().getWinSize();
    // The backdrop is optional; without its picture the box still opens. It goes in ahead of the
    // box because both share z, where the earlier child is drawn underneath.
    if (eng::Scale9Sprite* backdrop = PanelParts::frame(win, IMG_PANEL_FRIENDS)) {
        backdrop->setPosition(win.width / 2, win.height / 2);
        host->addChild(backdrop, z, catcherTag);
    }
    OnlineMessageBox* box = create(recipient, handlers);
    if (box) host->addChild(box, z, boxTag);
    return box;
}

void OnlineMessageBox::close(eng::Node* host, int boxTag, int catcherTag) {
    if (!host) return;
    removeTagged(host, boxTag);
    removeTagged(host, catcherTag);
}

OnlineMessageBox* OnlineMessageBox::create(int32_t recipient, const Handlers& handlers) {
    return eng::makeAutoreleased<OnlineMessageBox>(recipient, handlers);
}

OnlineMessageBox::~OnlineMessageBox() {
    // The field can be kept alive by another holder after the box is gone, and must not call a
    // delegate that may be gone as well.
    if (field) field->setDelegate(nullptr);
}

// Fails without the veil, either button or the menu, but not without the field. In an 800 by 480
// window the field is 700 wide at (400, 360) and the buttons stand at (310, 240) and (490, 240).
bool OnlineMessageBox::init(int32_t to, const Handlers& handlers) {
    if (!eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, PanelParts::kVeilOpacity))) return false;
    recipient = to;
    const eng::Size win = eng::Director::shared().getWinSize();
    const float w = win.width, h = win.height;

    field = CCMyEditBox::create(TOUCH_PRIO_FIELD, eng::Size(w - 2 * kFieldSideMargin, kFieldHeight), IMG_ROW_FRAME);
    if (field) {
        field->setPosition(eng::Vec2(w / 2, 3 * h / 4));
        field->setFont(kFieldFont, kFieldFontSize);
        field->setFontColor(eng::Color3B(255, 0, 0));
        field->setPlaceHolder("Message:");
        // A white hint would vanish on the light field.
        field->setPlaceholderFontColor(eng::Color3B(150, 120, 90));
        field->setMaxLength(kMaxCharacters);
        field->setReturnType(eng::EditBoxReturnType::DONE);
        field->setDelegate(handlers.delegate);
        addChild(field);
    }
    closeButton =
        OnlineScreenParts::sizedButton(IMG_BASE_CARD, kButtonSize, IMG_LABEL_BACK, handlers.target, handlers.close);
    sendButton = OnlineScreenParts::sizedButton(IMG_BTN_MESSAGE, kButtonSize, handlers.sendLabel, handlers.target,
                                                handlers.send);
    // Both buttons are checked here, before they are positioned and put in the menu.
    if (!closeButton || !sendButton) return false;
    closeButton->setPosition(eng::Vec2(w / 2 - kButtonsApart, h / 2));
    sendButton->setPosition(eng::Vec2(w / 2 + kButtonsApart, h / 2));
    // The handler is passed the pressed item, so the tag lets it learn the recipient without
    // finding the box.
    sendButton->setTag(recipient);
    menu = eng::Menu::create(closeButton, sendButton);
    if (!menu) return false;
    // The box hands its touches to the menu itself.
    menu->setTouchEnabled(false);
    menu->setPosition(eng::Vec2(0, 0));
    addChild(menu);
    return true;
}

// A box without a field reads as empty text, the same as a field with nothing typed.
std::string OnlineMessageBox::getText() const { return field ? field->getText() : std::string(); }
