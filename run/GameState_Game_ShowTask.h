#pragma once
// The panel that ends a single run: the player's three active tasks side by side, the tasks this
// run completed marked, the experience and gold they paid listed for a while, then the tasks that
// replaced them; one button goes on to the result screen.
//
// It is made before the settlement judges the tasks, so its cells first show the tasks as they
// stood; on its 20th frame it marks the slots whose task has changed and lists the rewards, on its
// 300th it shows the new tasks and clears the list and the rewards.
#include <array>

#include "engine/Layer.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"

namespace eng {
class Menu;
class Sprite;
class TableView;
}  // namespace eng
class CGameLayer;

class GameState_Game_ShowTask : public eng::Layer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    static constexpr int kSlots = 3;
    static constexpr int kMarkFrame = 20;
    static constexpr int kClearFrame = 300;
    static constexpr int TAG_REWARD_HEADING = 200;
    static constexpr int TAG_REWARD_EXP = 300;   // + row - 1
    static constexpr int TAG_REWARD_GOLD = 400;  // + row - 1
    static constexpr int TAG_DONE_MARK = 300;    // + slot, inside the cell

    static GameState_Game_ShowTask* create(CGameLayer* runLayer);
    [[nodiscard]] virtual bool init(CGameLayer* runLayer);
    ~GameState_Game_ShowTask() override;

    void onEnter() override;
    void OnTimer(float dt);
    // One line of the reward list: the text, and the value after it when it is not 0.
    void showInfo(int textId, float x, float y, int value, int tag);

    // The table.
    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override;

    int getFrameCount() const { return frameCount; }
    eng::TableView* getTableView() const { return tableView; }
    eng::Menu* getMenu() const { return menu; }

protected:
    GameState_Game_ShowTask() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using eng::Layer::init;

    CGameLayer* runLayer = nullptr;  // not retained: the panel's parent
    eng::Size winSize;
    int frameCount = 0;
    eng::Menu* menu = nullptr;  // child
    std::array<int, kSlots> shownTextId{};
    std::array<eng::Sprite*, kSlots> doneMark{};  // retained until the cell carrying it is rebuilt
    eng::TableView* tableView = nullptr;          // child

private:
    void setDoneMark(int slot, eng::Sprite* mark);
    void refreshCells();
    void showRewards();
    void clearRewards();
    void addProgress(eng::Node* cell, int slot, float cx);
};
