#pragma once
// The task screen: the player's three active tasks as cards side by side, each with the task's
// text and, for the tasks that add up over several runs, the progress so far against the target.
// It only reads the profile; the cards stand still and take no touches.
#include "menus/CardStripScreen.h"

namespace eng {
class Scene;
}

class CGameState_Task : public CardStripScreen {
public:
    static constexpr float kCellWidth = 266;
    static constexpr float kCellHeight = 209;
    static constexpr float kTextSize = 20;
    static constexpr int kCardBackground = 5100;
    static constexpr int kTitleLabel = 5223;

    // A new scene holding a new task screen; null when it cannot be built.
    static eng::Scene* scene();
    static CGameState_Task* create();
    [[nodiscard]] bool init() override;

    // ---- the table of cards
    eng::Size cellSizeForTable(eng::TableView* table) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override;

protected:
    CGameState_Task() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    void fillCard(eng::Node* cell, unsigned slot) override;
};
