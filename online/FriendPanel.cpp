/*
 * Runs a friend panel on a host screen: the panel node holds the state and the handlers, while the
 * frame, tab, buttons and list are hung on the host itself and found again by the tags it passed
 * in. Opening copies the client's friends into shown_, clears both the closed and the open pieces
 * and builds the open ones; closing does the reverse. Row and button tags are a base plus an index
 * into shown_, so a press leads back to a friend and from there to a request, a question or the
 * message box. Requests go out under a wait layer, and their answers are not handled here.
 */
#include "online/FriendPanel.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "engine/CallFuncN.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/FadeOut.h"
#include "engine/Label.h"
#include "engine/RepeatForever.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "net/logic/OnlineRequest.h"
#include "online/OnlineMessageBox.h"
#include "online/OnlineScreenParts.h"
#include "online/logic/FriendPanelRules.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CCLayer_Wait.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/DialogLayer.h"
#include "toolkit/EffectSound.h"
#include "toolkit/PanelParts.h"
#include "toolkit/UiStyle.h"

using namespace OnlineScreenParts;
using namespace FriendPanelRules;
using PanelParts::picture;

namespace {

// The level is drawn in the gold price digits, set to the height of the friend digits: the friend
// strip begins at '1' and has no cell for 0, so levels 10 and 20 would lose their last digit.
constexpr float kLevelDigitsScale = 20.0f / 26.0f;
constexpr int kFriendSkeleton = 224;
constexpr unsigned kMessageSentText = 1042;
// the open panel, from the window's right edge
const eng::Size kPanelSize(300, 480);
// Leaves a rim of 7 on every side of the 300 by 480 panel.
const eng::Size kInnerSize(286, 466);
constexpr float kTabDrop = 64;  // the tab and the friend button, below the window's middle
const eng::Size kButtonFrameSize(84, 58);
constexpr float kSearchFromRight = 200, kMailFromRight = 80, kTopButtonsDrop = 40;
// Less than the panel's width of 300, so the list starts 22 inside the panel's left edge.
constexpr float kListFromRight = 278, kListY = 20;
// a row, from its top edge
const eng::Size kRowInnerSize(242, 48);
// Taken off at the top and at the bottom, so the inner frame is 12 lower than its row.
constexpr float kRowInnerInset = 6;
constexpr float kLineDrop = 30;  // the level and name line
constexpr float kLevelLabelX = 24;
constexpr float kLevelDigitsGap = 4;  // between the level label and its digits
constexpr float kNameX = 92;
// With kNameX this leaves the name a box 140 wide, from 92 to 232.
constexpr float kNameRight = 232;  // the inner frame's edge less the text margin
constexpr float kNameHeight = 40;
constexpr float kButtonLineDrop = 95;  // the expanded row's buttons
// The buttons stand on the inner frame's face, clear of its rim (the rim is an eighth of its
// picture) and of each other.
constexpr float kRowInnerRim = 6;
constexpr float kButtonGap = 4;
const eng::Size kDeleteSize(76, 42);  // the wooden face, cut down to the row's buttons
// the notice
const eng::Size kNoticeSize(332, 88);

CUserData& client() { return CCTotalManager::shared()->userData; }

eng::Size winSize() { return eng::Director::shared().getWinSize(); }

// The button face with skeleton 224 playing on it, mirrored on the open panel's close button.
eng::Sprite* friendFace(bool mirrored, bool pressedImage) {
    eng::Sprite* face = picture(IMG_BTN_FRIENDS);
    if (!face) return nullptr;
    // The figure is an extra: without it the plain face still makes a working button.
    if (CCSpineNode* figure = CCSpineNode::create(kFriendSkeleton)) {
        figure->runAction(eng::RepeatForever::create(CCRunSpine::create("animation")));
        figure->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2);
        // A negative scale flips the figure about its own origin, which stands at the middle of
        // the face, so it stays in place.
        if (mirrored) figure->setScaleX(-1);
        face->addChild(figure);
    }
    if (pressedImage) ButtonFactory::makePressedImage(face);
    return face;
}

