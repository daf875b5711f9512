/*
 * Builds the title menu once, then drives it from button handlers and a per-frame timer. init
 * clears the shared run flags, stores the window size and lays out the controls; a control whose
 * picture is missing is left out. Handlers may change the scene, flip a setting, or send a request
 * to the server client and return at once. The answer is found later by OnTimer, which lets
 * actOnDoneFlags act on at most one kind of finished reply per frame. optionsOpen, the options
 * skeleton and the two arrays of entries change together when the panel folds or unfolds.
 */
#include "menus/CGameState_MainMenu.h"

#include "core/CCImageManager.h"
#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "engine/CallFunc.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/TransitionFade.h"
#include "menus/StartUrlJNI.h"
#include "net/logic/DailyLoginReward.h"
#include "net/logic/OnlineRequest.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CCLayer_Wait.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/DialogLayer.h"
#include "toolkit/EffectSound.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ReplyTable.h"
#include "toolkit/RunStart.h"
#include "toolkit/ScreenRegistry.h"

namespace {

constexpr int kTitleSkeleton = 201;
constexpr int kOptionsSkeleton = 114;

// Higher values draw in front: the options figure covers the buttons, while the entries lie behind
// even the background at 0, which does not matter because their images are hidden.
constexpr int kOptionsFigureZ = 7;
constexpr int kButtonZ = 5;
constexpr int kOptionEntryZ = -1;
constexpr float kOptionsX = 63;
constexpr float kOptionsBottom = 15;
constexpr float kOptionStep = 61;
constexpr float kPlayRowY = 90;
constexpr float kSoloDx = 100;
constexpr float kStartDx = -76;
constexpr float kSoloPieceSink = 5;
constexpr float kStartPieceX = 23;
constexpr float kStartPieceDrop = 10;
constexpr float kMoreGamesFromRight = 60;
constexpr float kMoreGamesY = 170;
constexpr float kExitFromRight = 57;
constexpr float kOnlineFromRight = 60;
constexpr float kOnlineY = 270;

constexpr const char* kMusicBone = "music";
constexpr const char* kSoundBone = "sound";

using PanelParts::picture;

// Puts piece on face at a point given from the piece's and the face's sizes.
void addPiece(eng::Sprite* face, int pieceId, eng::Vec2 (*place)(eng::Size f, eng::Size d)) {
    if (!face) return;
    if (eng::Sprite* piece = picture(pieceId)) {
        piece->setPosition(place(face->getContentSize(), piece->getContentSize()));
        face->addChild(piece);
    }
}

eng::Sprite* soloFace() {
    eng::Sprite* face = picture(IMG_FACE_SOLO);
    if (!face) return nullptr;
    if (eng::Sprite* label = picture(IMG_LABEL_SOLO)) {
        label->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2);
        face->addChild(label);
    }
    // Lines up the cloud's left edge with the face's and sinks its bottom 5 below the face's top.
    // With a face 60 high and a cloud 30 high the centre is at 60 + 15 - 5 = 70, so the cloud
    // spans 55 to 85.
    addPiece(face, IMG_PIECE_CLOUD,
             [](eng::Size f, eng::Size d) { return eng::Vec2(d.width / 2, f.height + d.height / 2 - kSoloPieceSink); });
    return face;
}

eng::Sprite* startFace() {
    eng::Sprite* face = picture(IMG_FACE_START);
    if (!face) return nullptr;
    if (eng::Sprite* label = picture(IMG_LABEL_START)) {
        label->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2);
        face->addChild(label);
    }
    addPiece(face, IMG_PIECE_PLAY,
             [](eng::Size f, eng::Size) { return eng::Vec2(kStartPieceX, f.height - kStartPieceDrop); });
    return face;
}

eng::Sprite* exitFace() {
    eng::Sprite* face = picture(IMG_ROUND_TILE);
    if (!face) return nullptr;
    addPiece(face, IMG_LABEL_EXIT, [](eng::Size f, eng::Size) { return eng::Vec2(f.width / 2 - 2, f.height / 2); });
    return face;
}

// A button from two copies of a face, the second pressed.
eng::MenuItemSprite* pressButton(eng::Sprite* (*face)(), eng::Ref* target, eng::MenuHandler handler) {
    // The face is built twice because a node can have only one parent, and because the pressed
    // look is applied to the second copy alone.
    eng::Sprite* normal = face();
    eng::Sprite* pressed = face();
    if (!normal || !pressed) return nullptr;
    ButtonFactory::makePressedImage(pressed);
    return eng::MenuItemSprite::create(normal, pressed, target, handler);
}

}  // namespace

