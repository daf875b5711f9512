#pragma once
// The title menu: start (a run at once, or the tutorial run on the first play), single play (the
// role and stage page), more games, exit, the online entry, and an options button that unfolds a
// small animated panel with the help pages, the second text page and the effect and music
// switches. The back key asks before the game ends. Every frame it watches the server client's
// done flags, so a reply that arrives after the player came back here still opens its screen.
#include <cstdint>

#include "engine/Layer.h"

class CCSpineNode;
namespace eng {
class Menu;
class Sprite;
}  // namespace eng

class CGameState_MainMenu : public eng::Layer {
public:
    static constexpr int kOptionCount = 4;
    static constexpr int TAG_OPTION_HELP = 50;
    static constexpr int TAG_OPTION_ABOUT = 51;
    static constexpr int TAG_OPTION_EFFECTS = 52;
    static constexpr int TAG_OPTION_MUSIC = 53;
    static constexpr int TAG_START = 700;
    static constexpr int TOUCH_PRIO_MENU = 1;
    static constexpr int kAmbientEvery = 40;  // frames between two ambient sounds
    static constexpr float kButtonFade = 0.4f;
    static constexpr int kMoreGamesLink = 10;
    // The pieces of a friend panel opened here, and its message box.
    static constexpr int kFriendPanelFirstTag = 103;
    static constexpr int kFriendPanelLastTag = 110;
    static constexpr int kMessageBoxTags[2] = {600, 601};
    static constexpr int TAG_FRIEND_CONFIRMATION = 111;  // the exit confirmation holds 6
    static constexpr int TAG_SEND_NOTICE = 1100;

    // Null when the menu cannot be built; mode 0 is the title menu.
    static CGameState_MainMenu* create(unsigned short mode);
    [[nodiscard]] virtual bool init(unsigned short mode);
    void InitInterface(unsigned short mode);

    void OnTimer(float dt);
    void LeavetoGame(eng::Ref* sender);
    void Choose_Single_Mode(eng::Ref* sender);
    void Click_GengDuoYouxi(eng::Ref* sender);
    void clickGameExit(eng::Ref* sender);
    void IsOpenOption(eng::Ref* sender);
    void OpenHelp(eng::Ref* sender);
    void GameExit(eng::Ref* sender);
    void actionIsOver();
    // The online entry: asks the server to log the player in; the reply opens the online lobby.
    void Click_Login(eng::Ref* sender);
    // Plays the click and, unless a shop is open, pushes the shop; uses no member, so it may be
    // handed to other screens' controls with this menu as the target.
    void Go_to_Shop(eng::Ref* sender);
    void DeleteDialog_Frame(eng::Ref* sender);
    void keyBackClicked() override;

    bool isOptionsOpen() const { return optionsOpen != 0; }
    bool isExitDialogShown() const { return exitDialogShown != 0; }
    eng::Menu* getOptionMenu(int k) const { return k >= 0 && k < kOptionCount ? optionMenus[k] : nullptr; }
    int getFrameCount() const { return frameCount; }

protected:
    CGameState_MainMenu() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using eng::Layer::init;

private:
    // One button in its own game menu at z; null when its face is missing.
    eng::Menu* addButton(eng::Node* item, eng::Vec2 at, int z);
    void addOptionControls();
    void addPlayButtons();
    void addCornerButtons();
    void showSwitchSkins();
    bool actOnDoneFlags();

    eng::Node* exitDialog = nullptr;  // child while open (not retained)
    uint8_t optionsOpen = 0;
    CCSpineNode* titleSpine = nullptr;   // child
    CCSpineNode* optionSpine = nullptr;  // child
    eng::Size winSize;
    eng::Menu* optionMenus[kOptionCount] = {};  // children, bottom to top
    unsigned short mode = 0;
    eng::Sprite* optionSprites[kOptionCount] = {};  // the entries' invisible images
    int frameCount = 0;
    uint8_t exitDialogShown = 0;
};
