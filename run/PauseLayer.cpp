/*
 * Gives a paused run its three ways out, resume, restart and quit, plus a settings panel. init
 * builds one menu per button, and the buttons share backCallback, which branches on the sender's
 * tag. Every way out takes the same path: clear active, pop through backToRun, then raise a
 * request flag in CCTotalManager. active is a one-shot latch, so a second tap or key press during
 * the exit cannot pop another scene. The settings panel hangs entirely from settingsVeil, and its
 * switches write to appSet, the sound manager and the save at once.
 */
#include "run/PauseLayer.h"

#include <cmath>

#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/RenderTexture.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "run/CGameLayer.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/DialogLayer.h"
#include "toolkit/EffectSound.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ScreenRegistry.h"

using namespace PanelParts;

namespace {
constexpr float kOrnamentInset = 10;
constexpr float kOrnamentY = 50;
// Indexed by PauseActionType, so the order here must follow that enum: entry 3 is the quit label.
constexpr int kLabels[PauseLayer::kMaxButtons] = {5214, 5203, 5233, 5208};  // by action
constexpr float kTopButtonY = 373;
constexpr float kButtonStep = 76;
constexpr int kButtonZ = 5;
// Above the buttons (5) and the quit dialog (10), so the open settings dim both. The next three
// values order the pieces inside the panel: board, switch tiles, then the OK button.
constexpr int kVeilZ = 28;
constexpr int kPanelZ = 29;
constexpr int kTileZ = 30;
constexpr int kBackZ = 31;
constexpr int kDialogZ = 10;
constexpr int kSwitchOnFirst = 5174;  // + k: 5175 music, 5176 effects

// The face of a pause button: the wooden board, an ornament at each end (the left one mirrored)
// and the action's label in the middle.
eng::Sprite* buttonFace(int labelId) {
    eng::Sprite* face = picture(IMG_FACE_PAUSE);
    if (!face) return nullptr;
    const eng::Size size = face->getContentSize();
    if (eng::Sprite* left = picture(IMG_ORNAMENT)) {
        left->setScaleX(-1);
        left->setPosition(kOrnamentInset, kOrnamentY);
        face->addChild(left);
    }
    if (eng::Sprite* right = picture(IMG_ORNAMENT)) {
        right->setPosition(size.width - kOrnamentInset, kOrnamentY);
        face->addChild(right);
    }
    if (eng::Sprite* label = picture(labelId)) {
        label->setPosition(size.width / 2, size.height / 2);
        face->addChild(label);
    }
    return face;
}

// A switch state: the same frame as normal and selected image.
eng::MenuItemSprite* switchState(int imageId) {
    // Two separate sprites, because a node can have only one parent and the menu item needs both
    // images.
    eng::Sprite* normal = picture(imageId);
    eng::Sprite* selected = picture(imageId);
    if (!normal || !selected) return nullptr;
    return eng::MenuItemSprite::create(normal, selected);
}

void saveSettings() {
    if (!CCTotalManager::shared()->SaveDataData(SAVE_SETTINGS)) eng::log("pause: the settings could not be saved");
}
}  // namespace

eng::Scene* PauseLayer::scene(eng::RenderTexture* snapshot) {
    eng::Scene* s = eng::Scene::create();
    if (!s) return nullptr;
    if (snapshot) {
        const eng::Size w = eng::Director::shared().getWinSize();
        snapshot->setPosition(w.width / 2, w.height / 2);
        s->addChild(snapshot, 0);
    }
    if (PauseLayer* layer = PauseLayer::create()) {
        // Enabled here and not in init, so a layer made through create() alone does not listen for
        // the back key.
        layer->setKeypadEnabled(true);
        s->addChild(layer, 1);
    }
    return s;
}

PauseLayer* PauseLayer::create() { return eng::makeAutoreleased<PauseLayer>(); }

bool PauseLayer::init() {
    if (!eng::Layer::init()) return false;
    // A duel drops restart and the remaining buttons close the gap: settings moves up from the
    // third row to the second.
    const bool duel = CCTotalManager::shared()->gameMode == MODE_ONLINE;
    static constexpr int kDuelActions[] = {PAUSE_ACTION_RESUME, PAUSE_ACTION_SETTINGS, PAUSE_ACTION_QUIT};
    static constexpr int kRunActions[] = {PAUSE_ACTION_RESUME, PAUSE_ACTION_RESTART, PAUSE_ACTION_SETTINGS,
                                          PAUSE_ACTION_QUIT};
    if (duel) {
        for (int k = 0; k < 3; ++k) addButton(k, kDuelActions[k]);
    } else {
        for (int k = 0; k < 4; ++k) addButton(k, kRunActions[k]);
    }
    return true;
}

