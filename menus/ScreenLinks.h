#pragma once
// The screens the menus open that are built elsewhere and have no game-state number (the shop,
// the online screens, the daily reward, the friend panel). Each registers how to make itself once
// at start-up; until it has, asking for it logs a line and opens nothing.
namespace eng {
class Node;
class Scene;
}  // namespace eng

enum class LinkedScreen : int {
    Shop,         // the diamond exchange, pushed over the running scene
    MailBox,      // the mail box
    QuickMatch,   // the list of the player's duels
    RankLists,    // the three rank lists
    Duel,         // the duel screen
    LoginReward,  // the daily-login reward panel
};

class ScreenLinks {
public:
    using SceneMaker = eng::Scene* (*)();
    // Opens the friend panel on host, built from the current friend list.
    using PanelOpener = void (*)(eng::Node* host);

    // A null maker takes the registration back.
    static void registerScene(LinkedScreen screen, SceneMaker maker);
    static bool hasScene(LinkedScreen screen);
    // A new scene of the screen; null (logged) when it is not registered or cannot be built.
    static eng::Scene* makeScene(LinkedScreen screen);

    static void registerFriendPanel(PanelOpener opener);
    // False (logged) when no friend panel is registered.
    static bool openFriendPanel(eng::Node* host);
};