eng::MenuItemSprite* friendButton(bool mirrored, eng::Ref* target, eng::MenuHandler handler) {
    // Each image is built with a figure of its own, since a node cannot hang under two parents. If
    // either is missing there is no button at all.
    eng::Sprite* normal = friendFace(mirrored, false);
    eng::Sprite* pressed = friendFace(mirrored, true);
    return normal && pressed ? eng::MenuItemSprite::create(normal, pressed, target, handler) : nullptr;
}

// A row's frame: the outer nine-slice with the inner one on it.
eng::Node* rowFrame(float height) {
    eng::Scale9Sprite* outer = PanelParts::frame(eng::Size(kRowWidth, height), IMG_ROW_FRAME);
    if (!outer) return nullptr;
    // The inner frame follows the row's height, so one function serves the closed and the expanded
    // row. If it cannot be made, the outer frame is used alone.
    if (eng::Scale9Sprite* inner =
            PanelParts::frame(eng::Size(kRowInnerSize.width, height - 2 * kRowInnerInset), IMG_ROW_INNER)) {
        inner->setPosition(kRowWidth / 2, height / 2);
        outer->addChild(inner);
    }
    return outer;
}

}  // namespace

// ---- the registry's entry points --------------------------------------------------------------

FriendPanel* FriendPanel::of(eng::Node* host) {
    // The host's children are the record of whether it has a panel, so no pointer to it needs to
    // be kept elsewhere. Only direct children are looked at.
    if (!host) return nullptr;
    for (eng::Node* child : host->getChildren())
        if (auto* panel = dynamic_cast<FriendPanel*>(child)) return panel;
    return nullptr;
}

// Uses the host's panel again if there is one. The new tags are stored before OpenFriend_List
// clears the old pieces, so a host that calls again must pass the same tags, or the closed button
// and tab put up under the former ones are not found.
void FriendPanel::open(eng::Node* host, const FriendPanelTags& tags) {
    if (!host) return;
    FriendPanel* panel = of(host);
    if (!panel) {
        panel = eng::makeAutoreleased<FriendPanel>();
        if (!panel) return;
        // Comes before OpenFriend_List, which does nothing while the panel has no host.
        host->addChild(panel);
    }
    panel->tags_ = tags;
    panel->OpenFriend_List(nullptr);
}

// The result tells whether the host has a panel, not whether a message box was open on it.
bool FriendPanel::closeMessage(eng::Node* host) {
    FriendPanel* panel = of(host);
    if (!panel) return false;
    panel->DeleteDialog_Frame(nullptr);
    return true;
}

bool FriendPanel::init() { return eng::Node::init(); }

// ---- open, close, rebuild ---------------------------------------------------------------------

void FriendPanel::removeTagged(int tag) {
    // A negative tag is passed over, so a host without a closed form can go through the same calls
    // as the others.
    if (!host() || tag < 0) return;
    while (eng::Node* child = host()->getChildByTag(tag)) child->removeFromParentAndCleanup(true);
}

void FriendPanel::removePieces() {
    // Pieces that are not up are simply not found, so this can run in either state.
    for (int piece = 0; piece < PIECE_COUNT; ++piece) removeTagged(pieceTag(piece));
}

eng::ScrollView* FriendPanel::friendList() const {
    return host() ? dynamic_cast<eng::ScrollView*>(host()->getChildByTag(pieceTag(PIECE_LIST))) : nullptr;
}