void PauseLayer::addButton(int index, int action) {
    // Counted before anything can fail, so buttonCount_ is the number of buttons asked for. One
    // that could not be built leaves its slot in buttonMenus null, which is why the loops over
    // that array test each entry.
    ++buttonCount_;
    eng::Sprite* normal = buttonFace(kLabels[action]);
    eng::Sprite* selected = buttonFace(kLabels[action]);
    if (!normal || !selected) return;
    eng::MenuItemSprite* item =
        eng::MenuItemSprite::create(normal, selected, this, eng::menuHandler(&PauseLayer::backCallback));
    if (!item) return;
    item->setTag(action);
    // Rows go down from 373 in steps of 76: 373, 297, 221, 145. The menu is placed at 0,0 below so
    // that these stay layer coordinates.
    item->setPosition(getContentSize().width / 2, kTopButtonY - kButtonStep * index);
    eng::Menu* menu = eng::Menu::create(item);
    if (!menu) return;
    menu->setPosition(0, 0);
    addChild(menu, kButtonZ);
    buttonMenus[size_t(index)] = menu;
}

void PauseLayer::backCallback(eng::Ref* sender) {
    playEffect(SND_CLICK);
    const eng::Node* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    switch (item->getTag()) {
        case PAUSE_ACTION_RESUME: resume(); break;
        case PAUSE_ACTION_RESTART:
            if (!active) return;
            active = 0;
            backToRun();
            CCTotalManager::shared()->restartRequested = 1;
            break;
        case PAUSE_ACTION_SETTINGS: openSettings(); break;
        case PAUSE_ACTION_QUIT:
            // One dialog at a time, found by its tag. active stays 1 here, because the run is left
            // only when the dialog's handler, backMainMenu, is called.
            if (!active || getChildByTag(TAG_DIALOG)) return;
            quitDialogOpen = 1;
            if (DialogLayer* ask =
                    DialogLayer::create(this, eng::menuHandler(&PauseLayer::backMainMenu), DLG_QUIT_RUN, 0)) {
                ask->addBoard();  // over the pause buttons, as the settings stand on theirs
                addChild(ask, kDialogZ, TAG_DIALOG);
            }
            break;
        default: break;
    }
}

void PauseLayer::resume() {
    if (!active) return;
    active = 0;
    // The run's own stage: the replayed opponent's in a duel replay, the owned one otherwise.
    CGameLayer* run = CGameLayer::live();
    // The stage is the offset from BGM_STAGE0, so stage 2 plays BGM_STAGE0 + 2; with no live run
    // it falls back to stage 0. Passing the current IsBackSound() keeps muted music muted.
    const int stage = run ? run->stage : 0;
    CCSoundManager::shared()->setBackSound(CCSoundManager::IsBackSound(), BGM_STAGE0 + stage);
    backToRun();
    // Only resuming sets runActive; restart and quit leave it as it was and just raise their
    // request.
    if (run) run->runActive = 1;
    CCTotalManager::shared()->resumeRequested = 1;
}

void PauseLayer::backToRun() {
    // No caller touches a member of this layer after the pop; active is already cleared by then.
    ScreenRegistry::popScreen();
    if (CGameLayer* run = CGameLayer::live()) run->scheduleTick();
}

void PauseLayer::backMainMenu(eng::Ref*) {
    if (!active) return;
    active = 0;  // the scene is on its way out: no second pop
    playEffect(SND_CONFIRM);
    backToRun();
    CCTotalManager::shared()->quitRequested = 1;
}

void PauseLayer::keyBackClicked() {
    // The back key dismisses an open quit dialog without running backMainMenu. The flag alone is
    // not enough: when it is set but no child carries the tag, the key falls through and resumes
    // the run.
    if (quitDialogOpen) {
        if (eng::Node* dialog = getChildByTag(TAG_DIALOG)) {
            dialog->removeFromParentAndCleanup(true);
            quitDialogOpen = 0;
            return;
        }
    }
    resume();
}

// ---- the settings panel -----------------------------------------------------------------------

