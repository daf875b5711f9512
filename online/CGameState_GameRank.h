#pragma once
// The search for a player by name: a name box and a search button ask the server for the player
// of that name; a player found (not the player themself) shows on a result line with their level,
// their name and a challenge button, which asks for a duel and opens the duel screen when the
// server has answered. Nobody found shows a notice for two seconds and takes the result line away,
// so no challenge is left for an answer that is gone. Back returns to the online lobby.
#include <cstdint>

#include "engine/Layer.h"
#include "net/logic/OnlineRecords.h"

class CCMyEditBox;
namespace eng {
class Menu;
class MenuItem;
class Scene;
}  // namespace eng

class CGameState_GameRank : public eng::Layer {
public:
    // Children: the result's level and name labels, and the not-found notice.
    static constexpr int TAG_LEVEL = 0;
    static constexpr int TAG_NAME = 1;
    static constexpr int TAG_NOT_FOUND = 200;
    static constexpr int Z_NOTICE = 10;
    static constexpr int TOUCH_PRIO_MENU = 1;
    static constexpr float kNameBoxY = 348;
    static constexpr float kResultY = 280;
    static constexpr float kNoticeSeconds = 2;
    static constexpr float kBackFade = 0.4f;

    // A new scene holding a new search screen; null when it cannot be built.
    static eng::Scene* scene();
    static CGameState_GameRank* create();
    [[nodiscard]] bool init() override;

    void Search_Name(eng::Ref* sender);
    void OnTimer(float dt);
    void show_the_person();
    void show_no_this_person();
    void Remove_no_this_person(eng::Node* node);
    void MatchPerson(eng::Ref* sender);
    void backCallback(eng::Ref* sender);
    void keyBackClicked() override;
    void keyMenuClicked() override {}

    CCMyEditBox* getNameBox() const { return nameBox; }
    // The result line's challenge button while a player is shown, else null.
    eng::MenuItem* getChallengeButton() const { return challengeButton; }
    eng::MenuItem* getSearchButton() const { return searchButton; }
    // The player on the result line (id 0 while none is shown).
    const stuOnlinePersonInfo_tag& getShownPerson() const { return shownPerson; }

protected:
    CGameState_GameRank();
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using eng::Layer::init;

private:
    void addNameRow();
    void addBackButton();
    void removeResultLine();

    eng::Size windowSize;
    CCMyEditBox* nameBox = nullptr;            // child
    eng::MenuItem* searchButton = nullptr;     // in its menu
    eng::Node* resultFrame = nullptr;          // child while a player is shown
    eng::Menu* challengeMenu = nullptr;        // child while a player is shown
    eng::MenuItem* challengeButton = nullptr;  // in challengeMenu
    stuOnlinePersonInfo_tag shownPerson;
};