void FriendPanel::OpenFriend_List(eng::Ref*) {
    if (!host()) return;
    playEffect(kClickSound);
    // The list about to be built has no open row, and the next press must work out its offset from
    // that.
    friendRowOpen = 0;
    const CUserData& c = client();
    // n has to stay within the records held, because the next line copies up to begin() + n. The
    // announced count is therefore cut to their number before shownRows settles how many are
    // shown.
    const int n = shownRows(std::min<int>(c.friendCount, static_cast<int>(c.friends.size())));
    // The rows and their buttons work by index into this copy until the next opening, so a reply
    // that changes the client's list in between cannot shift them onto another friend.
    shown_.assign(c.friends.begin(), c.friends.begin() + n);
    // Both forms are cleared before anything is added, so opening a panel that is already open
    // does not leave two sets of pieces on the host.
    removeTagged(tags_.closedButton);
    removeTagged(tags_.closedTab);
    removePieces();
    addOpenPieces();
    coverEditBoxes(true);
    if (eng::ScrollView* list = buildList(-1)) list->setContentOffset(eng::Vec2(0, openingOffsetY(n)));
}

void FriendPanel::addOpenPieces() {
    const eng::Size win = winSize();
    const float w = win.width, h = win.height;
    // The local name hides the method of the same name, hence the this-> in front of the call.
    eng::Node* host = this->host();
    // The frame takes the touches that land on the panel, so nothing under it reacts.
    eng::Scale9Sprite* frame = PanelParts::frame(kPanelSize, IMG_PANEL_FRIENDS);
    eng::Scale9Sprite* frameCopy = PanelParts::frame(kPanelSize, IMG_PANEL_FRIENDS);
    if (frame && frameCopy) {
        for (eng::Scale9Sprite* f : {frame, frameCopy}) {
            if (eng::Scale9Sprite* inner = PanelParts::frame(kInnerSize, IMG_PANEL_INNER)) {
                inner->setPosition(kPanelSize.width / 2, kPanelSize.height / 2);
                f->addChild(inner);
            }
        }
        // Made without a handler: a press on the bare panel is taken and leads nowhere.
        eng::MenuItemSprite* item = eng::MenuItemSprite::create(frame, frameCopy);
        if (CCMyMenu* menu = menuOf(item, eng::Vec2(w - kPanelSize.width / 2, h / 2)))
            host->addChild(menu, tags_.panelZ, pieceTag(PIECE_FRAME));
    }
    // The panel's left edge. The tab and the close button stand outside it by half their width: in
    // a window 800 wide the edge is at 500, and a tab 40 wide is centred at 480.
    const float tabX = w - kPanelSize.width;
    if (eng::Sprite* tab = picture(IMG_TAB_FRIENDS)) {
        tab->setPosition(tabX - tab->getContentSize().width / 2, h / 2 - kTabDrop);
        host->addChild(tab, tags_.panelZ, pieceTag(PIECE_TAB));
    }
    // Added after the tab on the same layer, so the button is drawn over it.
    if (eng::MenuItemSprite* close = friendButton(true, this, eng::menuHandler(&FriendPanel::CloseFriend_List))) {
        const eng::Vec2 at(tabX - close->getContentSize().width / 2, h / 2 - kTabDrop);
        if (CCMyMenu* menu = menuOf(close, at)) host->addChild(menu, tags_.panelZ, pieceTag(PIECE_CLOSE));
    }
    auto topButton = [&](float fromRight, int imageId, eng::MenuHandler handler, int framePiece, int buttonPiece) {
        const eng::Vec2 at(w - fromRight, h - kTopButtonsDrop);
        // The frame goes in before the button at the same point and layer, so it lies behind.
        if (eng::Scale9Sprite* behind = PanelParts::frame(kButtonFrameSize, IMG_ROW_FRAME)) {
            behind->setPosition(at);
            host->addChild(behind, tags_.panelZ, pieceTag(framePiece));
        }
        if (CCMyMenu* menu = menuOf(ButtonFactory::imageButton(imageId, this, handler), at))
            host->addChild(menu, tags_.panelZ, pieceTag(buttonPiece));
    };
    topButton(kSearchFromRight, IMG_BTN_SEARCH, eng::menuHandler(&FriendPanel::Goto_Search_Inteface),
              PIECE_SEARCH_FRAME, PIECE_SEARCH);
    topButton(kMailFromRight, IMG_BTN_MAIL, eng::menuHandler(&FriendPanel::Goto_Mail_Box), PIECE_MAIL_FRAME,
              PIECE_MAIL);
}

