/*
 * Fills ScreenRegistry with the functions that build each screen, so that other code can open one
 * by its number without including its class. Game states register makers that return a layer,
 * while linked screens register functions that return a whole scene. Nothing is built during fill:
 * the makers run when a screen is asked for, and those that need the mode or role set or read it
 * in CCTotalManager at that moment.
 */
#include "app/ScreenTable.h"

#include "app/CCGameState_Logo_Pre.h"
#include "app/CGameState_Logo.h"
#include "core/CCTotalManager.h"
#include "menus/CGameState_Achievement.h"
#include "menus/CGameState_MainMenu.h"
#include "menus/CGameState_Shop.h"
#include "menus/CGameState_Stat.h"
#include "menus/CGameState_Task.h"
#include "menus/CGameState_UpGradeItems.h"
#include "menus/GameState_DialogBox.h"
#include "online/CGameState_DengLu.h"
#include "online/CGameState_GameList.h"
#include "online/CGameState_GameRank.h"
#include "online/CGameState_Quick_Match.h"
#include "online/CGameState_VS.h"
#include "online/CGame_Mail_Box.h"
#include "online/FriendPanel.h"
#include "roles/CGameState_Role_Choose.h"
#include "roles/GameMenu_Chang_Clothes.h"
#include "run/CGameLayer.h"
#include "run/GameState_Game_Teach.h"
#include "toolkit/ScreenRegistry.h"

namespace {

// The mode is set on every opening, so a return from a single or online game puts it back to
// MODE_MENU. CGameScene::init does the same for this state.
eng::Node* mainMenu() {
    CCTotalManager::shared()->gameMode = MODE_MENU;
    return CGameState_MainMenu::create(0);
}

eng::Node* run() {
    // Comes before the layer is created, in the same order as in CGameScene::init.
    CCTotalManager::shared()->StartRunRole();
    return CGameLayer::create();
}

// The role and stage page: a role that may not be played any more falls back first.
eng::Node* rolePage(GameModeType mode) {
    CCTotalManager* total = CCTotalManager::shared();
    // The fallback runs before the page is created, so the page is built with the role already
    // settled.
    total->ApplyRoleFallback();
    total->gameMode = mode;
    return CGameState_Role_Choose::create();
}

// CGameScene::init builds this page with the same 900 and 26, and the about page with the same 850
// and 21; a change here has to be made there too.
eng::Node* helpPages() { return GameState_DialogBox::create(GS_HELP, 900, 26); }

eng::Node* aboutPage() { return GameState_DialogBox::create(GS_ABOUT, 850, 21); }

// The wardrobe of the current role.
eng::Scene* wardrobe() {
    // Reads the role when the wardrobe is opened, so a role changed after start-up is picked up.
    return GameMenu_Chang_Clothes::scene(static_cast<unsigned short>(CCTotalManager::shared()->appSave.currentRole));
}

}  // namespace

void ScreenTable::fill() {
    // Starts from an empty registry, so calling fill again leaves no entry from before.
    ScreenRegistry::clear();
    // The cast makes the lambda return eng::Node*, the type the named makers return, instead of
    // the concrete class.
    ScreenRegistry::registerState(GS_LOGO_PRE, [] { return static_cast<eng::Node*>(CCGameState_Logo_Pre::create()); });
    ScreenRegistry::registerState(GS_LOGO, [] { return static_cast<eng::Node*>(CGameState_Logo::create()); });
    ScreenRegistry::registerState(GS_MAIN_MENU, &mainMenu);
    ScreenRegistry::registerState(GS_ROLE_CHOOSE_SINGLE, [] { return rolePage(MODE_SINGLE); });
    ScreenRegistry::registerState(GS_ROLE_CHOOSE_ONLINE, [] { return rolePage(MODE_ONLINE); });
    ScreenRegistry::registerState(GS_RUN, &run);
    ScreenRegistry::registerState(GS_TEACH, [] { return static_cast<eng::Node*>(GameState_Game_Teach::create()); });
    ScreenRegistry::registerState(GS_HELP, &helpPages);
    ScreenRegistry::registerState(GS_ABOUT, &aboutPage);
    ScreenRegistry::registerScreen(LinkedScreen::Shop, &CGameState_Shop::scene);
    ScreenRegistry::registerScreen(LinkedScreen::Wardrobe, &wardrobe);
    ScreenRegistry::registerScreen(LinkedScreen::UpgradeItems, &CGameState_UpGradeItems::scene);
    ScreenRegistry::registerScreen(LinkedScreen::Tasks, &CGameState_Task::scene);
    ScreenRegistry::registerScreen(LinkedScreen::Stats, &CGameState_Stat::scene);
    ScreenRegistry::registerScreen(LinkedScreen::Achievements, &CGameState_Achievement::scene);
    ScreenRegistry::registerScreen(LinkedScreen::QuickMatch, &CGameState_Quick_Match::scene);
    ScreenRegistry::registerScreen(LinkedScreen::RankLists, &CGameState_GameList::scene);
    ScreenRegistry::registerScreen(LinkedScreen::PlayerSearch, &CGameState_GameRank::scene);
    ScreenRegistry::registerScreen(LinkedScreen::LoginReward, &CGameState_DengLu::scene);
    ScreenRegistry::registerScreen(LinkedScreen::MailBox, &CGame_Mail_Box::scene);
    ScreenRegistry::registerScreen(LinkedScreen::Duel, &CGameState_VS::scene);
    // The friend panel is no scene of its own here; it is registered as a pair of functions, one
    // to open it and one to close its message.
    ScreenRegistry::registerFriendPanel(&FriendPanel::open, &FriendPanel::closeMessage);
}
