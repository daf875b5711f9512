#pragma once
// The list of the player's duels: one card per match of the last match-list reply, in a row that
// scrolls sideways, the newest match first. A card tells whose turn it is or who won, and the
// seconds left in a running turn (counted on every frame), the player's box, or that the time is
// up, beside the opponent's dressed figure. Pressing a card asks the server for that match; the
// quick-match button asks for a new one against a rival the server picks; either answer opens the
// duel screen. Back returns to the online lobby.
//
// The screen shows its own copy of the matches, taken when it is made, so a late reply that
// replaces the server client's list never moves what a card shows or challenges. The cards are
// built anew on every frame, except for nine frames after any touch or scroll and for as long as
// a finger is down, so a card held under the finger keeps its button until it is let go.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/TableView.h"
#include "net/logic/OnlineRecords.h"

namespace eng {
class MenuItem;
class Scene;
}  // namespace eng

class CGameState_Quick_Match : public eng::Layer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    static constexpr int TOUCH_PRIO_MENU = 1;
    // Ahead of every menu and the list, never swallowing: sees every finger that goes down.
    static constexpr int TOUCH_PRIO_WATCH = -130;
    static constexpr float kCellWidth = 266;
    static constexpr float kCellHeight = 209;
    static constexpr float kFaceWidth = 254;
    static constexpr float kFaceHeight = 139;
    static constexpr int kPauseFrames = 9;

    // A new scene holding a new list; null when it cannot be built.
    static eng::Scene* scene();
    static CGameState_Quick_Match* create();
    [[nodiscard]] bool init() override;
    ~CGameState_Quick_Match() override;

    // The quick-match button: REQ_QUICK_MATCH.
    void Click_Quick_Match(eng::Ref* sender);
    // A card's button (tag: the record it shows): REQ_MATCH_PLAYER for that record's opponent.
    void GotoVS_Inteface(eng::Ref* sender);
    // Back to the online lobby through a fade.
    void backCallbackto_Multi(eng::Ref* sender);
    void keyBackClicked() override;
    // Every frame: a match reply opens the duel screen; otherwise the countdowns and the cards
    // are renewed unless the refresh is paused.
    void OnTimer(float dt);

    // ---- the table's data source and delegate
    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override;
    void scrollViewDidScroll(eng::ScrollView* view) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;
    void tableCellHighlight(eng::TableView* table, eng::TableViewCell* cell) override;
    void tableCellUnhighlight(eng::TableView* table, eng::TableViewCell* cell) override;
    void tableCellWillRecycle(eng::TableView* table, eng::TableViewCell* cell) override;

    // ---- touches: every finger pauses the refresh while it is down
    bool touchBegan(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;
    void onExit() override;

    // ---- for checks
    eng::TableView* getTable() const { return table; }
    const std::vector<stuOnlineMatchInfo_tag>& shownMatches() const { return matches; }
    bool isRefreshPaused() const { return refreshPaused != 0; }
    int fingersDown() const { return fingers; }
    eng::MenuItem* getQuickMatchButton() const { return quickMatchButton; }
    eng::MenuItem* getBackButton() const { return backButton; }

protected:
    CGameState_Quick_Match();
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using eng::Layer::init;

private:
    void addEmptyHint();
    void countRemaining();
    void pause() { refreshPaused = 1; }
    eng::Node* cardFace(const stuOnlineMatchInfo_tag& match, int32_t seconds) const;
    void addFigure(eng::Node* cell, const stuOnlineMatchInfo_tag& match) const;
    void sendRequest(int32_t type, int32_t target);

    eng::Size windowSize;
    std::vector<stuOnlineMatchInfo_tag> matches;  // the list as it was when the screen was made
    std::vector<int32_t> remaining;               // seconds left, by record
    std::string myName;
    eng::TableView* table = nullptr;  // child
    eng::MenuItem* quickMatchButton = nullptr;
    eng::MenuItem* backButton = nullptr;
    uint8_t refreshPaused = 0;
    int32_t pauseFrames = 0;
    int fingers = 0;        // fingers down on the screen
    bool renewing = false;  // the per-frame renewal of the cards is under way
};