// Needs no host check of its own, as the three steps each make one. The open pieces go first, then
// the edit boxes under them are given back, then the closed form appears.
void FriendPanel::CloseFriend_List(eng::Ref*) {
    playEffect(kClickSound);
    removePieces();
    coverEditBoxes(false);
    addClosedPieces();
}

// Switches the edit boxes that reach under the panel off while it is open and on again when it
// closes. The same test picks them both times, so a box should not be moved across the panel's
// edge in between.
void FriendPanel::coverEditBoxes(bool covered) {
    if (!host()) return;
    const eng::Size win = winSize();
    const float panelLeft = win.width - kPanelSize.width;
    for (eng::Node* child : host()->getChildren()) {
        auto* box = dynamic_cast<eng::EditBox*>(child);
        if (!box) continue;
        // The right edge is taken in window coordinates to match panelLeft. In a window 800 wide
        // the panel starts at 500: a box ending at 520 is switched, one ending at 500 is left
        // alone.
        const eng::Vec2 right = box->convertToWorldSpace(eng::Vec2(box->getContentSize().width, 0));
        if (right.x > panelLeft) box->setEnabled(!covered);
    }
}

void FriendPanel::addClosedPieces() {
    // A negative closedButton means that the host shows nothing while the panel is closed.
    if (tags_.closedButton < 0 || !host()) return;
    const eng::Size win = winSize();
    if (eng::Sprite* tab = picture(IMG_TAB_FRIENDS)) {
        // Half its width in from the window's right edge, so the tab sits flush with it.
        tab->setPosition(win.width - tab->getContentSize().width / 2, win.height / 2 - kTabDrop);
        host()->addChild(tab, Z_CLOSED, tags_.closedTab);
    }
    if (eng::MenuItemSprite* button = friendButton(false, this, eng::menuHandler(&FriendPanel::OpenFriend_List))) {
        const eng::Vec2 at(win.width - button->getContentSize().width / 2, win.height / 2 - kTabDrop);
        if (CCMyMenu* menu = menuOf(button, at)) host()->addChild(menu, Z_CLOSED, tags_.closedButton);
    }
}

// ---- the list ---------------------------------------------------------------------------------

eng::ScrollView* FriendPanel::buildList(int expanded) {
    // Needs a host, which is used below without a check: OpenFriend_List tests for it, and
    // Click_Select_Friend gets here only after finding a list on it.
    removeTagged(pieceTag(PIECE_LIST));
    const eng::Size win = winSize();
    eng::ScrollView* list = eng::ScrollView::create(eng::Size(kViewWidth, kViewHeight));
    if (!list) return nullptr;
    const ListLayout layout = listLayout(static_cast<int>(shown_.size()), expanded);
    list->setContentSize(eng::Size(kViewWidth, layout.contentHeight));
    // The lower left corner of the view. The clip in addRow is made from the same numbers, so the
    // two must change together.
    list->setPosition(win.width - kListFromRight, kListY);
    list->setDirection(eng::ScrollViewDirection::VERTICAL);
    for (const Row& row : layout.rows)
        addRow(list, shown_[static_cast<size_t>(row.index)], row.top, row.expanded, row.index);
    host()->addChild(list, tags_.panelZ, pieceTag(PIECE_LIST));
    return list;
}