void PauseLayer::openSettings() {
    // A non-null veil means the panel is already open. The buttons underneath are disabled so that
    // they take no touches through the veil; backPauseMenu enables them again.
    if (settingsVeil) return;
    for (eng::Menu* m : buttonMenus)
        if (m) m->setEnabled(false);
    settingsVeil = veil();
    if (!settingsVeil) return;
    addChild(settingsVeil, kVeilZ);
    // The switches and the OK button stand on a panel of their own, over the dimmed buttons.
    const eng::Size win = getContentSize();
    if (eng::Scale9Sprite* board = frame(eng::Size(300, 220))) {
        board->setPosition(std::trunc(win.width / 2), std::trunc(win.height / 2 + 6));
        settingsVeil->addChild(board, kPanelZ);
    }
    const stuAppSet_tag& set = CCTotalManager::shared()->appSet;
    addSwitch(1, set.musicOn != 0);
    addSwitch(2, set.effectsOn != 0);
    const eng::Size w = getContentSize();
    eng::MenuItemSprite* back =
        ButtonFactory::labelButton(IMG_FACE_RIGHT, IMG_LABEL_OK, this, eng::menuHandler(&PauseLayer::backPauseMenu));
    if (!back) return;
    back->setPosition(std::trunc(w.width / 2), std::trunc(w.height / 2 - 50));
    settingsBackMenu = eng::Menu::create(back);
    if (!settingsBackMenu) return;
    settingsBackMenu->setPosition(0, 0);
    settingsVeil->addChild(settingsBackMenu, kBackZ);
}

// Switch k: 1 music, 2 effects. State 0 shows the switch on, state 1 off.
void PauseLayer::addSwitch(int k, bool on) {
    const eng::Size w = getContentSize();
    eng::Sprite* tile = picture(IMG_ROUND_TILE);
    if (!tile) return;
    // The tiles stand 70 either side of the centre: in a layer 800 wide, music at 330 and effects
    // at 470.
    tile->setPosition(std::trunc(w.width / 2 - 70 + 140 * (k - 1)), std::trunc(w.height / 2 + 50));
    settingsVeil->addChild(tile, kTileZ);
    eng::MenuItemSprite* onState = switchState(kSwitchOnFirst + k);
    eng::MenuItemSprite* offState = switchState(IMG_MARK_DAY + k);
    if (!onState || !offState) return;
    const eng::MenuHandler handler =
        k == 1 ? eng::menuHandler(&PauseLayer::setMusic) : eng::menuHandler(&PauseLayer::setSound);
    eng::MenuItemToggle* toggle = eng::MenuItemToggle::create(this, handler, onState, offState);
    if (!toggle) return;
    // The handlers flip the stored setting and never read the toggle's index, so the starting
    // index must match the setting; otherwise picture and setting would stay opposite after every
    // tap.
    toggle->setSelectedIndex(on ? 0 : 1);
    eng::Menu* menu = eng::Menu::create(toggle);
    if (!menu) return;
    const eng::Size t = tile->getContentSize();
    // The menu is a child of the tile, so its position is in the tile's own coordinates. The
    // effects switch sits 3 further left than the music one.
    menu->setPosition(std::trunc(t.width / 2 - (k == 2 ? 3 : 0)), std::trunc(t.height / 2));
    toggle->setPosition(0, 0);
    tile->addChild(menu);
}

void PauseLayer::setMusic(eng::Ref*) {
    playEffect(SND_CLICK);
    stuAppSet_tag& set = CCTotalManager::shared()->appSet;
    set.musicOn = set.musicOn ? 0 : 1;
    // Any non-zero value counts as on and is stored back as 0 or 1. BGM_KEEP stands in for a track
    // number, since only the switch changes here.
    CCSoundManager::shared()->setBackSound(set.musicOn != 0, BGM_KEEP);
    saveSettings();
}

void PauseLayer::setSound(eng::Ref*) {
    // The click is requested before the flip, so it is played under the old setting.
    playEffect(SND_CLICK);
    stuAppSet_tag& set = CCTotalManager::shared()->appSet;
    set.effectsOn = set.effectsOn ? 0 : 1;
    CCSoundManager::shared()->setEffect(set.effectsOn != 0, SND_KEEP);
    saveSettings();
}

void PauseLayer::backPauseMenu(eng::Ref*) {
    playEffect(SND_CONFIRM);
    for (eng::Menu* m : buttonMenus)
        if (m) m->setEnabled(true);
    // Removing the veil takes the board, the switches and the OK menu with it. Both pointers are
    // then cleared, as they would otherwise dangle, and openSettings would refuse to open the
    // panel again.
    if (settingsVeil) settingsVeil->removeFromParentAndCleanup(true);
    settingsVeil = nullptr;
    settingsBackMenu = nullptr;
}
