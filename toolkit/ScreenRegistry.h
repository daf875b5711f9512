#pragma once
// Every way to a screen goes through here. At start-up the app fills the table, in one place: how
// to make the layer of each game state (held by a CGameScene), the scene of each screen without a
// state number, and the friend panel. A screen that is not in the table, or that cannot be built,
// is never entered: the player stays where they are and the log says why.
//
// Screens ask for each other by state or by LinkedScreen, never by including each other, so the
// main menu can start a run and the run can go back to the main menu.
#include "engine/Geometry.h"
#include "toolkit/FriendPanelTags.h"
#include "toolkit/GameStateType.h"

namespace eng {
class Node;
class Scene;
}  // namespace eng

// The screens without a game-state number.
enum class LinkedScreen : int {
    Shop,          // the diamond exchange, pushed over the running scene
    Wardrobe,      // the wardrobe
    UpgradeItems,  // the item upgrade hub, pushed
    Tasks,         // the task screen, pushed from the hub
    Stats,         // the statistics screen, pushed from the hub
    Achievements,  // the achievement screen, pushed from the hub
    MailBox,       // the mail box
    PlayerSearch,  // the search by name
    QuickMatch,    // the list of the player's duels
    RankLists,     // the three rank lists
    Duel,          // the duel screen
    LoginReward,   // the daily-login reward panel
    Count_         // the number of screens; not a screen
};

class ScreenRegistry {
public:
    using LayerMaker = eng::Node* (*)();
    using SceneMaker = eng::Scene* (*)();
    // Opens (or builds again) the friend panel on host with these tags, from the current friend list.
    using PanelOpener = void (*)(eng::Node* host, const FriendPanelTags& tags);
    // Closes the message box of the friend panel on host and shows the message-sent notice; false
    // when host has no friend panel.
    using MessageCloser = bool (*)(eng::Node* host);

    // ---- filling the table (a null maker takes the registration back) ----
    static void registerState(GameStateType state, LayerMaker maker);
    static void registerScreen(LinkedScreen screen, SceneMaker maker);
    static void registerFriendPanel(PanelOpener opener, MessageCloser closer = nullptr);
    // Forgets every registration.
    static void clear();

    static bool has(GameStateType state);
    static bool has(LinkedScreen screen);

    // A new layer of the state; null (logged) when it has none or it cannot be built.
    static eng::Node* makeLayer(GameStateType state);
    // A new CGameScene of the state holding its layer; null (logged) otherwise.
    static eng::Scene* makeScene(GameStateType state);
    // A new scene of the screen; null (logged) when it is not registered or cannot be built.
    static eng::Scene* makeScene(LinkedScreen screen);

    // ---- going to a screen ----
    // Replaces the running scene with a new scene of the state or screen, through a fade of `fade`
    // seconds when fade > 0 (without one when the fade cannot be made). False, with nothing
    // changed, when there is no such screen.
    static bool replaceWith(GameStateType state, float fade = 0);
    static bool replaceWith(LinkedScreen screen, float fade = 0);
    // The same for a scene already made; false for null.
    static bool replaceWith(eng::Scene* scene, float fade = 0);
    // The same through a fade of another colour.
    static bool replaceWith(eng::Scene* scene, float fade, eng::Color3B through);
    // Pushes a new scene of the screen over the running scene, through a fade of `fade` seconds
    // when fade > 0. False, with nothing changed, when there is no such screen.
    static bool pushScreen(LinkedScreen screen, float fade = kButtonFade);
    // Pushes a scene already made (the pause over the run), without a fade; false for null.
    static bool pushScreen(eng::Scene* scene);
    // Takes the pushed screen away, back to the one under it; false, with nothing changed, when no
    // screen is under it.
    static bool popScreen();
    // Back from a screen that may have been pushed or entered on its own: to the screen under it,
    // else to a new screen of `fallback`. False when neither could be done.
    static bool goBack(GameStateType fallback);
    // Pushes the shop over the running scene through its fade. Nothing (false) while a shop is
    // live, so a second shop is never pushed over the first, or when there is no shop.
    static bool openShop();
    // False (logged) when no friend panel is registered.
    static bool openFriendPanel(eng::Node* host, const FriendPanelTags& tags);
    // Takes the open panel's eight pieces off host and opens the panel again from the current friend
    // list, as after a friend was deleted; false (logged) when no friend panel is registered.
    static bool reopenFriendPanel(eng::Node* host, const FriendPanelTags& tags);
    // False when no friend panel is registered or none was opened on host.
    static bool closeFriendMessage(eng::Node* host);

    // The fade of a button that changes the screen, and of the screens pushed over the running one.
    static constexpr float kButtonFade = 0.4f;
};
