#pragma once
// A scroll view of equal cells in one row (horizontal) or one column (vertical), built lazily:
// only the rows in view have cells, asked of the data source as they come into view; cells that
// leave the view are recycled and handed out again by dequeueCell().
//
// Layout: horizontal, cell i at x = i * cellWidth from the left; vertical, cell 0 at the top
// and cell i at i * cellHeight below it. The first reloadData() shows the first row at the
// left / top; later reloads keep the offset.
//
// The data source and the delegate are not retained; clear them before they go away.
#include <vector>

#include "engine/ScrollView.h"
#include "engine/TableViewCell.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"

namespace eng {

class TableView : public ScrollView {
public:
    static TableView* create(TableViewDataSource* dataSource, Size viewSize, Node* container = nullptr);
    [[nodiscard]] bool initWithViewSize(Size viewSize, Node* container = nullptr);
    ~TableView() override;

    void setDataSource(TableViewDataSource* source) { dataSource_ = source; }
    void setDelegate(TableViewDelegate* delegate);

    // Asks the data source for the count and size again and rebuilds the cells in view.
    void reloadData();
    // Asks the data source again for the cell of row idx, when that row is in view.
    void updateCellAtIndex(unsigned idx);
    // A recycled cell, or null; it must be handed back from tableCellAtIndex this frame.
    TableViewCell* dequeueCell();
    // The cell showing row idx, or null when the row is not in view.
    TableViewCell* cellAtIndex(unsigned idx) const;
    unsigned numberOfCells() const { return count_; }
    // Cells showing rows / waiting for reuse (for checks).
    size_t usedCellCount() const { return used_.size(); }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;

protected:
    TableView() = default;
    void onScroll() override;

private:
    bool horizontal() const { return getDirection() == ScrollViewDirection::HORIZONTAL; }
    // The rows in view, [first, last]; false when none is.
    bool visibleRange(unsigned& first, unsigned& last) const;
    Vec2 cellOrigin(unsigned idx) const;
    // The row under a point of the container, or kInvalidIndex.
    unsigned indexAt(Vec2 containerPoint) const;
    void layoutCells();
    void buildCell(unsigned idx);
    void recycle(size_t usedIndex);
    void recycleAll();
    void dropTouchedCell();

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    unsigned count_ = 0;
    Size cellSize_;
    bool loaded_ = false;
    bool laying_ = false;
    std::vector<TableViewCell*> used_;      // retained, the cells in view
    std::vector<TableViewCell*> free_;      // retained, waiting for reuse
    TableViewCell* touchedCell_ = nullptr;  // retained while highlighted
};

}  // namespace eng