CGameState_MainMenu* CGameState_MainMenu::create(unsigned short menuMode) {
    return eng::makeAutoreleased<CGameState_MainMenu>(menuMode);
}

bool CGameState_MainMenu::init(unsigned short menuMode) {
    if (!eng::Layer::init()) return false;
    exitDialog = nullptr;
    optionsOpen = 0;
    exitDialogShown = 0;
    CCTotalManager* total = CCTotalManager::shared();
    // Cleared on each return to the menu, so that a quick start chosen earlier does not carry
    // over; LeavetoGame sets it again for the start button.
    total->quickStart = 0;
    total->fromRoleChoose = 0;
    total->liveRun = nullptr;  // no run is live on the main menu

    // Must be set before InitInterface, since the builders work out their positions from it.
    winSize = eng::Director::shared().getWinSize();
    mode = menuMode;
    InitInterface(menuMode);
    // Scheduled without an interval, so OnTimer runs every frame and frameCount counts frames, not
    // seconds.
    schedule(eng::updateSelector(&CGameState_MainMenu::OnTimer));
    CCSoundManager::shared()->setBackSound(CCSoundManager::IsBackSound(), BGM_MENU);
    setKeypadEnabled(true);
    return true;
}

// The mode is not used here: the layout is the same for each, and mode matters only to the ambient
// sound in OnTimer.
void CGameState_MainMenu::InitInterface(unsigned short) {
    const float w = winSize.width, h = winSize.height;
    if (eng::Sprite* background = picture(IMG_MENU_BACKGROUND)) {
        background->setPosition(w / 2, h / 2);
        addChild(background, 0);
    }
    titleSpine = CCSpineNode::create(kTitleSkeleton);
    if (titleSpine) {
        titleSpine->setPosition(w / 2, h / 2);
        titleSpine->runAction(eng::RepeatForever::create(CCRunSpine::create("standby")));
        // Shares z 0 with the background, so it has to be added after it to be drawn in front.
        addChild(titleSpine, 0);
    }
    addOptionControls();
    addPlayButtons();
    addCornerButtons();
}

eng::Menu* CGameState_MainMenu::addButton(eng::Node* item, eng::Vec2 at, int z) {
    // A null item fails this cast too, so callers can pass the result of pressButton or
    // imageButton without testing it.
    auto* menuItem = dynamic_cast<eng::MenuItem*>(item);
    if (!menuItem) return nullptr;
    menuItem->setPosition(at);
    CCMyMenu* menu = CCMyMenu::createWithItem(TOUCH_PRIO_MENU, menuItem);
    if (!menu) return nullptr;
    // With the menu at the layer's origin, the item's own position is also its position in the
    // layer.
    menu->setPosition(0, 0);
    addChild(menu, z);
    return menu;
}

void CGameState_MainMenu::addOptionControls() {
    optionSpine = CCSpineNode::create(kOptionsSkeleton);
    if (optionSpine) {
        optionSpine->setPosition(60, kOptionsBottom);
        optionSpine->runAction(eng::RepeatForever::create(CCRunSpine::create("normal")));
        addChild(optionSpine, kOptionsFigureZ);
    }
    // A touch area over the options figure: the tile, invisible, as both images.
    eng::Sprite* normal = picture(IMG_ROUND_TILE);
    eng::Sprite* pressed = picture(IMG_ROUND_TILE);
    if (normal && pressed) {
        normal->setVisible(false);
        pressed->setVisible(false);
        const float fh = normal->getContentSize().height;
        addButton(
            eng::MenuItemSprite::create(normal, pressed, this, eng::menuHandler(&CGameState_MainMenu::IsOpenOption)),
            eng::Vec2(kOptionsX, fh / 2 + kOptionsBottom), kButtonZ);
    }
    // The four entries, bottom to top; touch areas only, disabled while the panel is folded.
    for (int k = 0; k < kOptionCount; ++k) {
        eng::Sprite* entryImage = picture(IMG_ROUND_TILE);
        // A missing picture leaves this slot null in both arrays, which is why the loops in
        // IsOpenOption test each pointer.
        if (!entryImage) continue;
        entryImage->setVisible(false);
        eng::MenuItemSprite* entry =
            eng::MenuItemSprite::create(entryImage, nullptr, this, eng::menuHandler(&CGameState_MainMenu::OpenHelp));
        if (!entry) continue;
        // Relies on the four option tags being consecutive and in panel order: k = 0 to 3 gives 50
        // help, 51 about, 52 effects and 53 music. OpenHelp tells the entries apart by this tag
        // alone.
        entry->setTag(TAG_OPTION_HELP + k);
        const float fh = entryImage->getContentSize().height;
        // With a tile 60 high, the options button is centred at 30 + 15 = 45 and the entries at
        // 106, 167, 228 and 289, one step of 61 apart.
        entry->setPosition(kOptionsX, fh / 2 + kOptionsBottom + kOptionStep * static_cast<float>(k + 1));
        eng::Menu* menu = eng::Menu::create(entry);
        if (!menu) continue;
        menu->setPosition(0, 0);
        menu->setEnabled(false);
        addChild(menu, kOptionEntryZ);
        // Stored only once the whole entry is built, so a slot holds both its menu and its image
        // or neither.
        optionMenus[k] = menu;
        optionSprites[k] = entryImage;
    }
}

