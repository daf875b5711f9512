/*
 * Builds the mail screen once in init from a copy of the client's messages; opening a row later
 * means building the whole list again. A row carries its position from the top as its tag, while
 * its buttons carry kButtonTag plus the index of the message, and the handlers turn those tags
 * back into entries of mailCopy. Adding a friend and sending a reply go out as requests under a
 * wait layer. Their answers come back as done flags on the client, which OnTimer looks at every
 * frame.
 */
#include "online/CGame_Mail_Box.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "net/logic/OnlineRequest.h"
#include "online/OnlineMessageBox.h"
#include "online/OnlineScreenParts.h"
#include "online/logic/MailBoxRules.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CCLayer_Wait.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/EffectSound.h"
#include "toolkit/GameMenu_PlayerInfo.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ScreenRegistry.h"
#include "toolkit/ScreenScene.h"
#include "toolkit/UiStyle.h"

using namespace OnlineScreenParts;
using namespace MailBoxRules;
using PanelParts::picture;

namespace {

constexpr int kBackFace = IMG_ROUND_FACE, kBackLabel = IMG_LABEL_BACK;
const eng::Size kIconFrameSize(84, 58);
constexpr float kIconFromRight = 80, kIconDrop = 115;
const eng::Size kOuterSize(540, 314);
// 14 less than the outer frame both ways, so a rim of 7 shows on every side when the two share a
// centre.
const eng::Size kInnerSize(526, 300);
constexpr float kCornerInset = 78, kCornerY = 74;
// an expanded message's sender line, from the row's top edge and the list's left
constexpr float kSenderLineDrop = kRowHeight + kExpandExtra / 2;
constexpr float kFromX = 84;
constexpr float kNameX = 112;
// The name is anchored at its left edge, so its box runs from 112 to 282 and ends 44 short of the
// add button's position at 326.
constexpr float kNameWidth = 170;
constexpr float kNameHeight = 40;
constexpr float kAddX = 326, kReplyX = 436;
constexpr unsigned kNoMailText = 1043;

CUserData& client() { return CCTotalManager::shared()->userData; }

// The friends of the last friend-list reply, within its count.
std::vector<stuOnlinePersonInfo_tag> friends() {
    // The count and the records are separate fields, so the count is held between 0 and the
    // records there are: a count of 12 with 10 records gives 10, and a negative one gives an empty
    // list.
    const CUserData& c = client();
    const size_t n = std::min(static_cast<size_t>(std::max(c.friendCount, 0)), c.friends.size());
    return std::vector<stuOnlinePersonInfo_tag>(c.friends.begin(), c.friends.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace

CGame_Mail_Box* CGame_Mail_Box::create() { return eng::makeAutoreleased<CGame_Mail_Box>(); }

eng::Scene* CGame_Mail_Box::scene() { return sceneOf(create()); }

bool CGame_Mail_Box::init() {
    if (!eng::Layer::init()) return false;
    const CUserData& c = client();
    // Bounded as in friends(), so that a count that disagrees with the records cannot carry the
    // copy past their end.
    const size_t n = std::min(static_cast<size_t>(std::max(c.mailCount, 0)), c.mails.size());
    mailCopy.assign(c.mails.begin(), c.mails.begin() + static_cast<std::ptrdiff_t>(n));
    windowSize = eng::Director::shared().getWinSize();
    const float w = windowSize.width, h = windowSize.height;
    if (eng::Sprite* bg = picture(IMG_MENU_BACKGROUND)) {
        bg->setPosition(w / 2, h / 2);
        addChild(bg);
    }
    if (GameMenu_PlayerInfo* bar = GameMenu_PlayerInfo::create()) addChild(bar);
    // The frame goes in before the icon at the same point, so the icon is drawn on top of it.
    if (eng::Scale9Sprite* iconFrame = PanelParts::frame(kIconFrameSize, IMG_ROW_FRAME)) {
        iconFrame->setPosition(w - kIconFromRight, h - kIconDrop);
        addChild(iconFrame);
    }
    if (eng::Sprite* icon = picture(IMG_BTN_MAIL)) {
        icon->setPosition(w - kIconFromRight, h - kIconDrop);
        addChild(icon);
    }
    for (auto [size, id] : {std::pair{kOuterSize, IMG_PANEL_FRIENDS}, std::pair{kInnerSize, IMG_PANEL_INNER}}) {
        if (eng::Scale9Sprite* f = PanelParts::frame(size, id)) {
            f->setPosition(w / 2, h / 2);
            addChild(f);
        }
    }
    if (eng::ScrollView* list = buildList(-1)) list->setContentOffset(eng::Vec2(0, openingOffsetY(getMailCount())));
    // With no messages the frame would stand empty: a line says what it is for.
    if (mailCopy.empty())
        if (eng::Label* hint = PanelParts::fittedLabel(PanelParts::text(kNoMailText), PanelParts::innerSize(kInnerSize),
                                                       UiStyle::kInk)) {
            hint->setPosition(w / 2, h / 2);
            addChild(hint);
        }
    if (CCMyMenu* back = menuOf(
            ButtonFactory::labelButton(kBackFace, kBackLabel, this, eng::menuHandler(&CGame_Mail_Box::backCallback)),
            eng::Vec2(kCornerInset, kCornerY)))
        addChild(back);
    // The screen is not called when a reply arrives; it finds out by polling the client's flags in
    // OnTimer.
    schedule(eng::updateSelector(&CGame_Mail_Box::OnTimer));
    setKeypadEnabled(true);
    return true;
}

eng::ScrollView* CGame_Mail_Box::getMailList() const { return dynamic_cast<eng::ScrollView*>(getChildByTag(TAG_LIST)); }

// ---- the list ---------------------------------------------------------------------------------

eng::ScrollView* CGame_Mail_Box::buildList(int expanded) {
    while (eng::Node* old = getChildByTag(TAG_LIST)) old->removeFromParentAndCleanup(true);
    const float w = windowSize.width, h = windowSize.height;
    eng::ScrollView* list = eng::ScrollView::create(eng::Size(kViewWidth, kViewHeight));
    // The old list is already gone here, so a failure leaves the screen without one, and
    // getMailList then gives null.
    if (!list) return nullptr;
    const ListLayout layout = listLayout(getMailCount(), expanded);
    list->setContentSize(eng::Size(kViewWidth, layout.contentHeight));
    // A corner position that centres the view in the window. addRow works out the same rectangle
    // for its touch clip, so the two must change together.
    list->setPosition(w / 2 - kViewWidth / 2, h / 2 - kViewHeight / 2);
    list->setDirection(eng::ScrollViewDirection::VERTICAL);
    for (const Row& row : layout.rows) addRow(list, row.position, row.message, row.top, row.expanded);
    addChild(list, 0, TAG_LIST);
    // A position outside the list counts as no open row: with 5 messages, 4 is kept and 5 becomes
    // -1.
    openRow = expanded >= 0 && expanded < getMailCount() ? expanded : -1;
    return list;
}

// Position and m are different numbers: position counts rows from the top and is what buildList
// takes to open a row, while m indexes mailCopy and must be in range, as it is not checked here.
void CGame_Mail_Box::addRow(eng::ScrollView* list, int position, int m, float top, bool expanded) {
    const float w = windowSize.width, h = windowSize.height;
    const eng::Rect clip(w / 2 - kViewWidth / 2, h / 2 - kViewHeight / 2, kViewWidth, kViewHeight);
    const stuOnlineMail_tag& mail = mailCopy[static_cast<size_t>(m)];
    const eng::Size frameSize(kRowWidth, expanded ? kExpandedRowHeight : kRowHeight);
    // Two equal frames, because the menu item needs a node for each of its images and a node can
    // have one parent.
    eng::Scale9Sprite* normal = PanelParts::frame(frameSize, IMG_ROW_INNER);
    eng::Scale9Sprite* pressed = PanelParts::frame(frameSize, IMG_ROW_INNER);
    if (normal && pressed) {
        // The text on both images, in the message's own part of the frame.
        for (eng::Scale9Sprite* f : {normal, pressed}) {
            if (eng::Node* text = boxedText(net::fieldText(mail.text),
                                            PanelParts::innerSize(eng::Size(kRowWidth, kRowHeight)), UiStyle::kInk)) {
                // Measured down from the frame's top edge, so the text keeps its place when the
                // frame grows downwards for an expanded row.
                text->setPosition(frameSize.width / 2, frameSize.height - kRowHeight / 2);
                f->addChild(text);
            }
        }
        eng::MenuItemSprite* item =
            eng::MenuItemSprite::create(normal, pressed, this, eng::menuHandler(&CGame_Mail_Box::Click_Select_Message));
        if (item) {
            // Anchored at the middle of its top edge, so that top fits a row of either height.
            item->setAnchorPoint(eng::Vec2(0.5f, 1));
            item->setTag(position);
            if (CCMyMenu* menu = menuOf(item, eng::Vec2(kViewWidth / 2, top), clip)) list->addChild(menu);
        }
    }
    if (!expanded) return;
    // The labels go straight into the container, where they keep the anchors set on them; the
    // menus are added through the list.
    eng::Node* container = list->getContainer();
    const float line = top - kSenderLineDrop;
    if (eng::Label* from = PanelParts::label("from:", UiStyle::kInk)) {
        from->setPosition(kFromX, line);
        container->addChild(from);
    }
    if (eng::Node* name = boxedText(net::fieldText(mail.fromName), eng::Size(kNameWidth, kNameHeight), kNameColour)) {
        name->setAnchorPoint(eng::Vec2(0, 0.5f));
        name->setPosition(kNameX, line);
        container->addChild(name);
    }
    // The friends are read from the client each time a row is built, unlike the messages, so a
    // newer friend list counts from the next press on.
    if (offersAddFriend(mail.fromId, playerId(), friends())) {
        eng::MenuItemSprite* add = ButtonFactory::labelButton(IMG_BTN_ADD, IMG_LABEL_ADD, this,
                                                              eng::menuHandler(&CGame_Mail_Box::Click_Add_Friend));
        if (add) add->setTag(kButtonTag + m);
        // Clipped like the rest: scrolled out of the list, the button takes no touch.
        if (CCMyMenu* menu = menuOf(add, eng::Vec2(kAddX, line), clip)) list->addChild(menu, 0, TAG_ADD_FRIEND);
    }
    eng::MenuItemSprite* reply = ButtonFactory::labelButton(IMG_BTN_REPLY, IMG_LABEL_REPLY, this,
                                                            eng::menuHandler(&CGame_Mail_Box::MessageToMailer));
    // Tagged with the message's index and not the row's position, since pressedMessage looks the
    // tag up in mailCopy.
    if (reply) reply->setTag(kButtonTag + m);
    if (CCMyMenu* menu = menuOf(reply, eng::Vec2(kReplyX, line), clip)) list->addChild(menu);
}

void CGame_Mail_Box::Click_Select_Message(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    eng::ScrollView* old = getMailList();
    if (!item || !old || item->getTag() < 0 || item->getTag() >= getMailCount()) return;
    // Taken before buildList, which removes the old list and the pressed row with it; neither old
    // nor item may be used after that call.
    const eng::Vec2 before = old->getContentOffset();
    if (eng::ScrollView* list = buildList(item->getTag()))
        list->setContentOffset(eng::Vec2(before.x, expandedOffsetY(before.y, rowOpen != 0)));
    // Set after the offset is worked out: the first press must report that no row was open yet,
    // and later ones that the old offset belongs to a list with an open row.
    rowOpen = 1;
}

// Undoes the tagging done in addRow: with 3 messages, tag 502 means message 2. A sender that is
// null or no node gives -1, which the callers take as nothing to do.
int CGame_Mail_Box::pressedMessage(eng::Ref* sender) const {
    auto* item = dynamic_cast<eng::Node*>(sender);
    return item ? messageOfButton(item->getTag(), getMailCount()) : -1;
}

bool CGame_Mail_Box::IsMyFriend(int32_t id) { return isFriend(id, friends()); }

// ---- the expanded message's buttons -----------------------------------------------------------

void CGame_Mail_Box::Click_Add_Friend(eng::Ref* sender) {
    const int m = pressedMessage(sender);
    if (m < 0) return;
    playEffect(kClickSound);
    // The id comes from the screen's own copy, so it belongs to the message on show even if the
    // client's list has been replaced.
    client().send(net::makeRequest(REQ_ADD_FRIEND, playerId(), mailCopy[static_cast<size_t>(m)].fromId));
    CCLayer_Wait::ShowWait();
}

void CGame_Mail_Box::MessageToMailer(eng::Ref* sender) {
    const int m = pressedMessage(sender);
    // The id passes through an unsigned type and ShowDialogFrame casts it back, which leaves its
    // value as it was: -1 becomes 4294967295 and then -1 again.
    if (m >= 0) ShowDialogFrame(static_cast<uint32_t>(mailCopy[static_cast<size_t>(m)].fromId));
}

void CGame_Mail_Box::ShowDialogFrame(uint32_t id) {
    OnlineMessageBox::Handlers handlers;
    handlers.target = this;
    handlers.close = eng::menuHandler(&CGame_Mail_Box::DeleteDialog_Frame);
    handlers.send = eng::menuHandler(&CGame_Mail_Box::SendMessage);
    handlers.delegate = this;
    handlers.sendLabel = IMG_LABEL_REPLY;
    OnlineMessageBox::open(this, static_cast<int32_t>(id), handlers, TAG_MESSAGE_BOX, TAG_MESSAGE_CATCHER,
                           Z_MESSAGE_BOX);
}

void CGame_Mail_Box::SendMessage(eng::Ref*) {
    auto* box = dynamic_cast<OnlineMessageBox*>(getChildByTag(TAG_MESSAGE_BOX));
    if (!box) return;
    // The recipient is asked of the box, not of the open row, so the reply goes to the person the
    // box was opened for. The box stays up until OnTimer sees the SendMail flag.
    OnlineRequest mail = net::makeRequest(REQ_SEND_MAIL, playerId(), box->getRecipient());
    mail.text = box->getText();  // cut to the text field at a character boundary
    client().send(mail);
    CCLayer_Wait::ShowWait();
}

void CGame_Mail_Box::DeleteDialog_Frame(eng::Ref*) {
    OnlineMessageBox::close(this, TAG_MESSAGE_BOX, TAG_MESSAGE_CATCHER);
}

// ---- every frame, and back --------------------------------------------------------------------

void CGame_Mail_Box::OnTimer(float) {
    CUserData& c = client();
    // One flag is dealt with per frame: when SendMail is up, AddFriend is not asked for and waits
    // for a later frame.
    if (c.take(DoneFlag::SendMail)) {
        DeleteDialog_Frame(nullptr);
    } else if (c.take(DoneFlag::AddFriend)) {
        if (eng::ScrollView* list = getMailList()) {
            // Menus added through the list end up in its container, so the button is looked for
            // there. The list is not rebuilt, which keeps the open row and the scroll position.
            eng::Node* container = list->getContainer();
            while (eng::Node* add = container->getChildByTag(TAG_ADD_FRIEND)) add->removeFromParentAndCleanup(true);
        }
    }
}

void CGame_Mail_Box::backCallback(eng::Ref*) {
    playEffect(kClickSound);
    // Lifts a pause, should one be in force, before the fade to the lobby starts.
    eng::Director::shared().resume();
    ScreenRegistry::replaceWith(GS_ROLE_CHOOSE_ONLINE, kFade);
}

// The sender is not used by backCallback, so the key takes the same way out as the button, sound
// included.
void CGame_Mail_Box::keyBackClicked() { backCallback(this); }
