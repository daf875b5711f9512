#pragma once
// The three rank lists the server sent (the highest scores, the overall totals, the player's
// friends), one at a time behind three tabs, each row with its place, name and score and a
// challenge button that asks the server for a match against that player; the answer opens the
// duel screen. A tab rebuilds the screen for its list, its first row at the top. Back goes to a
// new item upgrade hub.
//
// The screen shows its own copy of the shown list, taken when it is built, so a late reply that
// replaces the server client's lists never moves what a row shows or challenges.
#include <cstdint>
#include <vector>

#include "engine/Layer.h"
#include "net/logic/OnlineRecords.h"
#include "online/logic/RankListLayout.h"

namespace eng {
class MenuItem;
class Scene;
class ScrollView;
}  // namespace eng

class CGameState_GameList : public eng::Layer {
public:
    static constexpr int TOUCH_PRIO_MENU = 1;
    static constexpr float kListBottom = 146;
    static constexpr float kTabY = 415;
    static constexpr float kTabStep = 200;
    static constexpr int TAG_CHALLENGE = 100;  // + row

    // A new scene holding a new screen on the first list; null when it cannot be built.
    static eng::Scene* scene();
    static CGameState_GameList* create();
    [[nodiscard]] bool init() override;

    // A tab (tag 0..2): the screen is built again for that list.
    void Click_Rank_Mode(eng::Ref* sender);
    // A row's challenge button on the highest, overall and friends list.
    void MatchZuiGaoPaihang(eng::Ref* sender);
    void MatchZongPaihang(eng::Ref* sender);
    void MatchHaoYouPaihang(eng::Ref* sender);
    // Every frame: a match reply opens the duel screen.
    void OnTimer(float dt);
    // Back to a new item upgrade hub through a fade.
    void backCallback(eng::Ref* sender);

    // ---- for checks
    RankListKind shownList() const { return static_cast<RankListKind>(shown); }
    const std::vector<stuOnlineRankItem_tag>& shownRows() const { return rows; }
    eng::ScrollView* getListView() const { return listView; }
    eng::MenuItem* getTab(int tag) const { return tag >= 0 && tag < RANK_LIST_COUNT ? tabs[tag] : nullptr; }
    // The challenge button of row i, or null.
    eng::MenuItem* getChallenge(size_t i) const { return i < challenges.size() ? challenges[i] : nullptr; }
    eng::MenuItem* getBackButton() const { return backButton; }

protected:
    CGameState_GameList() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using eng::Layer::init;

private:
    void build();
    void addEmptyHint();
    void addTab(int tag);
    void addRow(size_t i);
    void challenge(eng::Ref* sender, RankListKind list);

    eng::Size windowSize;
    int16_t shown = RANK_TOP;
    std::vector<stuOnlineRankItem_tag> rows;  // the shown list as it was at the build
    eng::ScrollView* listView = nullptr;      // child
    eng::MenuItem* tabs[RANK_LIST_COUNT] = {};
    std::vector<eng::MenuItem*> challenges;  // by row; children of their menus
    eng::MenuItem* backButton = nullptr;
};
