#pragma once
// The role and stage page, between the main menu and a run; in online mode the same page is the
// lobby. Four role cards stand in a row (RoleCardParts): pressing one highlights that role and
// makes it current, or, for a role not yet bought, asks for its price in diamonds (RolePriceDialog;
// roles 2 and 3 may also be played while they have trial runs left). The highlighted card leads to
// the wardrobe; locked roles keep trying on random headgear behind a puff. Under the cards the
// stage carousel, a child layer of its own (StageCarouselLayer), turns by dragging or by its
// arrows: the card in front is the current stage, and a locked one is bought there for gold. Go
// starts a run (or the tutorial while it is pending) in single play, and asks the server for the
// player's duels in the lobby; a locked current stage only shows a two-second notice. The lobby
// adds the name box and the friend panel (LobbyControls, LobbyFriendPanel).
//
// The page takes every touch at priority 1 without swallowing and hands it to the carousel (which
// follows one finger at a time); its buttons are the game's menus at priority 1 and the stage
// cards at 2. Every frame it redraws the carousel when the stage flags of the profile changed
// underneath it, and acts on the server replies it waits for (LobbyReplies).
//
// This class is the page the rest of the game and the tests know: its tags and calls stay here,
// and the carousel's calls are handed on to the carousel layer.
#include <cstdint>

#include "engine/EditBoxDelegate.h"
#include "engine/Layer.h"
#include "engine/MenuItem.h"
#include "roles/LobbyControls.h"
#include "roles/LobbyFriendPanel.h"
#include "roles/RolePriceDialog.h"
#include "roles/StageCarouselHost.h"
#include "roles/StageCarouselLayer.h"

class CCMyMenu;
class CCSpineNode;
namespace eng {
class EditBox;
}

class CGameState_Role_Choose : public eng::Layer, public eng::EditBoxDelegate, public StageCarouselHost {
public:
    // ---- children found by tag ----
    static constexpr int TAG_DIALOG = RolePriceDialog::kTag;  // the confirm dialog, at Z_DIALOG
    static constexpr int TAG_FIGURE = 16;                     // + role
    // The carousel's, on its layer.
    static constexpr int TAG_STAGE_CARD = StageCarouselLayer::TAG_STAGE_CARD;  // + stage: the card inside its menu
    static constexpr int TAG_STAGE_MENU = StageCarouselLayer::TAG_STAGE_MENU;  // + stage
    static constexpr int TAG_LEFT_ARROW = StageCarouselLayer::TAG_LEFT_ARROW;
    static constexpr int TAG_RIGHT_ARROW = StageCarouselLayer::TAG_RIGHT_ARROW;
    static constexpr int TAG_STAGE_NOTICE = 300;
    static constexpr int TAG_PUFF = 400;                                        // + role 1..3
    static constexpr int TAG_FRIEND_BUTTON = LobbyControls::TAG_FRIEND_BUTTON;  // lobby
    static constexpr int TAG_FRIEND_TAB = LobbyControls::TAG_FRIEND_TAB;        // lobby
    static constexpr int kFriendPanelFirstTag = LobbyFriendPanel::kFirstTag;
    static constexpr int kFriendPanelLastTag = LobbyFriendPanel::kLastTag;
    static constexpr const int (&kMessageBoxTags)[2] = LobbyFriendPanel::kMessageBoxTags;
    static constexpr int TAG_SEND_NOTICE = LobbyFriendPanel::TAG_SEND_NOTICE;
    static constexpr int TAG_GO = 701;  // single play's go button
    // Above the stage cards, whose depth rises to kZFactor at the front, so that the dialog's dim
    // and panel cover the carousel too.
    static constexpr int Z_DIALOG = RolePriceDialog::kZ;
    // The carousel layer: over the page's cards and buttons (depths up to 6), under the friend
    // panel and the dialogs.
    static constexpr int Z_CAROUSEL = 7;

    static constexpr int TOUCH_PRIO_PAGE = 1;
    static constexpr int TOUCH_PRIO_STAGE_CARD = StageCarouselLayer::TOUCH_PRIO_STAGE_CARD;
    static constexpr int TOUCH_PRIO_NAME_BOX = LobbyControls::TOUCH_PRIO_NAME_BOX;
    static constexpr float kButtonFade = 0.4f;
    static constexpr float kNoticeSeconds = 2;
    static constexpr int kNameLength = LobbyControls::kNameLength;  // characters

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

    // ---- the stage carousel, handed on to its layer ----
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
    const StageCarousel::Angles& getStageAngles() const;
    eng::MenuItemSprite* getStageItem(int stage) const;
    CCMyMenu* getStageMenu(int stage) const;
    StageCarouselLayer* getCarousel() const { return carousel; }
    eng::MenuItemSprite* getGoItem() const { return goItem; }
    eng::EditBox* getNameBox() const { return nameBox; }
    bool isOnline() const;

protected:
    CGameState_Role_Choose() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using eng::Layer::init;

    // ---- what the carousel asks of the page ----
    void stagesShown() override;
    void askPrice(eng::Ref* target, eng::MenuHandler handler, int kind, int value) override;
    void closePrice() override;

private:
    void addFigure(int role, int sel);
    void addGoButton();
    void makeGoImages();
    void addLobbyControls(int sel);
    eng::MenuItemSprite* addButton(int faceId, int labelId, eng::MenuHandler handler, eng::Vec2 at, int z,
                                   int tag = -1);
    void addCarousel();
    void previewLockedRoles();

    eng::Size windowSize;
    int16_t pageRole = 0;
    CCSpineNode* roleSpines[kRoleCount] = {};  // children
    StageCarouselLayer* carousel = nullptr;    // retained: kept with its turn across a rebuild
    eng::Node* goNormal = nullptr;             // images of goItem
    eng::Node* goPressed = nullptr;
    eng::MenuItemSprite* goItem = nullptr;  // child of goMenu
    CCMyMenu* goMenu = nullptr;             // child
    eng::EditBox* nameBox = nullptr;        // child, in the lobby
};