// Adds one friend's row with its upper edge at top: the frame as a menu item, then the level and
// name, and the three buttons if the row is expanded. k is the friend's index in shown_ and goes
// into every tag made here.
void FriendPanel::addRow(eng::ScrollView* list, const stuOnlinePersonInfo_tag& person, float top, bool expanded,
                         int k) {
    const eng::Size win = winSize();
    // The list's rectangle in the window, handed to each menu so that a row scrolled out of view
    // takes no touches.
    const eng::Rect clip(win.width - kListFromRight, kListY, kViewWidth, kViewHeight);
    const float height = expanded ? kExpandedRowHeight : kRowHeight;
    eng::Node* normal = rowFrame(height);
    eng::Node* pressed = rowFrame(height);
    if (normal && pressed) {
        // The expanded row gets no handler, so pressing it again neither closes it nor rebuilds
        // the list.
        eng::MenuItemSprite* item =
            expanded ? eng::MenuItemSprite::create(normal, pressed)
                     : eng::MenuItemSprite::create(normal, pressed, this,
                                                   eng::menuHandler(&FriendPanel::Click_Select_Friend));
        if (item) {
            // Anchored at its top left corner, so one position suits both row heights.
            item->setAnchorPoint(eng::Vec2(0, 1));
            item->setTag(kRowTag + k);
            if (CCMyMenu* menu = menuOf(item, eng::Vec2(0, top), clip)) list->addChild(menu);
        }
    }
    // The level and the name, on the container so that they keep their anchors.
    eng::Node* container = list->getContainer();
    const float line = top - kLineDrop;
    // Where the digits start if the label picture is missing. With a label 20 wide they move to 24
    // + 10 + 4 = 38.
    float digitsX = kLevelLabelX;
    if (eng::Sprite* lv = picture(IMG_LABEL_LV)) {
        lv->setPosition(kLevelLabelX, line);
        container->addChild(lv);
        digitsX = kLevelLabelX + lv->getContentSize().width / 2 + kLevelDigitsGap;
    }
    // Aligned left, so a level with more digits grows to the right, away from the label.
    if (CDrawNumber* level =
            CDrawNumber::create(PanelParts::number(person.level), IMG_DIGITS_PRICE, 10, '0', CDrawNumber::ALIGN_LEFT)) {
        level->setScale(kLevelDigitsScale);
        level->setPosition(digitsX, line);
        container->addChild(level);
    }
    if (eng::Node* name =
            boxedText(net::fieldText(person.name), eng::Size(kNameRight - kNameX, kNameHeight), kNameColour)) {
        name->setAnchorPoint(eng::Vec2(0, 0.5f));
        name->setPosition(kNameX, line);
        container->addChild(name);
    }
    if (!expanded) return;
    struct Button {
        eng::MenuItemSprite* item;
        int tag;
    };
    Button buttons[] = {
        {sizedButton(IMG_BASE_CARD, kDeleteSize, IMG_LABEL_DELETE, this,
                     eng::menuHandler(&FriendPanel::Click_DeleteFriend)),
         kDeleteTag + k},
        {ButtonFactory::labelButton(IMG_BTN_CHALLENGE, IMG_LABEL_CHALLENGE, this,
                                    eng::menuHandler(&FriendPanel::MatchFriend)),
         kChallengeTag + k},
        {ButtonFactory::labelButton(IMG_BTN_MESSAGE, IMG_LABEL_SEND, this,
                                    eng::menuHandler(&FriendPanel::MessageFriend)),
         kMessageTag + k},
    };
    // A button that could not be made counts as width 0 instead of being left out, so that
    // fitted.centres keeps the same indices as buttons.
    std::vector<float> widths;
    for (const Button& b : buttons) widths.push_back(b.item ? b.item->getContentSize().width : 0);
    // The left edge of the usable face: the margin beside the inner frame plus its rim. The same
    // is taken off on the right, which leaves 242 - 12 = 230 for the buttons whatever kRowWidth
    // is.
    const float faceLeft = (kRowWidth - kRowInnerSize.width) / 2 + kRowInnerRim;
    const ButtonLine fitted = fitButtons(widths, faceLeft, kRowWidth - 2 * faceLeft, kButtonGap);
    for (size_t i = 0; i < std::size(buttons); ++i) {
        if (!buttons[i].item) continue;
        buttons[i].item->setTag(buttons[i].tag);
        // One scale for all three, so they keep their sizes relative to each other.
        buttons[i].item->setScale(fitted.scale);
        if (CCMyMenu* menu = menuOf(buttons[i].item, eng::Vec2(fitted.centres[i], top - kButtonLineDrop), clip))
            list->addChild(menu);
    }
}

