/*
 * Puts the lobby's own controls on a role page and sends a new player name to the server.
 * addNameBox and addFriendButton attach what they make to the page they are given and leave events
 * to the caller's delegate or handler. The name shown comes from the server's user data, while a
 * rename goes out as a request carrying the saved player id.
 */
#include "roles/LobbyControls.h"

#include <cstring>

#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "net/logic/OnlineRequest.h"
#include "roles/RoleCardParts.h"
#include "roles/RolePageParts.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CCMyEditBox.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/PanelParts.h"

using namespace RolePageParts;
using PanelParts::picture;

namespace LobbyControls {

namespace {

// The name box stands over the highlighted card, clear of the card's frame and the figure in it,
// below the status bar; its text keeps clear of the box's wooden border.
const eng::Size kNameBoxSize(166, 32);
// The gap between the frame's top and the box's lower edge, not its centre.
constexpr float kNameBoxAboveFrame = 4;
constexpr float kNameTextPadding = 12;
constexpr int kNameBoxZ = 6;
constexpr const char* kNameFont = "fonts/Paint Boy.ttf";
constexpr float kNameFontSize = 25;
constexpr int kFriendSkeleton = 224;
constexpr float kFriendDrop = 64;
constexpr int kLobbyZ = 5;

CCTotalManager* total() { return CCTotalManager::shared(); }

// The name the server gave the player, read within its 32 bytes.
std::string playerName() {
    // A name that fills the whole array has no closing zero, so the length is capped at the
    // array's size. The result is a copy.
    const char* name = total()->userData.myName;
    return std::string(name, strnlen(name, sizeof total()->userData.myName));
}

}  // namespace

CCMyEditBox* addNameBox(eng::Node* page, int sel, eng::EditBoxDelegate* delegate) {
    // Returns null without a page or a box; otherwise the page holds the box and the caller only
    // borrows the pointer.
    if (!page) return nullptr;
    CCMyEditBox* box = CCMyEditBox::create(TOUCH_PRIO_NAME_BOX, kNameBoxSize, IMG_PLATE_SMALL);
    if (!box) return nullptr;
    box->setText(playerName());
    // Adding half the box's height turns the gap into a centre: with the frame's top at 300, the
    // box is centred at 300 + 4 + 16 = 320 and starts at 304.
    const float frameTop = RoleCardParts::kFrameY + RoleCardParts::kFrameSize.height / 2;
    box->setPosition(eng::Vec2(RoleCardParts::cardX(sel), frameTop + kNameBoxAboveFrame + kNameBoxSize.height / 2));
    box->setTextPadding(kNameTextPadding);
    box->setFont(kNameFont, kNameFontSize);
    box->setFontColor(eng::Color3B(255, 0, 0));
    box->setPlaceHolder("");
    box->setPlaceholderFontColor(eng::Color3B(255, 255, 255));
    box->setMaxLength(kNameLength);
    box->setReturnType(eng::EditBoxReturnType::DONE);
    box->setDelegate(delegate);
    page->addChild(box, kNameBoxZ);
    return box;
}

void addFriendButton(eng::Node* page, eng::Ref* target, eng::MenuHandler open, int priority) {
    if (!page) return;
    const eng::Size win = eng::Director::shared().getWinSize();
    const float w = win.width, h = win.height;
    if (eng::Sprite* tab = picture(IMG_TAB_FRIENDS)) {
        // Half the width in from the edge sets the tab flush with the window's right side: 100
        // wide in a window of 800, it is centred at 750.
        tab->setPosition(w - tab->getContentSize().width / 2, h / 2 - kFriendDrop);
        page->addChild(tab, kLobbyZ, TAG_FRIEND_TAB);
    }
    // The friend button: its picture carries the animated friend figure, on both images.
    auto friendFace = [](bool pressedImage) -> eng::Sprite* {
        eng::Sprite* face = picture(IMG_BTN_FRIENDS);
        if (!face) return nullptr;
        // Without the figure the face is still used, as a plain picture.
        if (CCSpineNode* figure = CCSpineNode::create(kFriendSkeleton)) {
            figure->runAction(eng::RepeatForever::create(CCRunSpine::create("animation")));
            place(face, figure, eng::Vec2(face->getContentSize().width / 2, face->getContentSize().height / 2));
        }
        if (pressedImage) ButtonFactory::makePressedImage(face);
        return face;
    };
    // Called twice because a node has one parent: each image needs a face and a figure of its own.
    eng::Sprite* normal = friendFace(false);
    eng::Sprite* pressed = friendFace(true);
    // Both images are needed; if one is missing, the tag picture stands there without a button.
    if (normal && pressed) {
        eng::MenuItemSprite* item = eng::MenuItemSprite::create(normal, pressed, target, open);
        const eng::Vec2 at(w - normal->getContentSize().width / 2, h / 2 - kFriendDrop);
        if (CCMyMenu* menu = menuOf(item, priority, at)) page->addChild(menu, kLobbyZ, TAG_FRIEND_BUTTON);
    }
}

void sendName(const std::string& name) {
    // The player is named by the id in the saved profile. userData.myName is not changed here, so
    // a name box made now would still show the old name.
    OnlineRequest rename = net::makeRequest(REQ_SET_NAME, static_cast<int32_t>(total()->appSave.playerId));
    rename.text = name;
    total()->userData.send(rename);
}

}  // namespace LobbyControls
