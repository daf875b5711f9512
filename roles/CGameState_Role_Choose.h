#pragma once
// The role and stage page, between the main menu and a run; in online mode the same page is the
// lobby. Four role cards stand in a row: pressing one highlights that role and makes it current,
// or, for a role not yet bought, asks for its price in diamonds (roles 2 and 3 may also be played
// while they have trial runs left). The highlighted card leads to the wardrobe; locked roles keep
// trying on random headgear behind a puff. Under the cards the stage carousel turns by dragging or
// by its arrows (CGameState_Role_ChooseStages.cpp): the card in front is the current stage, and a
// locked one is bought there for gold. Go starts a run (or the tutorial while it is pending) in
// single play, and asks the server for the player's duels in the lobby; a locked current stage
// only shows a two-second notice.
//
// The page takes every touch at priority 1 without swallowing (the carousel follows one finger at
// a time); its buttons are the game's menus at priority 1 and the stage cards at 2. Every frame it
// redraws the carousel when the stage flags of the profile changed underneath it, and acts on the
// server replies it waits for.
#include <cstdint>

#include "engine/EditBoxDelegate.h"
#include "engine/Layer.h"
#include "engine/MenuItem.h"
#include "roles/logic/StageCarousel.h"

class CCMyMenu;
class CCSpineNode;
namespace eng {
class EditBox;
}

class CGameState_Role_Choose : public eng::Layer, public eng::EditBoxDelegate {
public:
    // ---- children found by tag ----
    static constexpr int TAG_DIALOG = 6;        // the confirm dialog, at Z_DIALOG
    static constexpr int TAG_FIGURE = 16;       // + role
    static constexpr int TAG_STAGE_CARD = 100;  // + stage: the card inside its menu
    static constexpr int TAG_STAGE_MENU = 200;  // + stage
    static constexpr int TAG_LEFT_ARROW = 204;
    static constexpr int TAG_RIGHT_ARROW = 205;
    static constexpr int TAG_STAGE_NOTICE = 300;
    static constexpr int TAG_PUFF = 400;           // + role 1..3
    static constexpr int TAG_FRIEND_BUTTON = 500;  // lobby
    static constexpr int TAG_FRIEND_TAB = 501;     // lobby
    static constexpr int kFriendPanelFirstTag = 502;
    static constexpr int kFriendPanelLastTag = 509;
    static constexpr int kMessageBoxTags[2] = {1000, 1001};
    static constexpr int TAG_SEND_NOTICE = 1100;
    static constexpr int TAG_GO = 701;  // single play's go button
    static constexpr int Z_DIALOG = 10;

    static constexpr int TOUCH_PRIO_PAGE = 1;
    static constexpr int TOUCH_PRIO_STAGE_CARD = 2;
    static constexpr int TOUCH_PRIO_NAME_BOX = 0;
    static constexpr float kButtonFade = 0.4f;
    static constexpr float kNoticeSeconds = 2;
    static constexpr int kNameLength = 4;  // characters

    // Null when the page cannot be built.
    static CGameState_Role_Choose* create();
    [[nodiscard]] bool init() override;
    ~CGameState_Role_Choose() override;

    // ---- the page ----
    // Builds the whole page with the role's card highlighted.
    void Select_Role(unsigned short role);
    void Click_Role(eng::Ref* sender);
    void ChangeClothes(eng::Ref* sender);
    void UnLockRole(eng::Ref* sender);
    void sureUnLockRole(eng::Ref* sender);
    void LeavetoGame(eng::Ref* sender);
    void Goto_Quick_Match(eng::Ref* sender);
    void Goto_Daoju(eng::Ref* sender);
    void backCallback(eng::Ref* sender);
    void keyBackClicked() override;
    void OnTimer(float dt);
    void Remove_Change_Cloth_Role_1(eng::Node* node);
    void Remove_Change_Cloth_Role_2(eng::Node* node);
    void Remove_Change_Cloth_Role_3(eng::Node* node);
    // Dresses a card figure's head: a headgear id shows that headgear, 0 the role's own head and
    // then the first headgear the role wears.
    void changeSkin(short role, CCSpineNode* figure, short head);
    // The lobby's friend panel and the message box it opens.
    void OpenFriend_List(eng::Ref* sender);
    void DeleteDialog_Frame(eng::Ref* sender);
    // Ending an edit of the name box sends the name to the server.
    void editBoxEditingDidEnd(eng::EditBox* box) override;

    // ---- the stage carousel ----
    void Show_Stage();
    void Clean_Stage();
    void adjustPosition();
    void TurnLeft_Stage(eng::Ref* sender);
    void TurnRight_Stage(eng::Ref* sender);
    void Click_Change_Stage(eng::Ref* sender);
    void Buy_Stage(eng::Ref* sender);
    void sure_Buy_Stage(eng::Ref* sender);
    void Show_Cannot_Use_Stage();
    void Remove_Cannot_Use_Stage(eng::Node* node);
    eng::Rect getVisibleRect() const;
    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    // A cancelled touch ends as a lifted one: a turned carousel still comes to rest.
    void touchCancelled(eng::Touch* touch) override;
    // Off the stage (a screen pushed over the page) the page follows no finger any more.
    void onExit() override;

    // ---- for checks ----
    int getPageRole() const { return pageRole; }
    const StageCarousel::Angles& getStageAngles() const { return stageAngles; }
    eng::MenuItemSprite* getStageItem(int stage) const;
    CCMyMenu* getStageMenu(int stage) const;
    eng::MenuItemSprite* getGoItem() const { return goItem; }
    eng::EditBox* getNameBox() const { return nameBox; }
    bool isOnline() const;

protected:
    CGameState_Role_Choose() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using eng::Layer::init;

private:
    void addRoleCard(int role, int sel);
    void addFigure(int role, int sel);
    void addGoButton();
    void makeGoImages();
    void addLobbyControls(int sel);
    eng::MenuItemSprite* addButton(int faceId, int labelId, eng::MenuHandler handler, eng::Vec2 at, int z,
                                   int tag = -1);
    void previewLockedRoles();
    void actOnLobbyFlags();
    void removeChildrenTagged(int first, int last);
    void placeCards();
    void addStageCard(int stage);
    void addArrow(StageCarousel::Arrow arrow);
    void addPriceDialog(eng::MenuHandler handler, int kind, int value);

    eng::Size windowSize;
    int16_t pageRole = 0;
    CCSpineNode* roleSpines[kRoleCount] = {};           // children
    eng::MenuItemSprite* stageItems[kStageCount] = {};  // children of stageMenus
    CCMyMenu* stageMenus[kStageCount] = {};             // children
    StageCarousel::Angles stageAngles{};
    StageCarousel::Drag drag;  // touchStart, touchNow, touchInCarousel, carouselDragged
    int dragTouchId = -1;      // the finger the carousel follows
    int16_t stageToBuy = 0;
    uint8_t stageOwnedSeen[kStageCount] = {};
    eng::Node* goNormal = nullptr;  // images of goItem
    eng::Node* goPressed = nullptr;
    eng::MenuItemSprite* goItem = nullptr;  // child of goMenu
    CCMyMenu* goMenu = nullptr;             // child
    eng::EditBox* nameBox = nullptr;        // child, in the lobby
};