void CGameState_MainMenu::addPlayButtons() {
    const float w = winSize.width;
    addButton(pressButton(soloFace, this, eng::menuHandler(&CGameState_MainMenu::Choose_Single_Mode)),
              eng::Vec2(w / 2 + kSoloDx, kPlayRowY), kButtonZ);
    // Tested here, unlike the solo button, because the tag is set before addButton gets to see the
    // item.
    if (eng::MenuItemSprite* start =
            pressButton(startFace, this, eng::menuHandler(&CGameState_MainMenu::LeavetoGame))) {
        start->setTag(TAG_START);
        addButton(start, eng::Vec2(w / 2 + kStartDx, kPlayRowY), kButtonZ);
    }
}

void CGameState_MainMenu::addCornerButtons() {
    const float w = winSize.width;
    addButton(
        ButtonFactory::imageButton(IMG_BTN_MORE, this, eng::menuHandler(&CGameState_MainMenu::Click_GengDuoYouxi)),
        eng::Vec2(w - kMoreGamesFromRight, kMoreGamesY), kButtonZ);
    if (eng::MenuItemSprite* exit =
            pressButton(exitFace, this, eng::menuHandler(&CGameState_MainMenu::clickGameExit))) {
        // Half the button's height plus the margin puts its lower edge 15 above the bottom of the
        // window, level with the options touch area.
        const float fh = exit->getContentSize().height;
        addButton(exit, eng::Vec2(w - kExitFromRight, fh / 2 + kOptionsBottom), kButtonZ);
    }
    addButton(ButtonFactory::imageButton(IMG_MARK_VS, this, eng::menuHandler(&CGameState_MainMenu::Click_Login)),
              eng::Vec2(w - kOnlineFromRight, kOnlineY), kButtonZ);
}

// ---- handlers ----

void CGameState_MainMenu::LeavetoGame(eng::Ref* sender) {
    CCTotalManager* total = CCTotalManager::shared();
    auto* node = dynamic_cast<eng::Node*>(sender);
    // Only a sender carrying the start tag asks for a quick start; a call from anything else
    // leaves the flag as it was.
    if (node && node->getTag() == TAG_START) total->quickStart = 1;
    total->gameMode = MODE_SINGLE;
    playEffect(SND_CLICK);
    eng::Director::shared().resume();
    RunStart::runOrTutorial(kButtonFade);
}

void CGameState_MainMenu::Choose_Single_Mode(eng::Ref*) {
    playEffect(SND_CLICK);
    // quickStart is left alone here, so this way in keeps the 0 that init gave it.
    CCTotalManager::shared()->gameMode = MODE_SINGLE;
    eng::Director::shared().resume();
    ScreenRegistry::replaceWith(GS_ROLE_CHOOSE_SINGLE, kButtonFade);
}

void CGameState_MainMenu::Click_GengDuoYouxi(eng::Ref*) { StartUrlJNI(kMoreGamesLink); }

void CGameState_MainMenu::clickGameExit(eng::Ref*) {
    playEffect(SND_CLICK);
    // The button and the back key share one path, so both lead to the same question and the same
    // guard against a second dialog.
    keyBackClicked();
}

