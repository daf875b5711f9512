#pragma once
// A screen of cards in a sideways strip: the menus' background, the status bar, a title plate, the
// back button (and the back key) to the screen below, and a table the screen fills one card at a
// time, as each comes into view. The task and achievement screens are two of these.
#include "engine/Layer.h"
#include "engine/TableView.h"

class CardStripScreen : public eng::Layer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    ~CardStripScreen() override;

    // ---- the strip of cards: a cell emptied (or made) and filled by the screen
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) final;
    void tableCellTouched(eng::TableView*, eng::TableViewCell*) override {}
    void scrollViewDidScroll(eng::ScrollView*) override {}

    void backCallback(eng::Ref* sender);
    void keyBackClicked() override;

    eng::TableView* getTable() const { return table; }

protected:
    CardStripScreen() = default;
    using eng::Layer::init;
    // Builds the screen with the title label picture and the strip's cells of cellHeight; false
    // when the layer cannot be built.
    [[nodiscard]] bool initStrip(int titleLabel, float cellHeight);
    // Puts the pictures and texts of card idx into cell.
    virtual void fillCard(eng::Node* cell, unsigned idx) = 0;

    eng::Size winSize;
    eng::TableView* table = nullptr;  // child
};
