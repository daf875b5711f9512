#pragma once
// The screen of one duel: the match the last reply stored in CUserData::curMatch, between the
// player and one opponent. Both name plates, both roles running in their outfits (the opponent's
// facing the other way), the score board of the two rounds and their totals, whose turn it is
// and the turn's countdown; the play button on the player's turn (a fresh track asks
// REQ_START_MATCH, the opponent's recorded track REQ_DOWNLOAD_RUN), add friend while the opponent
// is not one, and back to the list of duels (REQ_MATCH_LIST, also the back key); when that list
// cannot be had, back leads to the lobby all the same, after the message.
//
// A decided match shows the player's reward box instead (CGameState_VSBox.cpp): pressing it asks
// the server to open it, and the answer pays the reward and counts the win or loss, once per
// match (PaidDuelsFile keeps the paid ones). A box the server has opened shows the waiting text,
// or how the duel ended once both boxes are open; one opened there but never paid here shows
// again, to be opened again.
//
// The screen is built once per entry and never asks for the match again; every frame it redraws
// the countdown and acts on the first of its five done flags (match list, open box, download,
// add friend, start). The buttons are plain engine menus.
#include <cstdint>

#include "engine/Layer.h"
#include "engine/MenuItem.h"
#include "net/logic/OnlineRecords.h"

class CCSpineNode;
namespace eng {
class Scene;
}

class CGameState_VS : public eng::Layer {
public:
    // ---- children found by tag ----
    static constexpr int TAG_VS_BOX = 100;          // the box skeleton
    static constexpr int TAG_VS_BOX_BUTTON = 101;   // the box's touch area, under the background
    static constexpr int TAG_VS_ADD_FRIEND = 200;   // the add-friend button's menu
    static constexpr int TAG_VS_COUNTDOWN = 300;    // the countdown layer
    static constexpr int TAG_VS_REWARD_LINE = 301;  // the reward line
    static constexpr int TAG_VS_MARK = 302;         // the versus mark, hidden while a box stands there
    static constexpr int Z_VS = 5;
    static constexpr int Z_BANNER_RUN = 30;

    // A new scene holding a new duel screen; null when it cannot be built.
    static eng::Scene* scene();
    static CGameState_VS* create();
    [[nodiscard]] bool init() override;

    // ---- the build ----
    void Init2Role_Weapon();
    // Dresses a role skeleton in the given items (DressOutfit).
    void changeSkin(int32_t role, CCSpineNode* skeleton, int16_t headGearId, int16_t weaponId);
    void InitInterface();
    // The countdown line, as a layer tagged TAG_VS_COUNTDOWN: empty for a decided match.
    void F5_Show_Time_Playing();

    // ---- buttons ----
    void Click_Start_Match(eng::Ref* sender);
    void Click_LeavetoGame(eng::Ref* sender);
    void Click_Add_Friend(eng::Ref* sender);
    void Click_GoBackto_Quick_Match(eng::Ref* sender);
    // The same as the back button, except while a request of the screen is out (its answer would
    // be lost behind the list's).
    void keyBackClicked() override;
    void keyMenuClicked() override {}

    void OnTimer(float dt);

    // ---- the decided match ----
    // Shows box k (0 the win box, 1 the loss box) dropping in, with its touch area.
    void ShowBox(int k);
    void ClickOpenBox(eng::Ref* sender);
    // The line that names the reward of CUserData::boxReward.
    void Show_Word_Money_Diamond_Scroll();
    // The end of the opening: box, touch area and reward line go, the waiting text comes.
    void Release_Box(eng::Node* node);
    void ShowDengdaiDuifang();

    // ---- for checks ----
    int32_t getSecondsLeft() const { return secondsLeft; }
    CCSpineNode* getMySkeleton() const { return mySkeleton; }
    CCSpineNode* getOppSkeleton() const { return oppSkeleton; }
    CCSpineNode* getBoxSkeleton() const { return boxSkeleton; }
    eng::MenuItem* getPlayButton() const { return playButton; }
    eng::MenuItem* getBackButton() const { return backButton; }
    int16_t getMyWeaponId() const { return myWeaponId; }
    int16_t getMyHeadGearId() const { return myHeadGearId; }

protected:
    CGameState_VS() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using eng::Layer::init;

private:
    void addNamePlate(int32_t level, const char* name, size_t nameSize, eng::Vec2 at);
    CCSpineNode* addRole(int32_t role, int16_t headGearId, int16_t weaponId, float x, bool mirrored);
    void addBoard();
    void addTurnLabel();
    void resultStep();
    // On an open duel: the box of an earlier duel with the opponent, pressed and never paid.
    void earlierBoxStep();
    void addPlayButton();
    void addAddFriendButton();
    eng::MenuItem* addButton(eng::Node* normal, eng::Node* pressed, eng::MenuHandler handler, eng::Vec2 at,
                             int tag = -1);
    void sendToOpponent(int32_t requestType);
    void enterRun();
    void openBoxAnswered();
    // Back when the list of duels cannot be had: to the lobby, else the main menu.
    void leaveWithoutList();

    eng::Size windowSize;
    CCSpineNode* boxSkeleton = nullptr;  // child, while the box stands
    int32_t myRole = 0;
    int16_t myWeaponId = 0;
    int16_t myHeadGearId = 0;
    int32_t oppRole = 0;
    int16_t oppWeaponId = 0;
    int16_t oppHeadGearId = 0;
    CCSpineNode* mySkeleton = nullptr;   // child
    CCSpineNode* oppSkeleton = nullptr;  // child
    int32_t secondsLeft = 0;
    int32_t shownSeconds = 0;  // what the countdown layer shows
    bool countdownBuilt = false;
    eng::MenuItem* playButton = nullptr;  // child of its menu, or null
    eng::MenuItem* backButton = nullptr;
    bool leaving = false;       // a scene change has been asked for
    bool waitingShown = false;  // the waiting text stands
    bool boxOpening = false;    // the box plays its opening
    bool earlierBox = false;    // the box stands for an earlier duel than the one shown
    bool backAsked = false;     // back's request for the list is out
    bool backFailed = false;    // it came back without the list
    int bannerPending = -1;     // the achievement whose banner follows the opening
    // The duel the screen was built for.
    stuOnlineMatchInfo_tag builtMatch;
};