void CGameState_MainMenu::keyBackClicked() {
    if (exitDialogShown || exitDialog) return;
    DialogLayer* dialog = DialogLayer::create(this, eng::menuHandler(&CGameState_MainMenu::GameExit), DLG_EXIT_GAME, 0);
    // Neither mark has been set yet, so when the dialog cannot be created the next press is free
    // to try again.
    if (!dialog) return;
    exitDialog = dialog;
    addChild(dialog, DialogLayer::Z_DIALOG, DialogLayer::TAG_DIALOG);
    exitDialogShown = 1;
}

void CGameState_MainMenu::GameExit(eng::Ref*) {
    playEffect(SND_CONFIRM);
    eng::Director::shared().end();
}

void CGameState_MainMenu::IsOpenOption(eng::Ref*) {
    playEffect(SND_CLICK);
    // Flipped before any animation starts, so the flag tells where the panel is heading, not
    // whether it has finished moving.
    optionsOpen = optionsOpen ? 0 : 1;
    if (optionsOpen) {
        for (int k = 0; k < kOptionCount; ++k) {
            if (optionSprites[k]) optionSprites[k]->setVisible(false);
            if (optionMenus[k]) optionMenus[k]->setEnabled(true);
        }
        if (optionSpine) {
            // Ends the endless "normal" loop before "out" plays. If the panel is reopened while
            // still folding, this also drops the pending actionIsOver, which would otherwise put
            // the idle loop on an open panel.
            optionSpine->stopAllActions();
            optionSpine->runAction(CCRunSpine::create("out"));
        }
        // The switches are dressed at every opening, so they match the settings as they stand now.
        showSwitchSkins();
        return;
    }
    if (optionSpine) {
        optionSpine->stopAllActions();
        // "in" has to end before the idle loop begins, so actionIsOver is queued behind it; "out"
        // has no such follow-up because the panel stays open.
        optionSpine->runAction(eng::Sequence::create(CCRunSpine::create("in", optionSpine),
                                                     eng::CallFunc::create(this, &CGameState_MainMenu::actionIsOver)));
    }
    for (int k = 0; k < kOptionCount; ++k) {
        if (optionSprites[k]) optionSprites[k]->setVisible(false);
        // Takes effect at once, so the entries no longer answer while the folding animation is
        // still playing.
        if (optionMenus[k]) optionMenus[k]->setEnabled(false);
    }
}

void CGameState_MainMenu::showSwitchSkins() {
    if (!optionSpine) return;
    // Reads the shared settings and takes no arguments, so a handler must change the setting
    // before calling this.
    const stuAppSet_tag& set = CCTotalManager::shared()->appSet;
    optionSpine->MySetSking(kMusicBone, set.musicOn ? "ui_splash_option_music" : "ui_splash_option_musicoff");
    optionSpine->MySetSking(kSoundBone, set.effectsOn ? "ui_splash_option_sound" : "ui_splash_option_soundoff");
}

void CGameState_MainMenu::actionIsOver() {
    if (optionSpine) optionSpine->runAction(eng::RepeatForever::create(CCRunSpine::create("normal")));
}

void CGameState_MainMenu::OpenHelp(eng::Ref* sender) {
    playEffect(SND_CLICK);
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    CCTotalManager* total = CCTotalManager::shared();
    switch (node->getTag()) {
        case TAG_OPTION_HELP: ScreenRegistry::replaceWith(GS_HELP); break;
        case TAG_OPTION_ABOUT: ScreenRegistry::replaceWith(GS_ABOUT); break;
        case TAG_OPTION_EFFECTS: {
            // The order counts: the new value is stored first, because the skins, the sound
            // manager and the save that follow all work from it.
            total->appSet.effectsOn = total->appSet.effectsOn ? 0 : 1;
            showSwitchSkins();
            CCSoundManager::shared()->setEffect(total->appSet.effectsOn != 0, SND_KEEP);
            (void)total->SaveDataData(SAVE_SETTINGS);
            break;
        }
        case TAG_OPTION_MUSIC: {
            total->appSet.musicOn = total->appSet.musicOn ? 0 : 1;
            showSwitchSkins();
            CCSoundManager::shared()->setBackSound(total->appSet.musicOn != 0, BGM_KEEP);
            (void)total->SaveDataData(SAVE_SETTINGS);
            break;
        }
        default: break;
    }
}