// Takes the base off the sender's tag to get back the index in shown_. The handlers each pass
// their own base and treat a negative result, as for a null sender, as nothing to do.
int FriendPanel::pressedFriend(eng::Ref* sender, int base) const {
    auto* item = dynamic_cast<eng::Node*>(sender);
    return item ? friendIndex(item->getTag(), base, static_cast<int>(shown_.size())) : -1;
}

void FriendPanel::Click_Select_Friend(eng::Ref* sender) {
    const int j = pressedFriend(sender, kRowTag);
    eng::ScrollView* old = friendList();
    if (j < 0 || !old) return;
    // Read before buildList, which removes the old list together with the row being pressed; old
    // and sender must not be used after it.
    const eng::Vec2 before = old->getContentOffset();
    if (eng::ScrollView* list = buildList(j))
        list->setContentOffset(eng::Vec2(before.x, expandedOffsetY(before.y, friendRowOpen != 0)));
    // Set last, because the offset above depends on whether a row was open before this press.
    friendRowOpen = 1;
}

// ---- the row's buttons ------------------------------------------------------------------------

void FriendPanel::Click_DeleteFriend(eng::Ref* sender) {
    const int k = pressedFriend(sender, kDeleteTag);
    if (k < 0 || !host()) return;
    // Kept in the panel because DeleteFriend is called by the dialog, whose sender does not tell
    // which row was meant.
    deleteIndex = k;
    // Clears a question still standing, so there is one at a time and it matches deleteIndex.
    removeTagged(tags_.confirmation);
    if (DialogLayer* dialog =
            DialogLayer::create(this, eng::menuHandler(&FriendPanel::DeleteFriend), DLG_DELETE_FRIEND, 0))
        host()->addChild(dialog, tags_.modalZ, tags_.confirmation);
}

void FriendPanel::DeleteFriend(eng::Ref*) {
    // The question goes away first, even when the index turns out to be of no use.
    removeTagged(tags_.confirmation);
    // Checked again because shown_ is filled anew at each opening, and an index past the end of a
    // shorter list must not be read.
    if (deleteIndex < 0 || deleteIndex >= static_cast<int>(shown_.size())) return;
    // Sends the friend's player id, not the row number. shown_ is not changed here, so the row
    // stays until the list is filled again.
    client().send(net::makeRequest(REQ_DELETE_FRIEND, playerId(), shown_[static_cast<size_t>(deleteIndex)].playerId));
    CCLayer_Wait::ShowWait();
}

void FriendPanel::MatchFriend(eng::Ref* sender) {
    const int k = pressedFriend(sender, kChallengeTag);
    if (k < 0) return;
    // The challenge goes out at once, without the question that a deletion asks first.
    client().send(net::makeRequest(REQ_MATCH_PLAYER, playerId(), shown_[static_cast<size_t>(k)].playerId));
    CCLayer_Wait::ShowWait();
}

void FriendPanel::MessageFriend(eng::Ref* sender) {
    const int k = pressedFriend(sender, kMessageTag);
    if (k >= 0) ShowDialogFrame(static_cast<uint32_t>(shown_[static_cast<size_t>(k)].playerId));
}

// ---- the message box --------------------------------------------------------------------------

