#pragma once
// The achievement screen: a strip of cards the player drags sideways, one for each achievement but
// the four of the duels, with its title, its description and, once reached, a done mark. Cards
// are built as they come into view, so each shows the profile as it is then.
#include "menus/CardStripScreen.h"

namespace eng {
class Scene;
}

class CGameState_Achievement : public CardStripScreen {
public:
    static constexpr float kCellHeight = 209;
    static constexpr float kCellNarrowing = 20;  // cells are a third of the window less this
    static constexpr int kCardBackground = 5100;
    static constexpr int kDoneMark = 5166;
    static constexpr int kTitleLabel = 5202;

    // A new scene holding a new achievement screen; null when it cannot be built.
    static eng::Scene* scene();
    static CGameState_Achievement* create();
    [[nodiscard]] bool init() override;

    // ---- the strip of cards
    eng::Size cellSizeForTable(eng::TableView* table) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override;

protected:
    CGameState_Achievement() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    void fillCard(eng::Node* cell, unsigned card) override;
};