void CGameState_MainMenu::Click_Login(eng::Ref*) {
    playEffect(SND_CLICK);
    CCTotalManager* total = CCTotalManager::shared();
    const stuAppSave_tag& save = total->appSave;
    OnlineRequest login = net::makeRequest(REQ_LOGIN, static_cast<int32_t>(save.playerId));
    login.level = save.level;
    login.role = save.currentRole;
    login.weaponId = save.weaponId;
    login.headGearId = save.headGearId;
    // Returns without an answer. The reply shows up in a later frame as the Login flag, which
    // actOnDoneFlags picks up; until then the wait display is up.
    total->userData.send(login);
    CCLayer_Wait::ShowWait();
}

void CGameState_MainMenu::Go_to_Shop(eng::Ref*) {
    playEffect(SND_CLICK);
    ScreenRegistry::openShop();
}

void CGameState_MainMenu::DeleteDialog_Frame(eng::Ref*) {
    // A friend panel opened here closes its message box itself, with the message-sent notice.
    if (ScreenRegistry::closeFriendMessage(this)) return;
    for (int tag : kMessageBoxTags) {
        while (eng::Node* child = getChildByTag(tag)) child->removeFromParentAndCleanup(true);
    }
}

// ---- per frame ----

void CGameState_MainMenu::OnTimer(float) {
    // Counted up before the test, so the first ambient sound comes at frame 40, then 80, and not
    // at the moment the menu appears.
    ++frameCount;
    if (frameCount % kAmbientEvery == 0 && mode == 0 && CCTotalManager::shared()->appSet.effectsOn)
        playEffect(SND_TITLE_AMBIENT);
    // Runs in every mode and with effects off, since replies must be followed whether or not a
    // sound is due.
    actOnDoneFlags();
}

// Acts on the first finished reply in a fixed order and leaves the rest flagged for later frames.
// Taking a flag uses it up, so each reply is handled once. The result tells whether anything was
// handled.
bool CGameState_MainMenu::actOnDoneFlags() {
    CUserData& client = CCTotalManager::shared()->userData;
    // A reply's screen replaces this menu without a transition.
    if (ReplyTable::take(DoneFlag::Login) != ReplyOutcome::None) {
        // The day's first trip online asks for the daily reward on the way, still on the login the
        // player pressed for; its reply opens the reward panel (below), whose back returns here, and
        // the next login goes on to the lobby. A failed ask is asked again on the next login.
        CCTotalManager* total = CCTotalManager::shared();
        if (net::dailyRewardToAsk(client.now(), total->appSet.lastLoginDay, total->loginRewardAskedDay)) {
            client.send(net::makeRequest(REQ_LOGIN_REWARD, 0));
            CCLayer_Wait::ShowWait();
        } else {
            ReplyTable::open(DoneFlag::Login);
        }
    } else if (ReplyTable::followFirst(
                   {DoneFlag::MailBox, DoneFlag::MatchList, DoneFlag::RankLists, DoneFlag::MatchPlayer})) {
        // its screen opened, or its notice shown over the menu
    } else if (client.take(DoneFlag::SendMail)) {
        // The argument only fills the handler's parameter, which is not read there; the message
        // box is found by its tags.
        DeleteDialog_Frame(this);
    } else if (ReplyTable::take(DoneFlag::LoginReward) != ReplyOutcome::None) {
        // Answered: the next login today goes to the lobby, even when the server's day differs.
        CCTotalManager::shared()->loginRewardAskedDay = net::dayOf(client.now());
        ReplyTable::open(DoneFlag::LoginReward);
    } else if (client.take(DoneFlag::DeleteFriend)) {
        FriendPanelTags tags;
        tags.firstPiece = kFriendPanelFirstTag;
        // The same two tags that DeleteDialog_Frame removes, so a message box opened from this
        // panel can be cleared from here.
        tags.messageBox = kMessageBoxTags[0];
        tags.messageCatcher = kMessageBoxTags[1];
        tags.confirmation = TAG_FRIEND_CONFIRMATION;
        tags.notice = TAG_SEND_NOTICE;
        // Under the exit confirmation (z 10).
        tags.panelZ = 8;
        // One above the panel at 8, so these pieces cover it; the panel in turn covers the options
        // figure at 7 and the buttons at 5.
        tags.modalZ = 9;
        tags.noticeZ = 9;
        ScreenRegistry::reopenFriendPanel(this, tags);
    } else {
        return false;
    }
    return true;
}