void FriendPanel::ShowDialogFrame(uint32_t id) {
    OnlineMessageBox::Handlers handlers;
    handlers.target = this;
    handlers.close = eng::menuHandler(&FriendPanel::DeleteDialog_Frame);
    handlers.send = eng::menuHandler(&FriendPanel::SendMessage);
    handlers.sendLabel = IMG_LABEL_SEND;
    // Opened on the host and not on the panel, so SendMessage has to look for the box among the
    // host's children.
    OnlineMessageBox::open(host(), static_cast<int32_t>(id), handlers, tags_.messageBox, tags_.messageCatcher,
                           tags_.modalZ);
}

void FriendPanel::SendMessage(eng::Ref*) {
    auto* box = host() ? dynamic_cast<OnlineMessageBox*>(host()->getChildByTag(tags_.messageBox)) : nullptr;
    if (!box) return;
    // The recipient is the one the box was opened for, whichever row is open by now. The box is
    // left standing here.
    OnlineRequest mail = net::makeRequest(REQ_SEND_MAIL, playerId(), box->getRecipient());
    mail.text = box->getText();  // cut to the text field at a character boundary
    client().send(mail);
    CCLayer_Wait::ShowWait();
}

void FriendPanel::DeleteDialog_Frame(eng::Ref*) {
    OnlineMessageBox::close(host(), tags_.messageBox, tags_.messageCatcher);
    show_Send_Success();
}

void FriendPanel::show_Send_Success() {
    if (!host()) return;
    // An earlier notice and its timer go together. If only the notice went, the old timer would
    // still run and take the new one down early: with 2 seconds each and the second notice 1
    // second later, it would last 1 second.
    removeTagged(tags_.notice);
    stopActionByTag(tags_.notice);
    const eng::Size win = winSize();
    if (eng::Scale9Sprite* notice = PanelParts::frame(kNoticeSize, IMG_FRAME_NOTICE)) {
        notice->setPosition(win.width / 2, win.height / 2);
        if (eng::Node* text = boxedText(PanelParts::text(kMessageSentText), PanelParts::innerSize(kNoticeSize),
                                        UiStyle::kInk, eng::TextHAlignment::CENTER)) {
            text->setPosition(kNoticeSize.width / 2, kNoticeSize.height / 2);
            // The fade runs on the text alone; the frame stays as it is until the notice is
            // removed.
            text->runAction(eng::FadeOut::create(kNoticeSeconds));
            notice->addChild(text);
        }
        host()->addChild(notice, tags_.noticeZ, tags_.notice);
    }
    // Runs on the panel and not on the notice, so the action does not remove the node it is
    // running on. It lasts as long as the fade, so the notice goes when its text has faded out.
    eng::Action* later = eng::Sequence::create(eng::DelayTime::create(kNoticeSeconds),
                                               eng::CallFuncN::create(this, &FriendPanel::Remove_Send_Success));
    if (later) {
        // Lets stopActionByTag above find this timer. Actions and child nodes are looked up
        // separately, so one number can serve both.
        later->setTag(tags_.notice);
        runAction(later);
    }
}

void FriendPanel::Remove_Send_Success(eng::Node*) { removeTagged(tags_.notice); }

// ---- the top buttons --------------------------------------------------------------------------

void FriendPanel::Goto_Search_Inteface(eng::Ref*) {
    playEffect(kClickSound);
    // Lifts a pause, should one be in force, before the fade to the search screen starts.
    eng::Director::shared().resume();
    ScreenRegistry::replaceWith(LinkedScreen::PlayerSearch, kFade);
}

void FriendPanel::Goto_Mail_Box(eng::Ref*) {
    playEffect(kClickSound);
    // Asks for the messages and does not change the screen itself: CGame_Mail_Box copies the
    // client's messages when it is made, so the reply has to be there first.
    client().send(net::makeRequest(REQ_MAIL_BOX, playerId()));
    CCLayer_Wait::ShowWait();
}
